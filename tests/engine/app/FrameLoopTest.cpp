/*
 * Drives the frame loop by hand: the cases register callbacks, timers and posts, move a manual
 * clock with advance() and call runFrame(), then check what ran and in which frame. The
 * Subscription returned by a registration keeps its callback in place until it is reset, so the
 * cases hold it in a local for as long as the callback matters. Later cases cover the error hook,
 * the wall clock, and two throttled jobs done by the loop, returning free memory and collecting
 * value cycles. One case uses process-wide platform facts and restores them itself.
 */
#include "engine/app/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/PlatformFacts.h"
#include "engine/base/RuntimeLog.h"
#include "engine/value/CycleCollector.h"
#include "engine/value/Object.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

using FrameLoopTest = rt::testing::LoopTest;

// Registration runs almost opposite to the expected order, so the result can only come from the
// phases. A zero time-out and a post made before the frame both run within that same frame.
TEST_F(FrameLoopTest, PhasesRunInFixedOrder) {
  std::vector<std::string> order;
  auto render = loop().onPhase(FramePhase::Render, [&] { order.push_back("render"); });
  auto enter = loop().onPhase(FramePhase::EnterFrame, [&] { order.push_back("enter"); });
  auto input = loop().onPhase(FramePhase::Input, [&] { order.push_back("input"); });
  auto timer = loop().setTimeout(0, [&] { order.push_back("timer"); });
  loop().post([&] { order.push_back("posted"); });
  loop().runFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "enter", "posted", "render"}));
}

TEST_F(FrameLoopTest, CallbackAddedDuringPhaseWaitsForNextFrame) {
  int late = 0;
  Subscription added;
  auto first = loop().onPhase(FramePhase::EnterFrame, [&] {
    // The guard registers just once, so the count of 1 after the second frame comes from the
    // callback added in the first.
    if (!added.active()) added = loop().onPhase(FramePhase::EnterFrame, [&] { ++late; });
  });
  loop().runFrame();
  EXPECT_EQ(late, 0);
  loop().runFrame();
  EXPECT_EQ(late, 1);
}

TEST_F(FrameLoopTest, CallbackRemovedDuringWalkDoesNotRun) {
  int second = 0;
  // Declared ahead of both callbacks because the first one captures it by reference before it is
  // filled. The first must also be registered first, so that it removes the second before its turn
  // comes.
  Subscription b;
  auto a = loop().onPhase(FramePhase::EnterFrame, [&] { b.reset(); });
  b = loop().onPhase(FramePhase::EnterFrame, [&] { ++second; });
  loop().runFrame();
  EXPECT_EQ(second, 0);
}

// A callback that grows its phase's list and removes itself while it runs still runs to its end on its own
// captures; the ones it added run from the next frame.
TEST_F(FrameLoopTest, ACallbackGrowingItsListAndRemovingItselfRunsToItsEnd) {
  std::vector<Subscription> added;
  int addedRan = 0;
  std::string seen;
  Subscription self;
  const std::string words = "a capture too long for any small buffer of a callback";
  // The string is captured by copy while the rest is by reference, so it lives inside the callback
  // itself. It is read after 200 additions have grown the list and after self is reset, which
  // works only if the running callable is neither moved nor destroyed before it returns.
  self = loop().onPhase(FramePhase::EnterFrame, [&, words] {
    for (int i = 0; i < 200; ++i) added.push_back(loop().onPhase(FramePhase::EnterFrame, [&] { ++addedRan; }));
    self.reset();
    seen = words;
  });
  loop().runFrame();
  EXPECT_EQ(seen, words);
  EXPECT_EQ(addedRan, 0);
  loop().runFrame();
  EXPECT_EQ(addedRan, 200);
}

TEST_F(FrameLoopTest, TimersFollowTheClock) {
  int fired = 0, ticks = 0;
  auto once = loop().setTimeout(100, [&] { ++fired; });
  auto every = loop().setInterval(50, [&] { ++ticks; });
  // At 99 ms the interval has passed 50 and the time-out is still 1 ms away; the next step lands
  // exactly on 100, which counts as due for both.
  advance(99);
  loop().runFrame();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(ticks, 1);
  advance(1);
  loop().runFrame();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(ticks, 2);
  // The clock now stands at 600 ms, and 600 / 50 gives 12 interval runs in total, 10 of them in
  // this single frame.
  advance(500);
  loop().runFrame();
  EXPECT_EQ(fired, 1) << "a time-out fires once";
  EXPECT_EQ(ticks, 12) << "a late frame catches up with the interval runs it missed";
  every.reset();
  advance(500);
  loop().runFrame();
  EXPECT_EQ(ticks, 12);
}

TEST_F(FrameLoopTest, EscapingErrorGoesToHookAndLoopContinues) {
  std::vector<std::string> errors;
  // Both arguments are views that do not own their text, so they are copied into a string before
  // being kept.
  loop().setErrorHook([&](std::string_view where, std::string_view what) {
    errors.push_back(std::string(where) + ": " + std::string(what));
  });
  int after = 0;
  // The throwing callback is posted first, so the counter shows that the rest of the queue still
  // runs in the same frame.
  loop().post([] { throw std::runtime_error("bad handler"); });
  loop().post([&] { ++after; });
  loop().runFrame();
  EXPECT_EQ(errors, (std::vector<std::string>{"posted callback: bad handler"}));
  EXPECT_EQ(after, 1);
}

TEST_F(FrameLoopTest, DefaultErrorHookLogs) {
  CapturedLog log;
  loop().post([] { throw std::runtime_error("boom"); });
  loop().runFrame();
  EXPECT_TRUE(log.contains("uncaught error in posted callback: boom"));
}

TEST_F(FrameLoopTest, SubscriptionOutlivingLoopIsHarmless) {
  Subscription survivor;
  {
    auto clock = std::make_shared<ManualClock>();
    FrameLoop inner(clock);
    // The timer is still pending when the inner loop is destroyed, so the reset below acts on a
    // registration whose loop is gone.
    survivor = inner.setTimeout(10, [] {});
  }
  survivor.reset();
}

TEST_F(FrameLoopTest, WallClockMovesWithTheLoopClockOnly) {
  loop().setWallClockMs(1394337907000.0);
  advance(1500);
  EXPECT_DOUBLE_EQ(loop().wallClockMs(), 1394337908500.0);
  // Another loop keeps its own wall clock.
  FrameLoop other(std::make_shared<ManualClock>());
  // This loop has its own manual clock, which the fixture's advance() does not move, so its time
  // stays at 5000 while the fixture's loop gains another 500 ms.
  other.setWallClockMs(5000);
  advance(500);
  EXPECT_DOUBLE_EQ(other.wallClockMs(), 5000);
  EXPECT_DOUBLE_EQ(loop().wallClockMs(), 1394337909000.0);
}

TEST_F(FrameLoopTest, RunUntilIdleDrainsChainedPosts) {
  int depth = 0;
  // The function captures itself by reference in order to post itself again, so it must outlive
  // the run. It stops reposting when depth reaches 5.
  std::function<void()> chain = [&] {
    if (++depth < 5) loop().post(chain);
  };
  loop().post(chain);
  EXPECT_TRUE(runUntilIdle());
  EXPECT_EQ(depth, 5);
}

TEST(PlatformFacts, OsTextCanBeSetForTests) {
  platformFacts().os = "Android Linux 3.4.0";
  EXPECT_TRUE(platformFacts().isAndroid());
  EXPECT_FALSE(platformFacts().isIOS());
  // The facts are shared by the whole process, so without this reset the Android text would leak
  // into later tests.
  resetPlatformFactsForTesting();
  EXPECT_FALSE(platformFacts().isAndroid());
  EXPECT_GT(memoryInUse(), 0u);
}

// Closing screens ask for it many times; the allocator's trim walks the whole heap, so it runs between frames
// and at most once a second, and a request within that second is not lost.
TEST_F(FrameLoopTest, FreeMemoryGoesBackBetweenFramesAtMostOnceASecond) {
  int returned = 0;
  loop().returnFreeMemory = [&] { ++returned; };
  loop().runFrame();
  EXPECT_EQ(returned, 0) << "nothing asked";
  loop().returnFreeMemorySoon();
  loop().returnFreeMemorySoon();
  loop().runFrame();
  EXPECT_EQ(returned, 1);
  loop().runFrame();
  EXPECT_EQ(returned, 1) << "asked once, returned once";
  loop().returnFreeMemorySoon();
  // 900 ms after the first return the request must still wait; 200 more make 1100 and pass the
  // one-second gap.
  advanceWithFrames(900);
  EXPECT_EQ(returned, 1) << "within the second";
  advanceWithFrames(200);
  EXPECT_EQ(returned, 2) << "the waiting request, once the second is over";
  advanceWithFrames(2000);
  EXPECT_EQ(returned, 2);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST_F(FrameLoopTest, FreesUnreachableValueCyclesEveryTenSeconds) {
  collectCycles();
  std::weak_ptr<Object> watch;
  {
    auto self = Object::create();
    // The object holds a strong reference to itself, so leaving the scope cannot bring its count
    // to zero and only the collector can free it. The weak pointer observes this without adding a
    // reference.
    self->set("self", self);
    watch = self;
  }
  advanceWithFrames(9000);
  EXPECT_FALSE(watch.expired());
  // Brings the total to 10100 ms, just past the ten-second period.
  advanceWithFrames(1100);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace rt
