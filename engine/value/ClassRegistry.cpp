/*
 * Keeps two kinds of table: dotted class name to class description and factory, and class
 * description to that class's bound members. Creation uses the first; get, set and call use the
 * second through findMember(), which walks from the object's class towards its bases. Member
 * tables are keyed by the address of the ClassInfo, so each class must keep a single one. Classes
 * have to be registered before they can be created or their members found by name. The free
 * functions at the end need no registration: they work from the ClassInfo chain or the kind of a
 * value.
 */
#include "engine/value/ClassRegistry.h"

#include <algorithm>

#include <cmath>

#include "engine/base/ClassWideState.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace rt {

ClassRegistry& ClassRegistry::instance() {
  // Constructed on first use, so a caller running during static initialisation still gets a
  // finished registry.
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::addClass(const ClassInfo& info, Factory factory) {
  auto [it, added] = byName_.try_emplace(std::string(info.name()), Entry{&info, std::move(factory)});
  // Adding the same class again passes, since the stored pointer is the same; a different
  // ClassInfo under a taken name fails the check.
  RT_CHECK(added || it->second.info == &info, "two classes registered under one name");
  if (!added && factory) it->second.factory = std::move(factory);
}

std::shared_ptr<NativeObject> ClassRegistry::create(std::string_view dottedName) const {
  auto it = byName_.find(dottedName);
  // A class registered without a factory is known to find() but can't be created, so it gives null
  // just like an unknown name.
  if (it == byName_.end() || !it->second.factory) return nullptr;
  return it->second.factory();
}

const ClassInfo* ClassRegistry::find(std::string_view dottedName) const {
  auto it = byName_.find(dottedName);
  return it == byName_.end() ? nullptr : it->second.info;
}

bool ClassRegistry::canCreate(std::string_view dottedName) const {
  auto it = byName_.find(dottedName);
  return it != byName_.end() && it->second.factory;
}

const MemberInfo* ClassRegistry::findMember(const ClassInfo& info, std::string_view member) const {
  for (const ClassInfo* c = &info; c; c = c->base()) {
    auto table = members_.find(c);
    if (table == members_.end()) continue;
    auto it = table->second.find(member);
    // The nearest class that binds the name wins, whatever kind of member it is: a method in a
    // derived class hides a base property of that name, which then reads as undefined. The pointer
    // refers into the table and dies with resetForTesting().
    if (it != table->second.end()) return &it->second;
  }
  return nullptr;
}

std::vector<std::string> ClassRegistry::readWriteMembers(const ClassInfo& info) const {
  std::vector<std::string> names;
  for (const ClassInfo* c = &info; c; c = c->base()) {
    auto table = members_.find(c);
    if (table == members_.end()) continue;
    // Within one class the names come in hash table order, so callers can't rely on it. The search
    // through names keeps a member bound again by a derived class from being listed twice.
    for (const auto& [name, m] : table->second)
      if (m.get && m.set && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

Value ClassRegistry::get(NativeObject& object, std::string_view member) const {
  const MemberInfo* m = findMember(object.classInfo(), member);
  return m && m->get ? m->get(object) : Value();
}

bool ClassRegistry::set(NativeObject& object, std::string_view member, const Value& value) const {
  const MemberInfo* m = findMember(object.classInfo(), member);
  if (!m || !m->set) return false;
  m->set(object, value);
  return true;
}

Value ClassRegistry::call(NativeObject& object, std::string_view member, Args args) const {
  const MemberInfo* m = findMember(object.classInfo(), member);
  return m && m->call ? m->call(object, args) : Value();
}

void ClassRegistry::resetForTesting() {
  byName_.clear();
  members_.clear();
  // Must be emptied together with the members: bindChain() skips any class found here, so a class
  // added again would otherwise have no members.
  bound_.clear();
}

// The class itself counts as a match, and the full dotted name is compared, so a bare class name
// doesn't match a class in a package.
bool isInstanceOf(const ClassInfo& info, std::string_view dottedName) {
  for (const ClassInfo* c = &info; c; c = c->base())
    if (c->name() == dottedName) return true;
  return false;
}

bool isInstanceOf(const Value& value, std::string_view dottedName) {
  const NativeObject* native = value.asNative();
  return native && isInstanceOf(native->classInfo(), dottedName);
}

std::string qualifyClassName(std::string_view dottedName) {
  // Only the last dot is replaced: "flash.display.Sprite" becomes "flash.display::Sprite". A name
  // without a package is returned unchanged.
  const size_t dot = dottedName.rfind('.');
  if (dot == std::string_view::npos) return std::string(dottedName);
  std::string out(dottedName.substr(0, dot));
  out += "::";
  out += dottedName.substr(dot + 1);
  return out;
}

std::string qualifiedClassName(const ClassInfo& info) { return qualifyClassName(info.name()); }

std::string qualifiedClassName(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Undefined: return "void";
    case Value::Kind::Null: return "null";
    case Value::Kind::Boolean: return "Boolean";
    case Value::Kind::Int:
    case Value::Kind::Uint:
    case Value::Kind::Number: {
      // The platform names whole numbers in the int range "int", whatever they were declared as.
      const double d = value.toNumber();
      // So 3.0 is "int", while 3.5 and 2147483648 are "Number". NaN fails the range comparisons
      // and is "Number" too. Negative zero passes the range and trunc tests, hence the separate
      // sign check that makes it "Number".
      return d >= -2147483648.0 && d <= 2147483647.0 && std::trunc(d) == d && !(d == 0 && std::signbit(d))
                 ? "int"
                 : "Number";
    }
    case Value::Kind::String: return "String";
    case Value::Kind::Object: {
      const std::string& alias = value.asObject()->className();
      return alias.empty() ? "Object" : qualifyClassName(alias);
    }
    case Value::Kind::Array: return "Array";
    case Value::Kind::Dictionary: return "flash.utils::Dictionary";
    case Value::Kind::ByteArray: return "flash.utils::ByteArray";
    case Value::Kind::Date: return "Date";
    case Value::Kind::Xml: return value.asXml()->isDocument() ? "flash.xml::XMLDocument" : "XML";
    case Value::Kind::Function: return "Function";
    case Value::Kind::Native: return qualifiedClassName(value.asNative()->classInfo());
  }
  return "Object";
}

}  // namespace rt

RT_CLASS_WIDE_STATE([] { ::rt::ClassRegistry::instance().resetForTesting(); });
