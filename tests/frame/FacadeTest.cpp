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
  g::event().addEventBridge(rt::Object::create(), "k", rt::makeFunction([] { return 1; }));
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
