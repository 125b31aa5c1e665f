#pragma once
// ClassParameter: a recorded list of member calls and assignments for one list cell, replayed on whatever
// pooled view shows the cell now. A member that is a function is called with the recorded arguments; any
// other member is assigned the first argument.
//
// EXAMPLE:
//   auto cell = ClassParameter::create();
//   cell->push("setInfo", info);
//   cell->push("y", 115);
//   ClassParameter::run(view, cell);   // view.setInfo(info); view.y = 115
//
// Targets are plain records (rt::Object); members of native objects are reached once they bind members
// by name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Value.h"

namespace lib {

class ClassParameter {
 public:
  struct Step {
    std::string m;
    std::shared_ptr<rt::Array> a;
  };

  static std::shared_ptr<ClassParameter> create() { return std::make_shared<ClassParameter>(); }
  static constexpr size_t kFirstRoom = 4;

  // The recorded steps in push order.
  std::vector<Step> lib;
  // The view class's dotted name for this cell; empty: the pane's default.
  std::string classObj;
  // A method the pane calls on the cell's view when it takes the view off the cell; empty: none.
  std::string destroyName;
  // A typed step, replayed after the recorded ones: lists built in code fill their cells without names.
  std::function<void(const rt::Value& target)> fill;

  template <typename... A>
  void push(std::string_view member, A&&... args) {
    // A list's cell records a few steps: room for them at the first, not a regrowth at each.
    if (lib.empty()) lib.reserve(kFirstRoom);
    lib.push_back({std::string(member), rt::Array::create({rt::Value(std::forward<A>(args))...})});
  }
  void pushArgs(std::string_view member, std::shared_ptr<rt::Array> args);

  // The argument list of the last step of that member, or null.
  std::shared_ptr<rt::Array> find(std::string_view member) const;

  // Every step of that member gets the new argument list (one shared list).
  template <typename... A>
  void changeVars(std::string_view member, A&&... args) {
    changeVarsArgs(member, rt::Array::create({rt::Value(std::forward<A>(args))...}));
  }
  void changeVarsArgs(std::string_view member, std::shared_ptr<rt::Array> args);

  // Replays the steps in order on target; nothing when either is null. Members the target lacks are
  // skipped; a non-function member with no recorded argument is left alone.
  static void run(const rt::Value& target, const std::shared_ptr<ClassParameter>& parameter);
};

}  // namespace lib
