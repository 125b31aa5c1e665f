#pragma once
// The base of every runtime class that a Value can hold (display objects, events, byte arrays of the
// framework, models). Each class declares its class info with one line, RT_CLASS(Class, Base, "dotted.Name"),
// which gives qualified names for log lines and fast instance-of tests. Creation by name and members by name
// live in ClassRegistry.

#include <memory>
#include <string>
#include <string_view>

namespace rt {

class ClassInfo {
 public:
  using BaseGetter = const ClassInfo* (*)();
  constexpr ClassInfo(std::string_view name, BaseGetter base) : name_(name), base_(base) {}
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  // Full dotted name, e.g. "flash.display.Sprite".
  std::string_view name() const { return name_; }
  // The last segment of the name, e.g. "Sprite".
  std::string_view shortName() const;
  const ClassInfo* base() const { return base_ ? base_() : nullptr; }
  bool isA(const ClassInfo& other) const;

 private:
  std::string_view name_;
  BaseGetter base_;
};

class NativeObject : public std::enable_shared_from_this<NativeObject> {
 public:
  virtual ~NativeObject() = default;
  static const ClassInfo& staticClassInfo();
  virtual const ClassInfo& classInfo() const { return staticClassInfo(); }

  // The object's name property as log lines show it; "" for classes without one.
  virtual std::string nameForLog() const { return {}; }

  template <typename T>
  bool is() const {
    return classInfo().isA(T::staticClassInfo());
  }

 protected:
  NativeObject() = default;
  NativeObject(const NativeObject&) = default;
  NativeObject& operator=(const NativeObject&) = default;

  // shared_from_this() already cast to the calling class.
  template <typename T>
  std::shared_ptr<T> sharedAs(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
  }
};

}  // namespace rt

// Inside the class body: declares the class info and names the base (RtBase, so the class registry can
// bind the members of the whole chain). The name is a string literal.
#define RT_CLASS(Class, Base, dottedName)                                            \
 public:                                                                             \
  using RtBase = Base;                                                               \
  static const ::rt::ClassInfo& staticClassInfo() {                                  \
    static constexpr ::rt::ClassInfo info(dottedName, [] { return &Base::staticClassInfo(); }); \
    return info;                                                                     \
  }                                                                                  \
  const ::rt::ClassInfo& classInfo() const override { return staticClassInfo(); }    \
                                                                                     \
 private:
