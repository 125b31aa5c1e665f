/*
 * Records member names with their argument lists, then applies them in order to a target. pushArgs
 * and changeVarsArgs edit the list, find reads it from the end, and run replays it by one of two
 * paths: through the class registry for native objects, by direct lookup for records. The optional
 * fill comes last on both.
 */
#include "lib/tool/ClassParameter.h"

#include "engine/value/ClassRegistry.h"

#include "engine/value/Object.h"

namespace lib {

void ClassParameter::pushArgs(std::string_view member, std::shared_ptr<rt::Array> args) {
  // Null becomes an empty array because run dereferences step.a unchecked.
  lib.push_back({std::string(member), args ? std::move(args) : rt::Array::create()});
}

std::shared_ptr<rt::Array> ClassParameter::find(std::string_view member) const {
  for (auto it = lib.rbegin(); it != lib.rend(); ++it)
    if (it->m == member) return it->a;
  return nullptr;
}

void ClassParameter::changeVarsArgs(std::string_view member, std::shared_ptr<rt::Array> args) {
  if (!args) args = rt::Array::create();
  for (Step& step : lib)
    if (step.m == member) step.a = args;
}

void ClassParameter::run(const rt::Value& target, const std::shared_ptr<ClassParameter>& parameter) {
  if (!parameter) return;
  // A step may change the list (a setter that pushes); replay what was recorded when the run began.
  const std::vector<Step> steps = parameter->lib;
  // Copied as well, so a step that replaces fill does not affect this run.
  const auto fill = parameter->fill;
  if (rt::NativeObject* native = target.asNative()) {
    // Views: their registered members; a method is called, a property assigned.
    const auto& registry = rt::ClassRegistry::instance();
    for (const Step& step : steps) {
      const rt::MemberInfo* m = registry.findMember(native->classInfo(), step.m);
      if (!m) continue;
      if (m->call) registry.call(*native, step.m, rt::Args(step.a->items()));
      else if (m->set && !step.a->empty()) registry.set(*native, step.m, step.a->get(0));
    }
    if (fill) fill(target);
    return;
  }
  std::shared_ptr<rt::Object> object = target.objectRef();
  if (!object) return;
  for (const Step& step : steps) {
    const rt::Value* member = object->find(step.m);
    if (!member) continue;
    if (const rt::Function* f = member->asFunction()) {
      // Copied first, since the call may replace or remove the member that f points into.
      const rt::Function call = *f;
      call(rt::Args(step.a->items()));
    } else if (!step.a->empty()) {
      object->set(step.m, step.a->get(0));
    }
  }
  if (fill) fill(target);
}

}  // namespace lib
