#pragma once
// LiteInfo: the property object of one queued tween step: end values by name, and optionally a delay in
// seconds, an easing and a completion callback: a runtime function, or a plain C++ callable kept inside the
// object (a motion's or a number's "done" costs no allocation). The queue writes into it (the scaled delay and
// its own completion handler), as callers of the queues expect. Pooled (64 idle objects held).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenVars.h"

namespace ui {

struct LiteInfo {
  std::vector<rt::TweenProperty> props;
  std::optional<double> delay;
  std::optional<rt::Ease> ease;
  rt::TweenCallback onComplete;

  // A fresh object: one given back by recover() when there is one, so a step costs no allocation.
  static std::shared_ptr<LiteInfo> create();
  // Takes the object from `info`; it is kept for create() when nobody else holds it.
  static void recover(std::shared_ptr<LiteInfo>& info);
  LiteInfo& set(std::string_view name, double value) {
    for (auto& p : props)
      if (p.name == name) {
        p.value = value;
        return *this;
      }
    props.push_back({std::string(name), value});
    return *this;
  }
  std::optional<double> get(std::string_view name) const {
    for (const auto& p : props)
      if (p.name == name) return p.value;
    return std::nullopt;
  }
  // Every key of `later` over this object's.
  void mergeFrom(const LiteInfo& later) {
    for (const auto& p : later.props) set(p.name, p.value);
    if (later.delay) delay = later.delay;
    if (later.ease) ease = later.ease;
    if (later.onComplete) onComplete = later.onComplete;
  }
};

}  // namespace ui
