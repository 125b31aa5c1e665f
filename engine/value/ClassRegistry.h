#pragma once
// The registry of compiled-in classes: creation by full dotted class name (screens and controls named by
// the asset list), instance-of tests by name, qualified names for log lines, and members read, written
// and called by name for classes that bind them.
//
// A class binds its members with a static bindMembers, one line per member; each layer registers its
// classes in one explicit registerTypes() list, one line per class. There is no self-registration.
//
// EXAMPLE:
//   void Label::bindMembers(rt::ClassBuilder<Label>& b) {
//     b.property("text", &Label::text, &Label::setText);
//     b.method("refresh", &Label::refresh);
//   }
//   void registerTypes(rt::ClassRegistry& registry) { registry.add<Label>(); }
//
//   auto label = rt::ClassRegistry::instance().create("ui.Label");
//   rt::ClassRegistry::instance().set(*label, "text", "hi");
//
// Members resolve through the base classes (whose members add<T>() binds too). Unknown members read as
// undefined; writes to unknown or read-only members are refused.

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/Check.h"
#include "engine/value/Bind.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"

namespace rt {

// One bound member: a property (get, and set unless read-only) or a method (call).
struct MemberInfo {
  std::function<Value(NativeObject&)> get;
  std::function<void(NativeObject&, const Value&)> set;
  std::function<Value(NativeObject&, Args)> call;
};

namespace internal {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using MemberTable = std::unordered_map<std::string, MemberInfo, StringHash, std::equal_to<>>;

template <typename T, typename R, typename C, typename... P, typename Self>
Value callMember(Self& self, R (C::*m)(P...), Args args) {
  return invokeWith<R, P...>([&self, m](auto&&... a) -> R { return (self.*m)(std::forward<decltype(a)>(a)...); },
                             args, std::index_sequence_for<P...>{});
}
template <typename T, typename R, typename C, typename... P, typename Self>
Value callMember(Self& self, R (C::*m)(P...) const, Args args) {
  return invokeWith<R, P...>([&self, m](auto&&... a) -> R { return (self.*m)(std::forward<decltype(a)>(a)...); },
                             args, std::index_sequence_for<P...>{});
}

}  // namespace internal

template <typename T>
class ClassBuilder {
 public:
  explicit ClassBuilder(internal::MemberTable& members) : members_(members) {}

  // A property read by a getter member function (read-only), or by a data member (read and written).
  template <typename G>
  ClassBuilder& property(std::string_view name, G getter) {
    MemberInfo& m = members_[std::string(name)];
    m.get = makeGetter(getter);
    if constexpr (std::is_member_object_pointer_v<G>) {
      m.set = [getter](NativeObject& self, const Value& v) {
        using Field = std::remove_cvref_t<decltype(std::declval<T&>().*getter)>;
        static_cast<T&>(self).*getter = FromValue<Field>::from(v);
      };
    }
    return *this;
  }

  // A property with a getter (member function or data member) and a setter taking one argument.
  template <typename G, typename S>
  ClassBuilder& property(std::string_view name, G getter, S setter) {
    MemberInfo& m = members_[std::string(name)];
    m.get = makeGetter(getter);
    m.set = [setter](NativeObject& self, const Value& v) {
      internal::callMember<T>(static_cast<T&>(self), setter, Args(&v, 1));
    };
    return *this;
  }

  // A method; arguments are converted as for bound callbacks (missing ones read as undefined).
  template <typename M>
    requires std::is_member_function_pointer_v<M>
  ClassBuilder& method(std::string_view name, M method) {
    members_[std::string(name)].call = [method](NativeObject& self, Args args) {
      return internal::callMember<T>(static_cast<T&>(self), method, args);
    };
    return *this;
  }

 private:
  template <typename G>
  static std::function<Value(NativeObject&)> makeGetter(G getter) {
    if constexpr (std::is_member_object_pointer_v<G>) {
      return [getter](NativeObject& self) { return toValue(static_cast<T&>(self).*getter); };
    } else {
      return [getter](NativeObject& self) { return internal::callMember<T>(static_cast<T&>(self), getter, Args()); };
    }
  }

  internal::MemberTable& members_;
};

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<NativeObject>()>;

  // The program's registry.
  static ClassRegistry& instance();

  // Registers T under its dotted class name, with its members and those of its bases. T is created with
  // T::create() when it has one, else by its public default constructor; otherwise it is registered for
  // names and members only (abstract).
  template <typename T>
  void add() {
    Factory factory;
    if constexpr (requires {
                    { T::create() } -> std::convertible_to<std::shared_ptr<T>>;
                  }) {
      factory = [] { return std::shared_ptr<NativeObject>(T::create()); };
    } else if constexpr (std::is_default_constructible_v<T>) {
      factory = [] { return std::shared_ptr<NativeObject>(std::make_shared<T>()); };
    }
    add<T>(std::move(factory));
  }
  template <typename T>
  void add(Factory factory) {
    static_assert(std::is_base_of_v<NativeObject, T>, "registered classes derive from rt::NativeObject");
    bindChain<T>();
    addClass(T::staticClassInfo(), std::move(factory));
  }

  // A new instance of the named class; null when the name is unknown or the class is abstract.
  std::shared_ptr<NativeObject> create(std::string_view dottedName) const;
  template <typename T>
  std::shared_ptr<T> create(std::string_view dottedName) const {
    auto object = create(dottedName);
    return object && object->is<T>() ? std::static_pointer_cast<T>(object) : nullptr;
  }
  const ClassInfo* find(std::string_view dottedName) const;
  bool canCreate(std::string_view dottedName) const;

  // Members, looked up in the object's class and then its bases.
  const MemberInfo* findMember(const ClassInfo& info, std::string_view member) const;
  // Names of the members that can be read and written, the class's own first, then its bases'.
  std::vector<std::string> readWriteMembers(const ClassInfo& info) const;
  // Undefined for an unknown member or a method.
  Value get(NativeObject& object, std::string_view member) const;
  // False (and nothing changes) for an unknown or read-only member.
  bool set(NativeObject& object, std::string_view member, const Value& value) const;
  // Undefined when the member is unknown or not a method.
  Value call(NativeObject& object, std::string_view member, Args args = {}) const;

  void resetForTesting();

 private:
  template <typename T>
  void bindChain() {
    if constexpr (requires { typename T::RtBase; }) {
      using Base = typename T::RtBase;
      if constexpr (!std::is_same_v<Base, NativeObject> && !std::is_same_v<Base, T>) bindChain<Base>();
    }
    const ClassInfo* info = &T::staticClassInfo();
    if (!bound_.insert(info).second) return;
    internal::MemberTable& members = members_[info];
    if constexpr (requires(ClassBuilder<T>& b) { T::bindMembers(b); }) {
      ClassBuilder<T> builder(members);
      T::bindMembers(builder);
    }
  }
  void addClass(const ClassInfo& info, Factory factory);

  struct Entry {
    const ClassInfo* info;
    Factory factory;
  };
  std::unordered_map<std::string, Entry, internal::StringHash, std::equal_to<>> byName_;
  std::unordered_map<const ClassInfo*, internal::MemberTable> members_;
  std::unordered_set<const ClassInfo*> bound_;
};

// True when the class or one of its bases has this full dotted name.
bool isInstanceOf(const ClassInfo& info, std::string_view dottedName);
bool isInstanceOf(const Value& value, std::string_view dottedName);

// The platform's qualified class name, package and class joined by "::": "flash.display::Sprite".
std::string qualifyClassName(std::string_view dottedName);
std::string qualifiedClassName(const ClassInfo& info);
// Of any value: "int", "Number", "String", "Boolean", "null", "void", "Object" (or a typed object's alias),
// "Array", "flash.utils::ByteArray", "flash.utils::Dictionary", "Date", "XML", "Function", a native's class.
std::string qualifiedClassName(const Value& value);

}  // namespace rt
