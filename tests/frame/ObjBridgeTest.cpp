/*
 * Tests the bridge, a pool of objects under names that also holds the root, the store name and the
 * local store, together with the tools that read and write dotted paths inside objects. Other
 * parts reach shared objects through these names, so the tests fix who wins when a name is taken,
 * who keeps an object alive, and what a failed lookup returns and logs. Later tests cover the
 * dumps of the pool, links into native objects and cloning.
 */
#include "frame/bridge/ObjBridge.h"

#include <gtest/gtest.h>

#include "engine/value/Object.h"
#include "frame/tool/ToolManage.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

using ObjBridgeTest = testing::FrameTest;

TEST_F(ObjBridgeTest, TakenNamesAndReplacement) {
  auto first = rt::Object::create();
  auto second = rt::Object::create();
  g::bridge().setObjByName("Zone", first);
  // A taken name keeps its first object and the attempt is logged; only a third argument of true
  // replaces it. A null is refused even for a free name.
  g::bridge().setObjByName("Zone", second);
  EXPECT_EQ(g::bridge().getObjByName("Zone").asObject(), first.get());
  EXPECT_TRUE(logged("对象池已有名 Zone 对象"));
  g::bridge().setObjByName("Zone", second, true);
  EXPECT_EQ(g::bridge().getObjByName("Zone").asObject(), second.get());
  g::bridge().setObjByName("again", rt::Value::null());
  EXPECT_TRUE(logged("传入的 null, 对象池设置失败!"));
}

TEST_F(ObjBridgeTest, OneObjectHasOneNamePerMap) {
  auto obj = rt::Object::create();
  g::bridge().setObjByName("a", obj);
  // Giving the object a second name takes the first one away, so the lookup under a fails
  // afterwards.
  g::bridge().setObjByName("b", obj);
  EXPECT_FALSE(g::bridge().hasObjName("a"));
  EXPECT_TRUE(g::bridge().hasObjName("b"));
}

TEST_F(ObjBridgeTest, LookupsThatLogAndThatDoNot) {
  // An empty name yields undefined without a log line even though logging is on by default. For an
  // unknown name, the second argument decides whether the miss is logged.
  EXPECT_TRUE(g::bridge().getObjByName("").isUndefined());
  EXPECT_TRUE(g::bridge().getObjByName("nobody", false).isUndefined());
  EXPECT_TRUE(g::log().entries().empty());
  g::bridge().getObjByName("nobody");
  EXPECT_TRUE(logged("对象池无名 nobody 对象"));
}

TEST_F(ObjBridgeTest, WeaklyHeldObjectsGoWithTheirLastHolder) {
  {
    auto obj = rt::Object::create();
    // The last argument set to false makes the bridge hold the object weakly, so the name goes
    // when the block ends. The later registration uses the default and keeps a temporary alive
    // until delObjByName.
    g::bridge().setObjByName("allInfo", obj, false, false);
    EXPECT_TRUE(g::bridge().hasObjName("allInfo"));
  }
  EXPECT_FALSE(g::bridge().hasObjName("allInfo"));
  g::bridge().setObjByName("allInfo", rt::Object::create());
  EXPECT_TRUE(g::bridge().hasObjName("allInfo"));
  g::bridge().delObjByName("allInfo");
  EXPECT_FALSE(g::bridge().hasObjName("allInfo"));
}

TEST_F(ObjBridgeTest, RootAndStoreNameTakeTheirFirstValue) {
  auto a = rt::Object::create();
  // The second call to each setter is ignored without replacing the value, so whoever sets the
  // root or store name first decides it.
  g::bridge().setSwfRoot(a);
  g::bridge().setSwfRoot(rt::Object::create());
  EXPECT_EQ(g::bridge().swfRoot().asObject(), a.get());
  g::bridge().setSharedObjectName("TESK");
  g::bridge().setSharedObjectName("other");
  EXPECT_EQ(g::bridge().sharedObjectName(), "TESK");
}

TEST_F(ObjBridgeTest, GroupPaths) {
  auto& action = g::tool().obj.action;
  auto root = rt::Object::create();
  // Objects missing along the path are created on the way, here a. An empty path reports success
  // but writes nothing, which is why root still has one member.
  EXPECT_TRUE(action.setGroupVar(root, "a.b", 5));
  EXPECT_EQ(action.getGroupVar(root, "a.b").toInt32(), 5);
  EXPECT_TRUE(action.setGroupVar(root, "", 7));
  EXPECT_EQ(root->size(), 1u);
  action.setGroupVar(root, "x.y.z", 0);
  EXPECT_EQ(action.getGroupVar(root, "x.y.z").toInt32(), 0);
  EXPECT_TRUE(g::log().entries().empty()) << "a 0 at the end of the path is a value, not a break";
  action.setGroupVar(root, "n.m", rt::Value::null());
  // The null at n.m ends the walk before c, so the result is null and the log names the full path.
  EXPECT_TRUE(action.getGroupVar(root, "n.m.c").isNull());
  EXPECT_TRUE(logged("getGroupVar 没有通过属性检索到对象 : n.m.c"));
  g::log().setMaxItem(0);
  g::log().isLog = false;
  EXPECT_TRUE(action.getGroupVar(root, "n.m.c", false).isNull());
  EXPECT_EQ(action.getGroupVar(root, "").asObject(), root.get());
}

}  // namespace
}  // namespace frame

#include "engine/display/Sprite.h"
#include "engine/fs/Directories.h"
#include "engine/store/LocalStore.h"
#include "engine/value/ClassRegistry.h"
#include "frame/event/EventManage.h"
#include "tests/engine/fs/TempDirectory.h"

namespace frame {
namespace {

TEST_F(ObjBridgeTest, LocalStoreNeedsANameAndHoldsTheFrameworkRecord) {
  rt::testing::TempDirectory temp;
  rt::Directories dirs = rt::Directories::current();
  // Sends the store to a temporary directory. The setting is shared by the process, so it has to
  // be reset at the end of the test.
  dirs.storage = temp.path();
  rt::Directories::set(dirs);
  // Without a store name there is no store, only a warning in the log. Once named, repeated calls
  // return the same store, already filled with the framework's own record.
  EXPECT_EQ(g::bridge().sharedObject(), nullptr);
  EXPECT_EQ(g::log().entries().back()->type, "警告");
  g::bridge().setSharedObjectName("TESK");
  auto store = g::bridge().sharedObject();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(g::bridge().sharedObject(), store);
  EXPECT_TRUE(store->data()->get("MuroFrameClient").asObject()->get("asset").isObject());
  rt::Directories::resetForTesting();
}

TEST_F(ObjBridgeTest, DumpsDescribeDisplayObjectsAndLeaveOutSecrets) {
  auto layers = rt::Sprite::create();
  layers->setName("layers");
  // Children appear in the dump under their index and name, so this one is found as "0 : top".
  layers->addChild(rt::Sprite::create())->setName("top");
  g::bridge().setObjByName("allDisplay", layers);
  g::bridge().setObjByName("login", rt::Object::create({{"user", "u"}, {"password", "p"}, {"token", "t"}}));
  const rt::Value all = g::bridge().getLinkObj();
  EXPECT_EQ(all.asObject()->size(), 2u);
  const rt::Value display = g::bridge().getLinkObj("allDisplay");
  const rt::Value described = display.asObject()->get("allDisplay");
  EXPECT_EQ(described.asObject()->get("type").toString(), "container");
  EXPECT_TRUE(described.asObject()->get("child").asObject()->has("0 : top"));
  // A plain name returns an object with the entry under that name, while a dotted path, as in the
  // last check, returns the value itself. The password and token members are missing from the
  // result.
  const rt::Value login = g::bridge().getLinkObj("login").asObject()->get("login");
  EXPECT_EQ(login.asObject()->keys(), std::vector<std::string>{"user"});
  EXPECT_EQ(g::bridge().getLinkObj("login.user").toString(), "u");
}

// A native class with one bound property. Its setter counts its runs, so a test can tell that a
// link went through setLevel.
class Label : public rt::NativeObject {
  RT_CLASS(Label, rt::NativeObject, "test.Label")

 public:
  static std::shared_ptr<Label> create() { return std::make_shared<Label>(); }
  static void bindMembers(rt::ClassBuilder<Label>& b) { b.property("level", &Label::level, &Label::setLevel); }
  int level() const { return level_; }
  void setLevel(int v) {
    level_ = v;
    ++redraws;
  }
  int redraws = 0;

 private:
  int level_ = 0;
};

TEST_F(ObjBridgeTest, AutoLinkRunsANativeSetterAndCloneCopiesMembers) {
  // Registered before label is cloned and reset at the end, because the registry is one instance
  // shared by all tests in the process.
  rt::ClassRegistry::instance().add<Label>();
  auto label = Label::create();
  auto data = rt::Object::create({{"level", 3}});
  g::event().addAotoLinkVar(label, data, "level", "level");
  EXPECT_EQ(label->level(), 3);
  // Creating the link copies the value once, through the bound setter, and so causes exactly one
  // redraw.
  EXPECT_EQ(label->redraws, 1);
  const rt::Value copy = g::tool().obj.clone.clone(label);
  ASSERT_NE(copy.asNative<Label>(), nullptr);
  EXPECT_NE(copy.asNative<Label>(), label.get());
  EXPECT_EQ(copy.asNative<Label>()->level(), 3);
  const rt::Value deep = g::tool().obj.clone.deepClone(data);
  EXPECT_NE(deep.asObject(), data.get());
  EXPECT_EQ(deep.asObject()->get("level").toInt32(), 3);
  EXPECT_TRUE(g::tool().obj.clone.deepClone(rt::Value::null()).isNull());
  rt::ClassRegistry::instance().resetForTesting();
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

TEST_F(ObjBridgeTest, DisplayToolsNeedARootAndAnInstaller) {
  // No root is set in this test. The lookup by path therefore returns null and logs an error,
  // which is announced here beforehand, while the check for a display object works without a root.
  expectErrorLine("请先设置g.bridge.swfRoot");
  EXPECT_EQ(g::tool().display.groupNameInRoot("a.b"), nullptr);
  EXPECT_TRUE(logged("请先设置g.bridge.swfRoot"));
  EXPECT_FALSE(g::tool().display.installed());
  EXPECT_TRUE(g::tool().display.objHasDisplay(rt::Value(rt::Sprite::create())));
}

}  // namespace
}  // namespace frame
