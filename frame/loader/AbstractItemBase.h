#pragma once
// What downloads and teams share: byte counters, a state and five lists of argument-less callbacks that
// run when the state changes. Callbacks run before the new state is stored, so they read the previous
// one. Start, complete, all-complete and error callbacks run once per registration; progress callbacks
// stay until removed. The same function registered twice runs once.
//
// EXAMPLE:
//   item->onComplete([&] { build(); }).onError([&] { showFailure(); });

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Bind.h"
#include "engine/value/Function.h"

namespace frame {

class MuroFrame;

class AbstractItemBase : public std::enable_shared_from_this<AbstractItemBase> {
 public:
  explicit AbstractItemBase(MuroFrame& frame) : frame_(&frame) {}
  virtual ~AbstractItemBase() = default;
  AbstractItemBase(const AbstractItemBase&) = delete;
  AbstractItemBase& operator=(const AbstractItemBase&) = delete;

  // Counter for generated team names.
  static int32_t objID;

  int32_t bytesTotal = 0;
  int32_t bytesLoaded = 0;
  double addedTime = 0;
  double startTime = 0;
  double speed = 0;

  MuroFrame& frame() const { return *frame_; }
  const std::string& state() const { return state_; }
  // Runs the callbacks of `state`, then stores it. Only the loader's own classes call it.
  void setState(std::string_view state);

  AbstractItemBase& onStart(const rt::Function& f) { return add(start_, f); }
  AbstractItemBase& onError(const rt::Function& f) { return add(error_, f); }
  AbstractItemBase& onComplete(const rt::Function& f) { return add(complete_, f); }
  AbstractItemBase& onAllComplete(const rt::Function& f) { return add(allComplete_, f); }
  AbstractItemBase& onProgress(const rt::Function& f) { return add(progress_, f); }
  // C++ lambdas; each lambda is its own function.
  template <typename F>
    requires(!std::is_convertible_v<F, rt::Function>)
  AbstractItemBase& onStart(F f) { return onStart(rt::makeFunction(std::move(f))); }
  template <typename F>
    requires(!std::is_convertible_v<F, rt::Function>)
  AbstractItemBase& onError(F f) { return onError(rt::makeFunction(std::move(f))); }
  template <typename F>
    requires(!std::is_convertible_v<F, rt::Function>)
  AbstractItemBase& onComplete(F f) { return onComplete(rt::makeFunction(std::move(f))); }
  template <typename F>
    requires(!std::is_convertible_v<F, rt::Function>)
  AbstractItemBase& onAllComplete(F f) { return onAllComplete(rt::makeFunction(std::move(f))); }
  template <typename F>
    requires(!std::is_convertible_v<F, rt::Function>)
  AbstractItemBase& onProgress(F f) { return onProgress(rt::makeFunction(std::move(f))); }

  AbstractItemBase& removeStart(const rt::Function& f) { return remove(start_, f); }
  AbstractItemBase& removeError(const rt::Function& f) { return remove(error_, f); }
  AbstractItemBase& removeComplete(const rt::Function& f) { return remove(complete_, f); }
  AbstractItemBase& removeAllComplete(const rt::Function& f) { return remove(allComplete_, f); }
  AbstractItemBase& removeProgress(const rt::Function& f) { return remove(progress_, f); }

  virtual void dispose();

 protected:
  // After the state is stored.
  virtual void stateStored(std::string_view) {}

 private:
  using List = std::vector<rt::Function>;
  AbstractItemBase& add(List& list, const rt::Function& f);
  AbstractItemBase& remove(List& list, const rt::Function& f);
  static void run(List& list, bool keep);

  MuroFrame* frame_;
  List start_, error_, complete_, allComplete_, progress_;
  std::string state_{"写入数据中"};
};

}  // namespace frame
