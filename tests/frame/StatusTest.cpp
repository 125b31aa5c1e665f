/*
 * Covers the work queue that spreads calls over frames, the detection of operating system and
 * network mode, and the frame rate meter. The queue runs jobs at once until reFrameRate, which
 * needs a root, gives it a time budget per frame; from then on jobs wait for runFrame. The
 * platform facts are replaced by hand to play other systems.
 */
#include "frame/system/Status.h"

#include <gtest/gtest.h>

#include "engine/app/PlatformFacts.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

// The destructor restores the platform facts, which are shared by the process and would otherwise
// leak into later tests. Any object serves as the root here, so setRoot uses a plain one.
class StatusTest : public testing::FrameTest {
 protected:
  ~StatusTest() override { rt::resetPlatformFactsForTesting(); }
  ProcessManage& queue() { return g::status().process(); }
  void setRoot() { g::bridge().setSwfRoot(rt::Object::create()); }
};

TEST_F(StatusTest, ImmediateModeUntilAShareIsSet) {
  int calls = 0, done = 0;
  // All three calls and then the completion run inside pushMethod, before it returns.
  queue().pushMethod(rt::makeFunction([&] { ++calls; }), 3, rt::makeFunction([&] { ++done; }));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(done, 1);
  queue().pushMethod(rt::makeFunction([&] { ++calls; }), 0, rt::makeFunction([&] { ++done; }));
  EXPECT_EQ(done, 1) << "a count of 0 calls nothing, not even the completion";
  queue().reFrameRate();  // no root: nothing changes
  EXPECT_EQ(queue().share(), 100u);
}

TEST_F(StatusTest, BudgetFromFrameRateAndShare) {
  setRoot();
  // The budget is the frame's length times the share, cut to whole milliseconds: 1000 / 30 * 0.85
  // = 28.3 gives 28, and 1000 / 24 * 0.90 = 37.5 gives 37.
  queue().reFrameRate(30, 85);
  EXPECT_EQ(queue().budget(), 28);
  queue().reFrameRate(60, 90);
  EXPECT_EQ(queue().budget(), 15);
  queue().reFrameRate(0, 90);  // the stage's rate: 24
  EXPECT_EQ(queue().budget(), 37);
}

TEST_F(StatusTest, QueuedJobsRunInOrderWithinTheBudget) {
  setRoot();
  queue().reFrameRate(24, 90);  // 37 ms
  std::vector<std::string> calls;
  // Each call takes 20 ms of wall clock.
  auto slow = [&](const char* tag) {
    return rt::makeFunction([&, tag] {
      calls.push_back(tag);
      advance(20);
    });
  };
  int completed = 0;
  queue().pushMethod(slow("a"), 5, rt::makeFunction([&] { ++completed; }));
  queue().pushMethod(slow("b"), 1);
  EXPECT_TRUE(calls.empty());
  loop().runFrame();
  EXPECT_EQ(calls.size(), 2u) << "20 ms, still before the deadline; 40 ms, past it";
  // Two calls fit in each frame, so three frames make the six calls: a five times, its completion,
  // then b. The fourth frame finds nothing to do and removes the callback.
  loop().runFrame();
  loop().runFrame();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "a", "a", "a", "b"}));
  loop().runFrame();
  EXPECT_FALSE(queue().frameCallbackRegistered()) << "the callback goes one frame after the last call";
}

TEST_F(StatusTest, AtLeastOneCallPerFrameAndFailuresAreLogged) {
  expectErrorLine("线程出错 ID:0 名字:Error 信息:boom");
  setRoot();
  // One percent of 41.7 ms is cut to 0, yet a frame still makes one call, so the queue always
  // moves on. The call that throws is logged and its job stays queued for the next frame.
  queue().reFrameRate(24, 1);  // 0 ms budget
  int calls = 0;
  queue().pushMethod(rt::makeFunction([&] {
                       ++calls;
                       advance(1);
                       if (calls == 1) throw std::runtime_error("boom");
                     }),
                     3);
  loop().runFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(logged("线程出错 ID:0 名字:Error 信息:boom"));
  loop().runFrame();
  EXPECT_EQ(calls, 2);
}

TEST_F(StatusTest, OperatingSystemFromThePlatformText) {
  struct Case {
    const char* os;
    bool desktop;
    const char* want;
  } cases[] = {{"AND 4.4", false, "Android"},   {"IOS 7.0", false, "IOS"},   {"WIN 11", true, "WinAIR"},
               {"WIN 11", false, "WinPlayer"}, {"Linux 6.1", true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.os);
    // The system is worked out once and kept, even when the result is empty, so each case needs a
    // fresh framework. For WIN the desktop flag chooses between the two names.
    g::resetForTesting();
    g::log().isTrace = false;
    rt::platformFacts().os = c.os;
    rt::platformFacts().desktop = c.desktop;
    EXPECT_EQ(g::status().setUserOS(), c.want);
    rt::platformFacts().os = "IOS changed";
    EXPECT_EQ(g::status().setUserOS(), c.want) << "set once";
  }
}

TEST_F(StatusTest, NetworkModeFromTheRootAddress) {
  // With no root the answer is false and a log line says why. With a root, the address decides:
  // file is local, http is network.
  EXPECT_FALSE(g::status().getNetworkMode());
  EXPECT_TRUE(logged("框架ClientFrame.ObjBridge.swfRoot没有设置,无法取得正确的运行环境!"));
  setRoot();
  rt::platformFacts().rootUrl = "file:///opt/client/client";
  EXPECT_FALSE(g::status().getNetworkMode());
  // Yields the last part of the address, /opt/client/client giving client.
  EXPECT_EQ(g::status().setSWFRootUrl().value_or(""), "client");
  rt::platformFacts().rootUrl = "http://example.invalid/client.swf";
  EXPECT_TRUE(g::status().getNetworkMode());
}

}  // namespace
}  // namespace frame

#include "engine/display/text/TextField.h"

namespace frame {
namespace {

TEST_F(StatusTest, FrameRateMeterShowsFramesBetweenWindowStarts) {
  auto field = rt::TextField::create();
  g::status().fps().autoChangeText(field);
  // At 24 frames a second, 30 frames are enough to close one window of a second.
  stepFrames(30);
  EXPECT_EQ(field->text(), "23") << "the frame that closes the window is not counted";
  EXPECT_EQ(g::status().fps().getFPS(), "23");
}

}  // namespace
}  // namespace frame
