#pragma once
// A tween's start, update or completion callback: either a runtime function with its argument list (the
// "callback plus parameters" form the framework's code passes), or a plain C++ function.

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/InlineFunction.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace rt {

class TweenCallback {
 public:
  TweenCallback() = default;
  // Any C++ callable without arguments; implicit, so a lambda can be assigned.
  template <typename F>
  requires(std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, TweenCallback> &&
           !std::is_same_v<std::decay_t<F>, Function>) TweenCallback(F&& callback)  // NOLINT
      : native_(std::forward<F>(callback)) {}
  TweenCallback(Function function, std::vector<Value> args = {})  // NOLINT
      : function_(std::move(function)), args_(std::move(args)) {}

  explicit operator bool() const { return static_cast<bool>(native_) || static_cast<bool>(function_); }
  // Calls the function with its arguments; an empty callback does nothing.
  void operator()() const;

  const Function& function() const { return function_; }
  const std::vector<Value>& args() const { return args_; }

 private:
  InlineFunction<void()> native_;  // a tween step's callback is made with every step: kept off the heap
  Function function_;
  std::vector<Value> args_;
};

}  // namespace rt
