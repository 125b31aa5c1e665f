#include "frame/tool/ToolObjClone.h"

#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"

namespace frame {

rt::Value ToolObjClone::deepClone(const rt::Value& value) const {
  if (value.isNullish()) return value;
  auto copy = rt::amf3Decode(rt::amf3Encode(value));
  return copy.ok() ? *copy : rt::Value();
}

rt::Value ToolObjClone::clone(const rt::Value& value) const {
  if (const rt::Object* o = value.asObject()) return o->clone();
  if (const rt::Array* a = value.asArray()) return a->clone();
  if (rt::NativeObject* n = value.asNative()) {
    auto& registry = rt::ClassRegistry::instance();
    auto made = registry.create(n->classInfo().name());
    if (!made) return value;
    for (const auto& member : registry.readWriteMembers(n->classInfo())) registry.set(*made, member, registry.get(*n, member));
    return rt::Value(made);
  }
  return value;
}

}  // namespace frame
