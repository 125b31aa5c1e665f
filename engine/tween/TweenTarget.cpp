/*
 * Implements targets made of plain functions. Both functions() forms end in one Functions object
 * behind adapter_, and kFunctionsAccess is the table through which get() and set() reach it. A
 * PropertyFunctions list is searched by name on every read and write.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/base/Check.h"

namespace rt {

PropertyFunctions& PropertyFunctions::add(std::string name, std::function<double()> get,
                                          std::function<void(double)> set) {
  RT_CHECK(get && set, "a tweened property needs a getter and a setter");
  // A name already present gets the new pair in place, so names stay unique and find() has at most
  // one match.
  for (auto& e : entries_) {
    if (e.name == name) {
      e.get = std::move(get);
      e.set = std::move(set);
      return *this;
    }
  }
  entries_.push_back({std::move(name), std::move(get), std::move(set)});
  return *this;
}

const PropertyFunctions::Entry* PropertyFunctions::find(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

std::optional<double> PropertyFunctions::tweenProperty(std::string_view name) const {
  const Entry* e = find(name);
  if (!e) return std::nullopt;
  return e->get();
}

bool PropertyFunctions::setTweenProperty(std::string_view name, double value) {
  const Entry* e = find(name);
  if (!e) return false;
  e->set(value);
  return true;
}

// The casts hold because access_ points here only when adapter_ holds a Functions; functions()
// sets the two together.
const TweenTarget::Access TweenTarget::kFunctionsAccess{
    [](const TweenTarget& t, std::string_view name) {
      return static_cast<const Functions*>(t.adapter_.get())->get(name);
    },
    [](const TweenTarget& t, std::string_view name, double value) {
      return static_cast<const Functions*>(t.adapter_.get())->set(name, value);
    }};

TweenTarget TweenTarget::functions(TweenTargetKey key, Getter get, Setter set) {
  TweenTarget target;
  target.key_ = std::move(key);
  // Without both functions the key still serves for matching, but alive() is false, so nothing is
  // read or written.
  if (!get || !set) return target;
  target.access_ = &kFunctionsAccess;
  target.adapter_ = std::make_shared<const Functions>(Functions{std::move(get), std::move(set)});
  return target;
}

TweenTarget TweenTarget::functions(TweenTargetKey key, PropertyFunctions properties) {
  // Shared, so both lambdas work on one list.
  auto shared = std::make_shared<PropertyFunctions>(std::move(properties));
  return functions(
      std::move(key), [shared](std::string_view name) { return shared->tweenProperty(name); },
      [shared](std::string_view name, double value) { return shared->setTweenProperty(name, value); });
}

}  // namespace rt
