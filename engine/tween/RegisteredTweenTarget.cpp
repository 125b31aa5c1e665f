/*
 * Gives an object known to the class registry a tween target whose getter and setter look the
 * registry up again on every call.
 */
#include "engine/tween/RegisteredTweenTarget.h"

#include "engine/value/ClassRegistry.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"

namespace rt {

TweenTarget registeredTweenTarget(const std::shared_ptr<NativeObject>& object) {
  return TweenTarget::through<NativeObject>(
      object,
      [](NativeObject& o, std::string_view name) -> std::optional<double> {
        const Value v = ClassRegistry::instance().get(o, name);
        if (v.isNumber() || v.isBoolean()) return v.toNumber();
        return std::nullopt;
      },
      [](NativeObject& o, std::string_view name, double value) {
        // A property read as a Boolean is also written as a number.
        return ClassRegistry::instance().set(o, name, Value(value));
      });
}

}  // namespace rt
