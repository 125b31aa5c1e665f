/*
 * Drives Timer with the test loop's clock and checks ticking, completion, stopping, lifetime and
 * the refusal of a bad delay. A test starts a timer, moves time with advanceWithFrames and then
 * reads the count or the events that watch recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Timer.h"
#include "engine/display/TimerEvent.h"
#include "engine/value/Bind.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

class TimerTest : public testing::LoopTest {
 protected:
  std::vector<std::string> log_;
  void watch(const std::shared_ptr<Timer>& t) {
    for (auto type : {TimerEvent::TIMER, TimerEvent::TIMER_COMPLETE})
      t->addEventListener(type, makeFunction([this, t = t.get()](TimerEvent& e) {
                            // An entry joins the event type and the count at that moment, such as
                            // timer2. The capture is a raw pointer because a shared_ptr held by
                            // the timer's own listener would be a reference cycle.
                            log_.push_back(e.type() + std::to_string(t->currentCount()));
                          }));
  }
};

TEST_F(TimerTest, TicksByTheClockAndCompletesAfterRepeatCount) {
  auto t = Timer::create(loop(), 100, 3);
  watch(t);
  t->start();
  EXPECT_TRUE(t->running());
  advanceWithFrames(99);
  EXPECT_TRUE(log_.empty());
  // The next 1000 has room for many ticks of 100, but the repeat count of 3 ends the run, and
  // completion follows the third tick.
  advanceWithFrames(1000);
  EXPECT_EQ(log_, (std::vector<std::string>{"timer1", "timer2", "timer3", "timerComplete3"}));
  EXPECT_FALSE(t->running());
  t->start();
  advanceWithFrames(500);
  EXPECT_EQ(log_.size(), 4u) << "a completed timer does not start again until reset";
  t->reset();
  EXPECT_EQ(t->currentCount(), 0);
}

TEST_F(TimerTest, StopKeepsTheCountAndStartResumes) {
  auto t = Timer::create(loop(), 50);
  watch(t);
  t->start();
  // 120 covers two delays of 50, so the count is 2.
  advanceWithFrames(120);
  t->stop();
  EXPECT_EQ(t->currentCount(), 2);
  advanceWithFrames(500);
  EXPECT_EQ(t->currentCount(), 2);
  t->start();
  advanceWithFrames(50);
  EXPECT_EQ(t->currentCount(), 3);
}

TEST_F(TimerTest, RunningTimerKeepsItselfAlive) {
  int ticks = 0;
  std::weak_ptr<Timer> weak;
  {
    auto t = Timer::create(loop(), 10, 2);
    weak = t;
    t->addEventListener(TimerEvent::TIMER, makeFunction([&](TimerEvent&) { ++ticks; }));
    t->start();
  }
  advanceWithFrames(100);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(weak.expired()) << "released once complete";
}

TEST_F(TimerTest, BadDelayIsRefused) {
  auto t = Timer::create(loop(), 100);
  CapturedLog log;
  t->setDelay(-5);
  EXPECT_EQ(t->delay(), 100);
  EXPECT_TRUE(log.contains("Timer.delay: -5 is not valid"));
}

}  // namespace
}  // namespace rt
