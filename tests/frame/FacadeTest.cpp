#include "frame/g.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

#include "frame/event/EventManage.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/time/TimeObj.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

using FacadeTest = testing::FrameTest;

TEST_F(FacadeTest, IdentityAndVersion) {
  EXPECT_EQ(g::frameVer(), "1.0.6");
  EXPECT_TRUE(std::regex_match(g::frameId(), std::regex("[0-9a-z]+\\.[0-9a-z]+")));
  EXPECT_EQ(MuroFrame::makeId(1700000000000.0, 12345, 7), "loyw3v28.9ix7");
  const std::string first = g::frameId();
  g::resetForTesting();
  EXPECT_NE(g::frameId(), first);
}

TEST_F(FacadeTest, DestroyKeepsEverythingWorking) {
  auto owner = std::make_shared<int>(0);
  g::destroy();
  g::event().addEventBridge(rt::Object::create(), "k", rt::makeFunction([] { return 1; })).release();
  EXPECT_TRUE(g::exists());
}

// What the framework holds may reach the facade as it goes, as a program's root does whose parts drop
// their listeners. Held by the bridge it goes while the instance still stands; held anywhere, what it
// reaches is released with the rest, so no instance outlives the release.
TEST_F(FacadeTest, ReleaseLetsWhatItHoldsGoFirstAndLeavesNoInstance) {
  struct OnGo {
    std::function<void()> run;
    ~OnGo() { run(); }
  };
  enum class Holder { Root, StrongName, EventBridge };
  for (Holder holder : {Holder::Root, Holder::StrongName, Holder::EventBridge}) {
    SCOPED_TRACE(static_cast<int>(holder));
    const MuroFrame* standing = &g::instance();
    const MuroFrame* seen = nullptr;
    auto goes = std::make_shared<OnGo>(OnGo{[&] { seen = &g::instance(); }});
    const rt::Function held = rt::makeFunction([goes] { return 1; });
    goes.reset();
    if (holder == Holder::Root) g::bridge().setSwfRoot(rt::Value(held));
    if (holder == Holder::StrongName) g::bridge().setObjByName("root", rt::Value(held), false, true);
    if (holder == Holder::EventBridge) g::event().addEventBridge(rt::Object::create(), "held", held).release();
    g::release();
    EXPECT_FALSE(g::exists());
    ASSERT_NE(seen, nullptr);
    if (holder != Holder::EventBridge) {
      EXPECT_EQ(seen, standing) << "it went while the instance stood";
    }
  }
}

TEST_F(FacadeTest, ClockSourcesReadTheWallClockWhileNothingIsStored) {
  const double now = g::time().getTime();
  EXPECT_DOUBLE_EQ(now, 1394337907000.0);
  EXPECT_EQ(g::time().getTime("System"), now);
  EXPECT_EQ(g::time().getTime("Server"), now);
  EXPECT_EQ(g::time().getTime("Frame"), now);
  advance(250);
  EXPECT_DOUBLE_EQ(g::time().getTime(), now + 250);
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

TEST_F(FacadeTest, AliasFacadesAnswerTheSameManagers) {
  EXPECT_EQ(&ClientFrame::Log(), &g::log());
  EXPECT_EQ(&MaxSpeed::log(), &g::log());
  EXPECT_EQ(&MaxSpeed::event(), &g::event());
  EXPECT_EQ(ClientFrame::ApiID(), g::frameId());
}

TEST_F(FacadeTest, JsonBridgeRaisesOnBadText) {
  const rt::Value v = g::jsonGetObj(R"({"a":[1,"x"]})");
  EXPECT_EQ(g::jsonGetStr(v), R"({"a":[1,"x"]})");
  EXPECT_THROW(g::jsonGetObj("{not json"), std::invalid_argument);
}

TEST_F(FacadeTest, MinFrameTakesOnlyItsFirstRoot) {
  MinFrame::getInstance().resetForTesting();
  EXPECT_TRUE(MinFrame::getInstance().swfRoot().isNullish());
  auto a = rt::Object::create();
  MinFrame::getInstance().setSwfRoot(a);
  MinFrame::getInstance().setSwfRoot(rt::Object::create());
  EXPECT_EQ(MinFrame::getInstance().swfRoot().asObject(), a.get());
  MinFrame::getInstance().resetForTesting();
}

}  // namespace
}  // namespace frame
