#include "frame/tool/ToolManage.h"

#include <optional>

#include "engine/value/Array.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/log/Log.h"
#include "lib/util/TimeToString.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.tool.ToolObjAction");
  return s;
}

// A member of a record: object fields, array elements by index text, registered members of natives.
std::optional<rt::Value> member(const rt::Value& object, std::string_view name) {
  if (rt::Object* o = object.asObject()) {
    if (const rt::Value* v = o->find(name)) return *v;
    return std::nullopt;
  }
  if (rt::Array* a = object.asArray()) {
    if (a->associative())
      if (const rt::Value* v = a->associative()->find(name)) return *v;
    const double index = rt::stringToNumber(name);
    if (index >= 0 && index < static_cast<double>(a->size()) && index == static_cast<size_t>(index))
      return a->items()[static_cast<size_t>(index)];
    return std::nullopt;
  }
  if (rt::NativeObject* n = object.asNative()) {
    const auto& registry = rt::ClassRegistry::instance();
    if (const auto* m = registry.findMember(n->classInfo(), name); m && m->get) return registry.get(*n, name);
  }
  return std::nullopt;
}

void assign(const rt::Value& object, std::string_view name, const rt::Value& value) {
  if (rt::NativeObject* n = object.asNative()) {
    // A setter runs with the value: the usual target of an auto-link is a screen's setter.
    const auto& registry = rt::ClassRegistry::instance();
    if (!registry.set(*n, name, value)) registry.call(*n, name, rt::Args(&value, 1));
    return;
  }
  if (rt::Object* o = object.asObject()) {
    o->set(name, value);
  } else if (rt::Array* a = object.asArray()) {
    const double index = rt::stringToNumber(name);
    if (index >= 0 && index == static_cast<uint32_t>(index)) a->set(static_cast<size_t>(index), value);
    else a->ensureAssociative().set(name, value);
  }
}

}  // namespace

void ToolObjAction::setVar(const rt::Value& object, std::string_view name, const rt::Value& value) {
  assign(object, name, value);
}

rt::Value ToolObjAction::getVar(const rt::Value& object, std::string_view name) {
  auto v = object.isNullish() ? std::nullopt : member(object, name);
  return v ? *v : rt::Value::null();
}

bool ToolObjAction::setGroupVar(const rt::Value& object, std::string_view path, const rt::Value& value, bool) {
  if (path.empty()) return true;
  rt::Value current = object;
  size_t from = 0;
  for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', from)) {
    const std::string_view name = path.substr(from, dot - from);
    auto next = member(current, name);
    if (!next || next->isNullish()) {
      // Missing (or null) records on the way are made.
      rt::Value made = rt::Object::create();
      assign(current, name, made);
      current = made;
    } else {
      current = *next;
    }
    from = dot + 1;
  }
  assign(current, path.substr(from), value);
  return true;
}

rt::Value ToolObjAction::getGroupVar(const rt::Value& object, std::string_view path, bool isTrace) {
  if (object.isNullish() || path.empty()) return object;
  rt::Value current = object;
  size_t from = 0;
  while (true) {
    const size_t dot = path.find('.', from);
    const std::string_view name = path.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
    auto next = current.toBoolean() ? member(current, name) : std::nullopt;
    if (!next) {
      if (isTrace && frame_.log().isLog)
        frame_.log().pushLog(source(), LogType::_ErrorLog, "getGroupVar 没有通过属性检索到对象 : " + std::string(path));
      return rt::Value::null();
    }
    current = *next;
    if (dot == std::string_view::npos) return current;
    from = dot + 1;
  }
}

std::string ToolTime::getString(double time, std::string_view strType) const {
  return lib::TimeToString::getString(time, strType);
}

}  // namespace frame
