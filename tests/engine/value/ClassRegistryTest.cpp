/*
 * Checks creating native objects by dotted class name, and reading, writing and calling their
 * members by name. Small classes list their members in bindMembers(), and the fixture registers
 * three of them in the shared registry. Lookups start at an object's own class and go on through
 * its bases, converting values to the type the member takes. Names that are unknown give null,
 * undefined or false and do not throw. The last test needs no registration, because class names
 * and base checks come from the class information that an object carries.
 */
#include "engine/value/ClassRegistry.h"

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace rt {
namespace {

class Widget : public NativeObject {
  RT_CLASS(Widget, NativeObject, "ui.core.Widget")

 public:
  // The constructor is protected, so std::make_shared could not reach it; new works inside the
  // class.
  static std::shared_ptr<Widget> create() { return std::shared_ptr<Widget>(new Widget()); }
  static void bindMembers(ClassBuilder<Widget>& b) {
    b.property("width", &Widget::width, &Widget::setWidth);
    // With a getter and no setter the property is read-only, and set() on it returns false.
    b.property("name", &Widget::name);
    b.property("visible", &Widget::visible);
    b.method("resize", &Widget::resize);
  }

  double width() const { return width_; }
  void setWidth(double w) { width_ = w; }
  const std::string& name() const { return name_; }
  // Returns the area and also changes the width, so a test can see both that the call arrived and
  // what it gave back.
  int32_t resize(int32_t w, int32_t h) {
    width_ = w;
    return w * h;
  }
  bool visible = true;

 protected:
  Widget() = default;
  double width_ = 0;
  std::string name_ = "widget";
};

class Label : public Widget {
  RT_CLASS(Label, Widget, "ui.controls.Label")

 public:
  static std::shared_ptr<Label> create() { return std::shared_ptr<Label>(new Label()); }
  static void bindMembers(ClassBuilder<Label>& b) {
    b.property("text", &Label::text, &Label::setText);
    b.method("clear", &Label::clear);
  }
  std::string text() const { return text_; }
  void setText(const std::string& t) { text_ = t; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

// Abstract: no create() and no public constructor.
class Panel : public Widget {
  // Panel::create still names the function inherited from Widget, which makes a plain Widget. The
  // registry must not take that for Panel's own, or creating "ui.Panel" would succeed with the
  // wrong class.
  RT_CLASS(Panel, Widget, "ui.Panel")

 protected:
  Panel() = default;
};

// It has neither create() nor bound members; its implicit public constructor is enough for the
// registry to make one by name.
class Plain : public NativeObject {
  RT_CLASS(Plain, NativeObject, "game.Plain")
};

// The registry is one instance for the whole process, so it is emptied before and after each test.
// Otherwise classes from one test would be visible in another.
class ClassRegistryTest : public ::testing::Test {
 protected:
  ClassRegistryTest() {
    registry.resetForTesting();
    registry.add<Label>();
    registry.add<Panel>();
    registry.add<Plain>();
  }
  ~ClassRegistryTest() override { registry.resetForTesting(); }
  ClassRegistry& registry = ClassRegistry::instance();
};

TEST_F(ClassRegistryTest, CreatesByFullDottedName) {
  auto label = registry.create("ui.controls.Label");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->is<Label>());
  EXPECT_NE(registry.create<Widget>("ui.controls.Label"), nullptr);
  EXPECT_NE(registry.create<Plain>("game.Plain"), nullptr);
  // The name is known, but the object made is no Label, so the typed form gives null.
  EXPECT_EQ(registry.create<Label>("game.Plain"), nullptr);
  EXPECT_EQ(registry.create("Label"), nullptr);
  EXPECT_EQ(registry.create("ui.Panel"), nullptr);  // abstract
  // An abstract class is still registered: it can be found by name, though canCreate() is false
  // for it.
  EXPECT_NE(registry.find("ui.Panel"), nullptr);
  EXPECT_FALSE(registry.canCreate("ui.Panel"));
  // A base bound through add<Label>() is known for members, not registered for creation by name.
  EXPECT_EQ(registry.find("ui.core.Widget"), nullptr);
}

// The object is a Label, so "text" and "clear" are its own, while "width", "name", "visible" and
// "resize" are reached through Widget.
TEST_F(ClassRegistryTest, MembersResolveThroughBasesAndConvertArguments) {
  auto label = registry.create<Label>("ui.controls.Label");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(registry.set(*label, "text", "hello"));
  EXPECT_EQ(registry.get(*label, "text"), Value("hello"));
  EXPECT_TRUE(registry.set(*label, "width", "12.5"));  // coerced as the platform does
  EXPECT_EQ(label->width(), 12.5);
  EXPECT_EQ(registry.get(*label, "name"), Value("widget"));
  EXPECT_FALSE(registry.set(*label, "name", "x"));  // read-only
  EXPECT_EQ(registry.get(*label, "name"), Value("widget"));
  EXPECT_TRUE(registry.set(*label, "visible", 0));  // a data member reads and writes
  EXPECT_EQ(registry.get(*label, "visible"), Value(false));

  // The text "4" becomes the integer 4, so the call returns 3 * 4 = 12 and sets the width to 3.
  const Value args[] = {Value(3), Value("4")};
  EXPECT_EQ(registry.call(*label, "resize", args), Value(12));
  EXPECT_EQ(label->width(), 3);
  registry.call(*label, "clear");
  EXPECT_EQ(label->text(), "");

  EXPECT_TRUE(registry.get(*label, "missing").isUndefined());
  // A method is not a property: reading its name gives undefined, though call() finds it.
  EXPECT_TRUE(registry.get(*label, "resize").isUndefined());
  EXPECT_TRUE(registry.call(*label, "missing").isUndefined());
  EXPECT_FALSE(registry.set(*label, "missing", 1));
}

TEST_F(ClassRegistryTest, ResetForgetsEverything) {
  registry.resetForTesting();
  EXPECT_EQ(registry.create("ui.controls.Label"), nullptr);
  // An object made directly still exists and works, but its members can no longer be reached by
  // name.
  auto label = Label::create();
  EXPECT_TRUE(registry.get(*label, "text").isUndefined());
}

TEST(ClassNames, InstanceOfAndQualifiedNames) {
  auto label = Label::create();
  EXPECT_TRUE(isInstanceOf(label->classInfo(), "ui.core.Widget"));
  EXPECT_TRUE(isInstanceOf(Value(label), "ui.controls.Label"));
  EXPECT_FALSE(isInstanceOf(Value(label), "ui.Panel"));
  EXPECT_FALSE(isInstanceOf(Value(1), "ui.Panel"));
  // The last dot becomes "::", which separates the package from the class; a name without a
  // package stays as it is.
  EXPECT_EQ(qualifiedClassName(label->classInfo()), "ui.controls::Label");

  auto typed = Object::create();
  typed->setClassName("game.model.Card");
  struct Case {
    Value v;
    const char* want;
  };
  // Numbers are named by value, not by C++ type. 2.0 is whole and counts as int, 2.5 does not, and
  // 4000000000 is above the int limit of 2147483647, so it is a Number. An Object with a class
  // name set reports that name.
  const Case cases[] = {
      {Value(), "void"},         {nullptr, "null"},
      {true, "Boolean"},         {1, "int"},
      {2.0, "int"},              {2.5, "Number"},
      {uint32_t{4000000000u}, "Number"}, {"s", "String"},
      {Object::create(), "Object"}, {typed, "game.model::Card"},
      {Array::create(), "Array"}, {ByteArray::create(), "flash.utils::ByteArray"},
      {Xml::create("<a/>"), "XML"}, {label, "ui.controls::Label"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(qualifiedClassName(c.v), c.want);
  }
}

}  // namespace
}  // namespace rt
