/*
 * Turns a plain property object into the settings of a tween. One pass over the entries collects
 * the numeric members that are not settings; each setting is then looked up by its key, so the
 * order of members matters only among the animated properties.
 */
#include "engine/tween/TweenVars.h"

#include <string_view>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"

namespace rt {
namespace {

std::vector<Value> paramsOf(const Object& object, std::string_view key) {
  const Value* v = object.find(key);
  if (!v || !v->asArray()) return {};
  return v->asArray()->items();
}

// Without a function under key the callback stays empty and the parameters are not looked at.
TweenCallback callbackOf(const Object& object, std::string_view key, std::string_view paramsKey) {
  const Value* v = object.find(key);
  if (!v || !v->asFunction()) return {};
  return TweenCallback(*v->asFunction(), paramsOf(object, paramsKey));
}

bool isSetting(std::string_view key) {
  for (std::string_view s : {"delay", "ease", "onStart", "onStartParams", "onUpdate", "onUpdateParams",
                             "onComplete", "onCompleteParams", "overwrite"})
    if (key == s) return true;
  return false;
}

}  // namespace

// A linear search keeps names unique: setting "x" to 5 and then 9 leaves one entry, in its first
// place, with 9.
TweenVars& TweenVars::set(std::string name, double value) {
  for (auto& p : properties) {
    if (p.name == name) {
      p.value = value;
      return *this;
    }
  }
  properties.push_back({std::move(name), value});
  return *this;
}

TweenVars TweenVars::fromObject(const Object& object) {
  TweenVars vars;
  for (const auto& [key, value] : object.entries()) {
    if (isSetting(key) || !value.isNumber()) continue;
    // Shares the "alpha" entry: if the object has both names, the later one gives the value, and
    // the flag stays set either way.
    if (key == "autoAlpha") {
      vars.set("alpha", value.toNumber());
      vars.visibilityFollowsAlpha = true;
    } else {
      vars.set(key, value.toNumber());
    }
  }
  if (const Value* delay = object.find("delay")) vars.delay = delay->toNumber();
  if (const Value* ease = object.find("ease"); ease && ease->asFunction()) {
    // The lambda keeps its own copy, since the easing runs after this local is gone.
    Function f = *ease->asFunction();
    vars.ease =
        Ease::custom([f](double t, double b, double c, double d) { return f.call(t, b, c, d).toNumber(); });
  }
  vars.onStart = callbackOf(object, "onStart", "onStartParams");
  vars.onUpdate = callbackOf(object, "onUpdate", "onUpdateParams");
  vars.onComplete = callbackOf(object, "onComplete", "onCompleteParams");
  if (const Value* overwrite = object.find("overwrite");
      overwrite && (overwrite->isNumber() || overwrite->isBoolean())) {
    // false reads as 0 (none) and true as 1 (all).
    switch (overwrite->toInt32()) {
      case 0:
        vars.overwrite = TweenOverwrite::None;
        break;
      case 1:
        vars.overwrite = TweenOverwrite::All;
        break;
      // 2 lands here, as does any other number, such as 7 or -1.
      default:
        vars.overwrite = TweenOverwrite::Auto;
        break;
    }
  }
  return vars;
}

}  // namespace rt
