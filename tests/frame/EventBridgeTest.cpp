#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

using EventBridgeTest = testing::FrameTest;

class Owner : public rt::NativeObject {
  RT_CLASS(Owner, rt::NativeObject, "test.Owner")

 public:
  rt::Value answer(const std::string& arg) {
    ++calls;
    return rt::Value(arg + "!");
  }
  void other() { ++calls; }
  int calls = 0;
};

TEST_F(EventBridgeTest, SameHandlerTwiceForOneOwnerRunsOnce) {
  auto owner = std::make_shared<Owner>();
  g::event().addEventBridge(owner, "场景.弹出窗口", rt::bindWeak(owner, &Owner::answer)).release();
  g::event().addEventBridge(owner, "场景.弹出窗口", rt::bindWeak(owner, &Owner::answer)).release();
  const auto results = g::event().runEventBridge("场景.弹出窗口", "view");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].toString(), "view!");
  EXPECT_EQ(owner->calls, 1);
}

TEST_F(EventBridgeTest, SharedHandlerOfTwoOwnersRunsTwiceAndGoesByHandler) {
  auto a = rt::Object::create();
  auto b = rt::Object::create();
  int calls = 0;
  auto handler = rt::makeFunction([&] { ++calls; });
  g::event().addEventBridge(a, "key", handler).release();
  g::event().addEventBridge(b, "key", handler).release();
  EXPECT_EQ(g::event().runEventBridge("key").size(), 2u);
  g::event().removeEventBridge(rt::Value(), "", handler);
  EXPECT_TRUE(g::event().runEventBridge("key").empty());
  EXPECT_EQ(calls, 2);
}

TEST_F(EventBridgeTest, HandlersOfOneOwnerRunInRegistrationOrder) {
  auto owner = rt::Object::create();
  std::vector<int> order;
  g::event().addEventBridge(owner, "k", rt::makeFunction([&] { order.push_back(1); })).release();
  g::event().addEventBridge(owner, "k", rt::makeFunction([&] { order.push_back(2); })).release();
  g::event().runEventBridge("k");
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(EventBridgeTest, LogLinesOfARun) {
  auto owner = rt::Object::create();
  for (int i = 0; i < 3; ++i) g::event().addEventBridge(owner, "k", rt::makeFunction([] {})).release();
  g::event().runEventBridge("k");
  g::event().runEventBridge("nobody");
  EXPECT_EQ(logInfos(), (std::vector<std::string>{"执行 k 事件桥 3次", "事件桥 k 触发1次", "事件桥 nobody 触发0次"}));
  g::log().setMaxItem(0);
  g::event().config_UserLog = false;
  g::event().runEventBridge("k");
  EXPECT_TRUE(g::log().entries().empty());
}

TEST_F(EventBridgeTest, RemovalCombinations) {
  auto owner = rt::Object::create();
  auto handler = rt::makeFunction([] { return 1; });
  g::event().addEventBridge(owner, "k", handler).release();
  g::event().config_UserLog = false;

  g::event().removeEventBridge(owner, "k");  // owner and key without handler: refused
  EXPECT_TRUE(logged("removeEventBridge 执行参数严重BUG"));
  g::event().removeEventBridge(rt::Value(), "k", handler);  // key and handler without owner: refused
  EXPECT_EQ(g::event().runEventBridge("k").size(), 1u);

  g::event().removeEventBridge(owner, "k", handler);
  EXPECT_TRUE(g::event().runEventBridge("k").empty());
  g::event().addEventBridge(owner, "k", handler).release();
  EXPECT_EQ(g::event().runEventBridge("k").size(), 1u) << "a key works again after its last handler went";

  g::event().addEventBridge(owner, "j", handler).release();
  g::event().removeEventBridge();
  EXPECT_TRUE(g::event().runEventBridge("k").empty());
  EXPECT_TRUE(g::event().runEventBridge("j").empty());
}

TEST_F(EventBridgeTest, OwnerThatWentIsNeverCalled) {
  int calls = 0;
  {
    auto owner = std::make_shared<Owner>();
    g::event().addEventBridge(owner, "k", rt::makeFunction([&] { ++calls; })).release();
  }
  EXPECT_TRUE(g::event().runEventBridge("k").empty());
  EXPECT_EQ(calls, 0);
}

TEST_F(EventBridgeTest, HandlerErrorReachesCallerAndRegistrationsStay) {
  auto owner = rt::Object::create();
  g::event().addEventBridge(owner, "k", rt::makeFunction([]() -> rt::Value { throw std::runtime_error("bad"); })).release();
  EXPECT_THROW(g::event().runEventBridge("k"), std::runtime_error);
  EXPECT_THROW(g::event().runEventBridge("k"), std::runtime_error);
}

TEST_F(EventBridgeTest, HandlerRemovingTheNextOneDuringARun) {
  auto owner = rt::Object::create();
  int second = 0;
  rt::Function b = rt::makeFunction([&] { ++second; });
  rt::Function a = rt::makeFunction([&] { g::event().removeEventBridge(owner, "k", b); });
  g::event().addEventBridge(owner, "k", a).release();
  g::event().addEventBridge(owner, "k", b).release();
  EXPECT_EQ(g::event().runEventBridge("k").size(), 1u);
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace frame
