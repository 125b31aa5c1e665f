#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/display/Event.h"
#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/factory/PooledDisplay.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

// One kind of registration: how to add a counting handler, and how to give it a chance to run.
struct Kind {
  const char* name;
  std::function<rt::Subscription(const rt::Function&)> add;
  std::function<void()> fire;
};

class Counter : public rt::NativeObject {
  RT_CLASS(Counter, rt::NativeObject, "test.Counter")

 public:
  void hit() { ++calls; }
  int calls = 0;
};

class EventSubscriptionsTest : public testing::FrameTest {
 protected:
  std::vector<Kind> kinds(const rt::Value& owner);
};

std::vector<Kind> EventSubscriptionsTest::kinds(const rt::Value& owner) {
  auto data = rt::Object::create();
  data->set("gold", rt::Value(0));
  auto sprite = rt::Sprite::create();
  g::event().setFPSEnterFrameIsSuper(false);
  auto counter = std::make_shared<int>(0);
  return {
      {"bridge", [owner](const rt::Function& h) { return g::event().addEventBridge(owner, "数据.测试", h); },
       [] { (void)g::event().runEventBridge("数据.测试"); }},
      {"data watch", [data](const rt::Function& h) { return g::event().addEventData(rt::Value(data), "gold", h); },
       [data, counter] {
         data->set("gold", rt::Value(++*counter));
         g::event().runEventData(rt::Value(data), "gold");
       }},
      {"listener", [sprite](const rt::Function& h) { return g::event().addListener(rt::Value(sprite), "ping", h); },
       [sprite] { sprite->dispatchEvent(rt::Event::create("ping")); }},
      {"enter frame", [](const rt::Function& h) { return g::event().addEnterFrame(h); }, [this] { stepFrames(1); }},
      {"1 ms callback", [](const rt::Function& h) { return g::event().addSuperEnterFrame(h); },
       [this] {
         advance(1);
         loop().runFrame();
       }},
      {"rate callback", [](const rt::Function& h) { return g::event().addFPSEnterFrame(1, h); },
       [this] { advanceWithFrames(500); }},
  };
}

TEST_F(EventSubscriptionsTest, EachKindEndsOnResetAndOnDestruction) {
  auto owner = std::make_shared<Counter>();
  const auto all = kinds(rt::Value(owner));
  const size_t base = g::event().enterFrameCount();
  for (const auto& kind : all) {
    SCOPED_TRACE(kind.name);
    int calls = 0;
    rt::Function h = rt::makeFunction([&] { ++calls; });

    rt::Subscription s = kind.add(h);
    ASSERT_TRUE(s.active());
    kind.fire();
    EXPECT_EQ(calls, 1);
    s.reset();
    s.reset();  // twice: harmless
    kind.fire();
    EXPECT_EQ(calls, 1) << "reset ends it";

    calls = 0;
    {
      rt::Subscription scoped = kind.add(h);
      kind.fire();
    }
    kind.fire();
    EXPECT_EQ(calls, 1) << "destruction ends it";

    calls = 0;
    rt::Subscription moved = kind.add(h);
    rt::Subscription target = std::move(moved);
    moved.reset();  // the moved-from token is empty
    kind.fire();
    EXPECT_EQ(calls, 1) << "the moved-to token holds it";
    target.reset();
    kind.fire();
    EXPECT_EQ(calls, 1);
  }
  EXPECT_EQ(g::event().enterFrameCount(), base) << "the rate driver went with its last callback";
}

TEST_F(EventSubscriptionsTest, TheSameHandlerTwiceIsOneRegistrationThatEitherTokenEnds) {
  auto owner = std::make_shared<Counter>();
  for (const auto& kind : kinds(rt::Value(owner))) {
    SCOPED_TRACE(kind.name);
    rt::Subscription first = kind.add(rt::bindWeak(owner, &Counter::hit));
    rt::Subscription second = kind.add(rt::bindWeak(owner, &Counter::hit));
    owner->calls = 0;
    kind.fire();
    EXPECT_EQ(owner->calls, 1) << "one registration";
    second.reset();
    kind.fire();
    EXPECT_EQ(owner->calls, 1) << "either token ends it";
    first.reset();
  }
}

TEST_F(EventSubscriptionsTest, ATokenLeavesOtherRegistrationsAndAHandRemovalAlone) {
  int mine = 0, theirs = 0;
  auto owner = rt::Object::create();
  rt::Function mineFn = rt::makeFunction([&] { ++mine; });
  rt::Subscription s = g::event().addEventBridge(owner, "k", mineFn);
  g::event().addEventBridge(owner, "k", rt::makeFunction([&] { ++theirs; })).release();
  g::event().removeEventBridge(owner, "k", mineFn);  // by hand first
  g::event().addEventBridge(owner, "k", mineFn).release();  // and registered anew
  s.reset();  // the old token does not end the new registration
  (void)g::event().runEventBridge("k");
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 1);
}

TEST_F(EventSubscriptionsTest, ATokenKeepsNeitherTheOwnerNorTheHandlersReceiverAlive) {
  auto owner = std::make_shared<Counter>();
  std::weak_ptr<Counter> watched = owner;
  auto data = rt::Object::create();
  data->set("gold", rt::Value(1));
  rt::Subscription bridge = g::event().addEventBridge(rt::Value(owner), "k", rt::bindWeak(owner, &Counter::hit));
  rt::Subscription watch = g::event().addEventData(rt::Value(data), "gold", rt::bindWeak(owner, &Counter::hit),
                                                   rt::Value(owner));
  owner.reset();
  EXPECT_TRUE(watched.expired());
  // Its registrations stay until their tokens go, but are never called.
  EXPECT_TRUE(g::event().runEventBridge("k").empty());
  data->set("gold", rt::Value(2));
  g::event().runEventData(rt::Value(data), "gold");
  bridge.reset();
  watch.reset();
}

TEST_F(EventSubscriptionsTest, RefusedRegistrationsGiveAnEmptyToken) {
  expectErrorLine("添加的FPS不能为 0 FPS!");
  EXPECT_FALSE(g::event().addEnterFrame(rt::Function()).active());
  EXPECT_FALSE(g::event().addFPSEnterFrame(0, rt::makeFunction([] {})).active());
  EXPECT_FALSE(g::event().addEventBridge(rt::Value(rt::Object::create()), "k", rt::Function()).active());
  EXPECT_FALSE(g::event().addListener(rt::Value(rt::Sprite::create()), "", rt::makeFunction([] {})).active());
  EXPECT_EQ(logInfos().size(), 3u);
}

TEST_F(EventSubscriptionsTest, APooledPictureGoesBackWhenItsTokenEnds) {
  std::optional<rt::Subscription> later;
  {
    auto gone = FBitmap::instance();
    later.emplace(pooled(gone));
  }
  later->reset();  // the picture went before its token: nothing to give back
  EXPECT_EQ(FBitmap::pool().stackCount(), 0u);

  auto picture = FBitmap::instance();
  rt::Subscription s = pooled(picture);
  EXPECT_FALSE(picture->inPool());
  s.reset();
  EXPECT_TRUE(picture->inPool());
  s.reset();
  EXPECT_TRUE(picture->inPool());
  EXPECT_FALSE(pooled(nullptr).active());
}

}  // namespace
}  // namespace frame
