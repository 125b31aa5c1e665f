#include "frame/g.h"

#include <gtest/gtest.h>

#include <regex>

#include "frame/event/EventManage.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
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
  EXPECT_TRUE(g::existsForTesting());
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
