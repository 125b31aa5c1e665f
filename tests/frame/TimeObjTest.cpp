/*
 * Tests timers that fire once at a given time, timers that repeat, and text fields that show a
 * count-down. All of them advance with the frames, so a firing lands on the first frame at or
 * after its due time, and the tests step frames or move the clock along with them. Names identify
 * timers, and a finished timer disappears from the lookup.
 */
#include "frame/time/TimeObj.h"

#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

using TimeObjTest = testing::FrameTest;

TEST_F(TimeObjTest, TakenAndEmptyNamesAreReplaced) {
  auto first = g::time().addRunTimer("t");
  // A taken name does not fail: the second timer gets a generated name and a warning, and the
  // first keeps t. The generated names are checked only by their timerItem prefix.
  auto second = g::time().addRunTimer("t");
  EXPECT_EQ(first->name(), "t");
  EXPECT_EQ(second->name().rfind("timerItem", 0), 0u);
  EXPECT_EQ(g::log().entries().back()->info, "你添加的计时器名称 t 已经存在,系统自动生成名称: " + second->name());
  EXPECT_EQ(g::log().entries().back()->type, "警告");
  auto unnamed = g::time().addIntervalTimer("");
  EXPECT_EQ(unnamed->name().rfind("timerItem", 0), 0u);
  auto other = g::time().getIntervalTimer("t");
  EXPECT_NE(other->name(), "t") << "a run timer's name counts as taken for a repeating timer";
  EXPECT_EQ(g::time().getRunTimerForName("t"), first);
}

TEST_F(TimeObjTest, RunTimerFiresOnceAndGoes) {
  int fired = 0;
  auto timer = g::time().addRunTimer("once");
  timer->setRunTime(g::time().getTime() + 500, rt::makeFunction([&] { ++fired; }));
  // A frame lasts about 41.7 ms, so 11 frames stop short of the 500 ms and two more reach 542 ms.
  stepFrames(11);  // 458 ms
  EXPECT_EQ(fired, 0);
  stepFrames(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(g::time().getRunTimerForName("once"), nullptr);
  auto past = g::time().addRunTimer("past");
  // A time already past fires inside setRunTime, without waiting for a frame, and the timer is
  // gone on return.
  past->setRunTime(g::time().getTime() - 1, rt::makeFunction([&] { ++fired; }));
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(g::time().getRunTimerForName("past"), nullptr);
}

TEST_F(TimeObjTest, IntervalCountsDownAndDeletes) {
  std::vector<double> firings;
  auto timer = g::time().addIntervalTimer("tick");
  // The last argument is the number of firings; after the third the timer deletes itself. Because
  // firings wait for a frame, the gaps may exceed 1000 ms but never fall below it.
  timer->setIntervalTime(rt::makeFunction([&] { firings.push_back(g::time().getTime()); }), 1000, 3);
  advanceWithFrames(5000);
  ASSERT_EQ(firings.size(), 3u);
  EXPECT_GE(firings[1] - firings[0], 1000);
  EXPECT_GE(firings[2] - firings[1], 1000);
  EXPECT_EQ(g::time().getIntervalTimerForName("tick"), nullptr);
}

TEST_F(TimeObjTest, PauseDelaysTheFiring) {
  int fired = 0;
  auto timer = g::time().addIntervalTimer("p");
  timer->setIntervalTime(rt::makeFunction([&] { ++fired; }), 1000, 1);
  advanceWithFrames(500);
  timer->pause();
  advanceWithFrames(2000);
  EXPECT_EQ(fired, 0);
  // runAllTime goes on counting through the pause, while playTime stands still near 500 ms. After
  // play(), 400 ms more bring it to about 900, still too early, and the next 200 pass 1000.
  EXPECT_GE(timer->runAllTime(), 2400);
  EXPECT_LT(timer->playTime(), 600);
  timer->play();
  advanceWithFrames(400);
  EXPECT_EQ(fired, 0);
  advanceWithFrames(200);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimeObjTest, BothFunctionsOfTwoArmingsFire) {
  int a = 0, b = 0;
  auto timer = g::time().addIntervalTimer("two");
  timer->setIntervalTime(rt::makeFunction([&] { ++a; }), 100, 0);
  // Arming a timer again adds the second function and does not replace the first, so both counts
  // rise together.
  timer->setIntervalTime(rt::makeFunction([&] { ++b; }), 100, 0);
  advanceWithFrames(400);
  EXPECT_EQ(a, b);
  EXPECT_GE(a, 2);
}

TEST_F(TimeObjTest, TimerDeletedDuringThePassDoesNotRunButTheNextDoes) {
  int second = 0;
  auto victim = g::time().addIntervalTimer("victim");
  auto killer = g::time().addIntervalTimer("killer");
  auto after = g::time().addIntervalTimer("after");
  killer->setIntervalTime(rt::makeFunction([&] { victim->del(); }), 0, 0);
  victim->setIntervalTime(rt::makeFunction([] {}), 0, 0);
  after->setIntervalTime(rt::makeFunction([&] { ++second; }), 0, 0);
  // The deletion happens while the timers are being gone through. It must not make the pass skip
  // the timer called after, so two frames give two calls.
  stepFrames(2);
  EXPECT_TRUE(victim->deleted());
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace frame

#include "engine/display/text/TextField.h"

namespace frame {
namespace {

TEST_F(TimeObjTest, CountDownTextRefreshesOnceASecondAndCompletesOnce) {
  auto field = rt::TextField::create();
  int completed = 0;
  // The null formatter selects the default hours, minutes and seconds, with part seconds dropped:
  // 3500 ms starts at 00:00:03. The loop runs six seconds, well past the end, to show that the
  // completion does not repeat.
  g::time().addAutoForRemaining(field, 3500, nullptr, rt::makeFunction([&] { ++completed; }));
  std::vector<std::string> shown;
  for (int i = 0; i < 6 * 24; ++i) {
    stepFrames(1);
    if (shown.empty() || shown.back() != field->text()) shown.push_back(field->text());
  }
  EXPECT_EQ(shown.front(), "00:00:03");
  EXPECT_EQ(shown.back(), "00:00:00");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(g::time().countDownCount(), 0u);
  g::time().addAutoForPoint(field, 0);
  // Takes away a count-down before any frame has refreshed it.
  g::time().delAutoForText(field, true);
  EXPECT_EQ(g::time().countDownCount(), 0u);
}

// A completion that ends another count-down of the same refresh: the ended one is gone, so
// the pass neither writes its field nor runs its completion a second time.
TEST_F(TimeObjTest, CountDownEndedByAnotherCompletionInTheSamePassIsGone) {
  auto first = rt::TextField::create();
  auto second = rt::TextField::create();
  int secondCompleted = 0;
  // Passing true makes delAutoForText run the completion of the count-down it ends. That is the
  // one call counted for second; its text stays empty because the pass never reaches its
  // formatter.
  g::time().addAutoForRemaining(first, 0, nullptr, rt::makeFunction([&] { g::time().delAutoForText(second, true); }));
  g::time().addAutoForRemaining(second, 0, [](double) { return std::string("written"); },
                                rt::makeFunction([&] { ++secondCompleted; }));
  stepFrames(2);
  EXPECT_EQ(first->text(), "00:00:00");
  EXPECT_EQ(second->text(), "");
  EXPECT_EQ(secondCompleted, 1);
  EXPECT_EQ(g::time().countDownCount(), 0u);
}

}  // namespace
}  // namespace frame
