#pragma once
// What a tween does besides its target and duration: the properties and their values, the delay, the
// easing, callbacks and how it meets other tweens of the same target.
//
// EXAMPLE:
//   rt::TweenVars vars;
//   vars.set("x", 120).set("alpha", 0);
//   vars.ease = rt::Ease::circOut();
//   vars.onComplete = [this] { ... };
//   tweens.to(sprite, 0.3, std::move(vars));

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"

namespace rt {

class Object;

enum class TweenOverwrite : uint8_t {
  None,  ///< Tweens of one target run side by side, even on the same property.
  Auto,  ///< When this tween starts, running tweens of the same target give up the properties it moves;
         ///< one left with none ends without calling back.
  All,   ///< When this tween is made, every other tween of the same target ends without calling back.
};

struct TweenProperty {
  std::string name;
  double value = 0;  ///< The end value of a to-tween, the start value of a from-tween.
};

struct TweenVars {
  std::vector<TweenProperty> properties;
  double delay = 0;  ///< Seconds of tween time before the tween starts.
  Ease ease = Ease::quadOut();
  TweenCallback onStart;     ///< Once, when the delay is over, before the first values are written.
  TweenCallback onUpdate;    ///< After each frame's values are written.
  TweenCallback onComplete;  ///< Once, after the end values are written.
  TweenOverwrite overwrite = TweenOverwrite::Auto;
  // Writes "visible" (1 or 0) with every "alpha": a fully transparent target is also hidden.
  bool visibilityFollowsAlpha = false;

  // Adds a property, or replaces the value of one already listed.
  TweenVars& set(std::string name, double value);

  // From a plain property object: numeric members are properties ("autoAlpha" is "alpha" with the
  // visibility following it); "delay", "ease" (a function of t, b, c, d), "onStart", "onUpdate" and
  // "onComplete" with their "…Params" arrays, and "overwrite" (0 or false none, 1 or true all, 2 auto) are
  // settings. Other members are ignored.
  static TweenVars fromObject(const Object& object);
};

}  // namespace rt
