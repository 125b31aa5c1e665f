#pragma once
// How a tween reads and writes an object's numeric properties by name. A class that wants to be tweened
// directly implements this; anything else is reached through a TweenTarget built from functions (see
// TweenTarget.h), which is also how the class registry's members by name plug in.

#include <optional>
#include <string_view>

namespace rt {

class PropertyAccess {
 public:
  virtual ~PropertyAccess() = default;
  // The property's current value, or nothing when the object has no numeric property of that name.
  virtual std::optional<double> tweenProperty(std::string_view name) const = 0;
  // Writes the property; false when there is no such property (the tween then leaves it alone).
  virtual bool setTweenProperty(std::string_view name, double value) = 0;
};

}  // namespace rt
