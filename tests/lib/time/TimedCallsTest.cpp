/*
 * Drives time lines and timed points by hand: a test moves the fixture's clock, runs one frame,
 * then compares the labels that fired calls left in a shared list. The fixtures switch off the
 * super-enter-frame mode so that ordinary frames do the driving, and put the static settings back
 * on teardown because those outlive a test. The expected values rest on a strict comparison: a
 * waiting call fires when time is above its point, not when it is equal.
 */
#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "lib/time/TimeLine.h"
#include "lib/time/TimePointRun.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

class TimeLineTest : public frame::testing::FrameTest {
 protected:
  TimeLineTest() { TimeLine::useSuperEnterFrame = false; }
  ~TimeLineTest() override {
    TimeLine::useSuperEnterFrame = true;
    TimeLine::globalSpeed = 1;
  }
  // One frame after `ms` of clock time.
  void tickAfter(double ms) {
    // The clock has to move before the frame runs, because the frame's handlers measure elapsed
    // time from it.
    advance(ms);
    loop().runFrame();
  }
  // The lambda keeps the pointer, not a copy of the text, so `what` must outlive the function; the
  // tests pass string literals.
  rt::Function note(const char* what) {
    return rt::makeFunction([this, what] { calls.push_back(what); });
  }
  std::vector<std::string> calls;
};

TEST_F(TimeLineTest, EmptySequenceCompletesOnFirstTickAndDisposes) {
  auto line = TimeLine::create();
  line->onComplete(note("done"));
  // Taken before start(), so the checks measure the listener this line adds and not an absolute
  // number.
  const size_t before = frame::g::event().enterFrameCount();
  line->start();
  EXPECT_EQ(frame::g::event().enterFrameCount(), before + 1);
  tickAfter(0);
  EXPECT_EQ(calls, std::vector<std::string>{"done"});
  EXPECT_FALSE(line->running());
  EXPECT_EQ(frame::g::event().enterFrameCount(), before);
  tickAfter(100);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimeLineTest, PointRunsOnlyOnceTimeHasPassedIt) {
  auto line = TimeLine::create();
  line->push(0, note("zero"));
  line->push(100, note("hundred"));
  line->onComplete(note("done"));
  line->start();
  // Elapsed time is 0 here, which is not above point 0, so even the earliest point waits for a
  // later tick.
  tickAfter(0);
  EXPECT_TRUE(calls.empty());
  tickAfter(1);
  EXPECT_EQ(calls, std::vector<std::string>{"zero"});
  tickAfter(99);  // elapsed 100: not above the point
  EXPECT_EQ(calls.size(), 1u);
  // Elapsed 101 passes the last point, and completion follows in the same tick, after that point's
  // call.
  tickAfter(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"zero", "hundred", "done"}));
}

TEST_F(TimeLineTest, SpeedAndGlobalSpeedScaleTime) {
  auto line = TimeLine::create();
  line->push(3000, note("hit"));
  line->speed(2);
  TimeLine::globalSpeed = 1.5;
  line->start();
  // 1000 ms at speed 2 and global speed 1.5 count as 3000, exactly the point, so nothing fires.
  // One more millisecond makes 3003.
  tickAfter(1000);
  EXPECT_TRUE(calls.empty());
  tickAfter(1);
  EXPECT_EQ(calls, std::vector<std::string>{"hit"});

  auto stopped = TimeLine::create();
  stopped->push(0, note("never"));
  stopped->speed(0);
  stopped->start();
  // At speed 0 the 5000 ms scale to 0, which leaves even point 0 unreached.
  tickAfter(5000);
  EXPECT_EQ(calls.size(), 1u);
  stopped->useGlobalSpeed = false;
  stopped->speed(1);
  tickAfter(1);
  EXPECT_EQ(calls.back(), "never");
}

TEST_F(TimeLineTest, PushAndRemove) {
  auto line = TimeLine::create();
  const rt::Function f = note("f");
  const rt::Function g = note("g");
  line->push(10, f);
  // The same function at the same time is merged with the first: three pushes give a length of 2,
  // and "f" is later recorded once.
  line->push(10, f);
  line->push(20, g);
  EXPECT_EQ(line->runLength(), 2u);
  line->remove(20, g);
  EXPECT_EQ(line->runLength(), 1u);
  // Nothing is stored at 30; removing there must leave the point at 10 in place.
  line->remove(30);
  line->start();
  tickAfter(11);
  EXPECT_EQ(calls, std::vector<std::string>{"f"});
}

TEST_F(TimeLineTest, CallsMayDisposeOrExtendTheirSequence) {
  auto line = TimeLine::create();
  std::weak_ptr<TimeLine> weak = line;
  line->push(10, rt::makeFunction([&] {
    calls.push_back("first");
    // Pushing while the line is running its calls must keep it from completing: at elapsed 20 the
    // new point at 50 is still ahead, and 20 + 31 = 51 passes it.
    weak.lock()->push(50, note("later"));
  }));
  line->onComplete(note("done"));
  line->start();
  tickAfter(20);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  tickAfter(31);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "later", "done"}));

  calls.clear();
  // The completed line is used again. Elapsed 30 is past both points, so "gone" and "done" stay
  // out of the list purely because the first call disposes the line.
  line->push(10, rt::makeFunction([&] { weak.lock()->dispose(); }));
  line->push(20, note("gone"));
  line->onComplete(note("done"));
  line->start();
  tickAfter(30);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(line->running());
  EXPECT_EQ(line->runLength(), 0u);
}

TEST_F(TimeLineTest, MillisecondDrivingAndDisposeUnregisters) {
  // Set before start(), so that the line registers with the super-enter-frame list, whose count is
  // checked below.
  TimeLine::useSuperEnterFrame = true;
  auto line = TimeLine::create();
  line->push(5, note("hit"));
  line->start();
  EXPECT_EQ(frame::g::event().superEnterFrameCount(), 1u);
  advance(6);
  loop().runFrame();
  EXPECT_EQ(calls, std::vector<std::string>{"hit"});
  EXPECT_EQ(frame::g::event().superEnterFrameCount(), 0u);
  line->push(5, note("never"));
  line->start();
  // Disposing before a frame has run must still take the listener off.
  line->dispose();
  EXPECT_EQ(frame::g::event().superEnterFrameCount(), 0u);
}

// The waiting points are static, so teardown clears them before the flag is restored. This
// destructor runs ahead of the base one, which restores the TimeLine settings.
class TimePointRunTest : public TimeLineTest {
 protected:
  TimePointRunTest() { TimePointRun::useSuperEnterFrame = false; }
  ~TimePointRunTest() override {
    TimePointRun::resetForTesting();
    TimePointRun::useSuperEnterFrame = true;
  }
  double now() const { return frame::g::time().getTime(); }
};

TEST_F(TimePointRunTest, PastTimesRunAtOnceAndNowWaits) {
  TimePointRun::add(now() - 1, note("past"));
  EXPECT_EQ(calls, std::vector<std::string>{"past"});
  EXPECT_FALSE(TimePointRun::checking());
  // A time equal to the clock is not past yet, so the call is queued, and a frame without clock
  // movement leaves it queued.
  TimePointRun::add(now(), note("now"));
  EXPECT_TRUE(calls.size() == 1 && TimePointRun::checking());
  tickAfter(0);
  EXPECT_EQ(calls.size(), 1u);
  tickAfter(1);
  EXPECT_EQ(calls.back(), "now");
  EXPECT_FALSE(TimePointRun::checking());
}

TEST_F(TimePointRunTest, OneTimeRunsInOrderAdded) {
  const double at = now() + 100;
  const rt::Function twice = note("twice");
  TimePointRun::add(at, note("a"));
  TimePointRun::add(at, rt::makeFunction([&, at] {
    calls.push_back("b");
    TimePointRun::add(at, note("added"));
  }));
  // The clock has not moved, so an offset of 100 names the same time as `at` and these calls join
  // that group. Unlike TimeLine::push, a repeated function is kept and runs twice.
  TimePointRun::addOffset(100, twice);
  TimePointRun::addOffset(100, twice);
  TimePointRun::addOffset(500, note("later"));
  tickAfter(101);
  // By then the time is past, so the call added during the pass runs at once, inside "b".
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "added", "twice", "twice"}));
  EXPECT_TRUE(TimePointRun::checking());
  TimePointRun::dispose();
  EXPECT_FALSE(TimePointRun::checking());
  tickAfter(1000);
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TimePointRunTest, ACallThatDisposesEndsThePassAndLaterTimesStartClean) {
  const double at = now() + 100;
  size_t waitingInside = 0;
  TimePointRun::add(at, rt::makeFunction([&] {
    // Four calls were added and the running one is already off the list, so 3 are counted.
    waitingInside = TimePointRun::waitingCount();
    calls.push_back("first");
  }));
  TimePointRun::add(at, rt::makeFunction([&] {
    calls.push_back("disposes");
    TimePointRun::dispose();
  }));
  TimePointRun::add(at, note("dropped"));
  TimePointRun::add(at + 50, note("dropped later"));
  // 200 ms also passes at + 50, so without the dispose call "dropped later" would run in this
  // frame.
  tickAfter(200);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "disposes"}));
  EXPECT_EQ(waitingInside, 3u) << "the calls not yet run";
  EXPECT_EQ(TimePointRun::waitingCount(), 0u);
  // Times made afterwards hold only their own calls.
  TimePointRun::addOffset(10, note("next"));
  TimePointRun::addOffset(20, note("after"));
  EXPECT_EQ(TimePointRun::waitingCount(), 2u);
  tickAfter(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "disposes", "next", "after"}));
  EXPECT_FALSE(TimePointRun::checking());
}

}  // namespace
}  // namespace lib
