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
  g::bridge().setObjByName("b", obj);
  EXPECT_FALSE(g::bridge().hasObjName("a"));
  EXPECT_TRUE(g::bridge().hasObjName("b"));
}

TEST_F(ObjBridgeTest, LookupsThatLogAndThatDoNot) {
  EXPECT_TRUE(g::bridge().getObjByName("").isUndefined());
  EXPECT_TRUE(g::bridge().getObjByName("nobody", false).isUndefined());
  EXPECT_TRUE(g::log().entries().empty());
  g::bridge().getObjByName("nobody");
  EXPECT_TRUE(logged("对象池无名 nobody 对象"));
}

TEST_F(ObjBridgeTest, WeaklyHeldObjectsGoWithTheirLastHolder) {
  {
    auto obj = rt::Object::create();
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
  EXPECT_TRUE(action.setGroupVar(root, "a.b", 5));
  EXPECT_EQ(action.getGroupVar(root, "a.b").toInt32(), 5);
  EXPECT_TRUE(action.setGroupVar(root, "", 7));
  EXPECT_EQ(root->size(), 1u);
  action.setGroupVar(root, "x.y.z", 0);
  EXPECT_EQ(action.getGroupVar(root, "x.y.z").toInt32(), 0);
  EXPECT_TRUE(g::log().entries().empty()) << "a 0 at the end of the path is a value, not a break";
  action.setGroupVar(root, "n.m", rt::Value::null());
  EXPECT_TRUE(action.getGroupVar(root, "n.m.c").isNull());
  EXPECT_TRUE(logged("getGroupVar 没有通过属性检索到对象 : n.m.c"));
  g::log().setMaxItem(0);
  g::log().isLog = false;
  EXPECT_TRUE(action.getGroupVar(root, "n.m.c", false).isNull());
  EXPECT_EQ(action.getGroupVar(root, "").asObject(), root.get());
}

}  // namespace
}  // namespace frame
