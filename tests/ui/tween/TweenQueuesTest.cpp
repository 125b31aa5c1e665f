/*
 * Checks static services that work over time: queued tweens per target, calls delayed by frames,
 * and display shakes, plus a sprite that reports its y being set. Tween steps reach a recording
 * fake, so a tween ends only when the test calls finish(), and the fake never moves the target.
 * Positions checked in the queue tests were therefore written by the queue itself. Delays and
 * shakes advance on frames the test steps. The services keep state outside the fixture, which
 * therefore resets them after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "tests/support/FrameTest.h"
#include "ui/tween/FrameManage.h"
#include "ui/tween/LiteManage.h"
#include "ui/tween/LiteTweenService.h"
#include "ui/tween/MoveRunSprite.h"
#include "ui/tween/ShakeDisplay.h"

namespace ui {
namespace {

// Records the service calls; finish() completes the oldest open tween.
class FakeTweens : public LiteTweenService {
 public:
  struct Call {
    double seconds;
    double delay;
    std::vector<rt::TweenProperty> props;
    rt::InlineFunction<void()> done;
  };
  // The target is dropped and a missing delay is recorded as 0. The props are copied, since the
  // queue may clear the step's object for reuse later.
  void to(const rt::TweenTarget&, double seconds, const LiteInfo& info, rt::InlineFunction<void()> done) override {
    calls.push_back({seconds, info.delay.value_or(0), info.props, std::move(done)});
  }
  void killTweensOf(const rt::TweenTargetKey&, bool complete) override { kills.push_back(complete); }
  void finish(size_t i) {
    // Copied out first: completing a step can start the next one, whose to() call grows the vector
    // and may move the stored callables. Finished entries stay, so an index counts to() calls
    // since the last clear().
    auto done = calls.at(i).done;
    done();
  }
  std::vector<Call> calls;
  std::vector<bool> kills;
};

class TweenQueuesTest : public frame::testing::FrameTest {
 protected:
  TweenQueuesTest() { LiteTweenService::install(&fake); }
  ~TweenQueuesTest() override {
    // The queues go first, while the fake is still installed; the pointer is then taken out before
    // the fake member is destroyed.
    LiteManage::resetForTesting();
    FrameManage::resetForTesting();
    ShakeDisplay::resetForTesting();
    LiteTweenService::install(nullptr);
  }
  std::shared_ptr<LiteInfo> info(std::string_view key, double v, std::vector<std::string>* log = nullptr,
                                 std::string tag = "") {
    auto i = LiteInfo::create();
    i->set(key, v);
    // The log is held by pointer and must outlive the step; without a log the step has no
    // callback.
    if (log) i->onComplete = rt::makeFunction([log, tag] { log->push_back(tag); });
    return i;
  }
  FakeTweens fake;
  std::shared_ptr<rt::Sprite> target = rt::Sprite::create();
};

TEST_F(TweenQueuesTest, StepsRunOneAfterAnotherWithOffsetsAndTimeScale) {
  std::vector<std::string> log;
  LiteManage::append(target, 0, info("x", 5, &log, "a"), 1.27);
  // With no frame rate set, even a zero-length step goes to the service, and its delay travels
  // with it.
  ASSERT_EQ(fake.calls.size(), 1u);
  EXPECT_DOUBLE_EQ(fake.calls[0].seconds, 0);
  EXPECT_DOUBLE_EQ(fake.calls[0].delay, 1.27);
  auto second = info("y", 9, &log, "b");
  second->delay = 0.3;
  LiteManage::setTimeScale(10);
  LiteManage::append(target, 0.5, second);
  EXPECT_EQ(fake.calls.size(), 1u);  // waits behind the first
  fake.finish(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  ASSERT_EQ(fake.calls.size(), 2u);
  // At scale 10 the times are divided: 0.5 / 10 = 0.05 and 0.3 / 10 = 0.03.
  EXPECT_DOUBLE_EQ(fake.calls[1].seconds, 0.05);
  EXPECT_DOUBLE_EQ(fake.calls[1].delay, 0.03);
  fake.finish(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(LiteManage::hasQueue(target));
}

TEST_F(TweenQueuesTest, StepsShorterThanAFrameMergeAndCarryTheirTime) {
  std::vector<std::string> log;
  LiteManage::append(target, 0.001, info("x", 1, &log, "before fps"));
  EXPECT_EQ(fake.calls.size(), 1u);  // frame time unset: even a short step is tweened
  // The unfinished step must go, or the next append would wait behind it.
  LiteManage::killTweensOf(target);
  fake.calls.clear();
  log.clear();
  LiteManage::setStageFPS(30);
  // At 30 frames a second a frame lasts about 0.033, so a step of 0.01 is applied inside append:
  // value set, callback run, no tween started.
  LiteManage::append(target, 0.01, info("x", 1, &log, "a"));
  EXPECT_DOUBLE_EQ(target->x(), 1);
  EXPECT_EQ(log.back(), "a");
  // Two short steps queued behind a long one merge when their turn comes; the later values win.
  LiteManage::append(target, 1, info("x", 2, &log, "long"));
  LiteManage::append(target, 0.005, info("x", 3, &log, "b"));
  LiteManage::append(target, 0.005, info("x", 4, &log, "c"));
  LiteManage::append(target, 1, info("x", 5));
  ASSERT_EQ(fake.calls.size(), 1u);
  // The fake leaves x alone, so the 4 comes from the merged pair. Both callbacks still run, and
  // 0.005 + 0.005 = 0.01 becomes the delay of the last step.
  fake.finish(0);
  EXPECT_DOUBLE_EQ(target->x(), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "long", "b", "c"}));
  ASSERT_EQ(fake.calls.size(), 2u);
  EXPECT_NEAR(fake.calls[1].delay, 0.01, 1e-12);  // the merged steps' time passes first
}

TEST_F(TweenQueuesTest, APlainCallableCompletesItsStepOnceWhetherTweenedOrMerged) {
  std::vector<std::string> log;
  auto step = [&log](const char* tag, double x) {
    auto i = LiteInfo::create();
    i->set("x", x);
    i->onComplete = [&log, tag] { log.emplace_back(tag); };  // kept inside the step, no function object
    return i;
  };
  LiteManage::setStageFPS(30);
  LiteManage::append(target, 1, step("tweened", 1));
  LiteManage::append(target, 0.005, step("merged a", 2));
  LiteManage::append(target, 0.005, step("merged b", 3));
  ASSERT_EQ(fake.calls.size(), 1u);
  // One finish ends the long step and the two short ones behind it; with nothing left after them
  // the queue is gone.
  fake.finish(0);
  EXPECT_EQ(log, (std::vector<std::string>{"tweened", "merged a", "merged b"}));
  EXPECT_DOUBLE_EQ(target->x(), 3);
  EXPECT_FALSE(LiteManage::hasQueue(target));
}

TEST_F(TweenQueuesTest, AStepsValuesAreTakenForTheNextOnlyWhenNobodyHoldsThem) {
  // This step has a second owner in the test, so the queue must not empty it. The y step below
  // belongs to the queue alone.
  auto kept = info("x", 10);
  LiteManage::append(target, 1, kept);
  LiteManage::append(target, 1, info("y", 20));
  fake.finish(0);
  fake.finish(1);
  // The caller's object stays as it was; the one only the queue held comes back clean.
  EXPECT_EQ(kept->get("x"), 10);
  auto next = LiteInfo::create();
  EXPECT_NE(next, kept);
  EXPECT_TRUE(next->props.empty());
  EXPECT_FALSE(next->delay || next->ease || next->onComplete);
  // A merged frame's steps go back as well, and their values still land.
  LiteManage::setStageFPS(30);
  LiteManage::append(target, 0.001, info("x", 3));
  LiteManage::append(target, 0.001, info("y", 4));
  EXPECT_DOUBLE_EQ(target->x(), 3);
  EXPECT_DOUBLE_EQ(target->y(), 4);
  EXPECT_TRUE(LiteInfo::create()->props.empty());
}

TEST_F(TweenQueuesTest, KillWithCompleteAppliesTheLastValuesAndCallsInOrder) {
  std::vector<std::string> log;
  LiteManage::append(target, 1, info("x", 10, &log, "a"));
  auto b = info("x", 20, &log, "b");
  b->set("y", 7);
  LiteManage::append(target, 1, b);
  LiteManage::append(target, 1, info("x", 30, &log, "c"));
  // Only the first step had reached the service; the queue finishes the other two. Later values
  // win, so x ends at 30, while y keeps the 7 that only b sets.
  LiteManage::killTweensOf(target, true);
  EXPECT_EQ(fake.kills, (std::vector<bool>{true}));
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_DOUBLE_EQ(target->x(), 30);
  EXPECT_DOUBLE_EQ(target->y(), 7);
  // Without the flag nothing runs, and a later append starts at once.
  LiteManage::append(target, 1, info("x", 1, &log, "d"));
  LiteManage::killTweensOf(target);
  EXPECT_EQ(log.size(), 3u);
  LiteManage::append(target, 1, info("x", 2));
  // Three starts in all: a, d and this last step. Steps b and c never reached the service.
  EXPECT_EQ(fake.calls.size(), 3u);
}

TEST_F(TweenQueuesTest, ACallbackMayAppendToItsOwnTarget) {
  int runs = 0;
  auto first = info("x", 1);
  first->onComplete = rt::makeFunction([&] { LiteManage::append(target, 1, info("x", 2)); ++runs; });
  LiteManage::append(target, 1, first);
  // The append happens while the first step is still completing; it must start exactly one tween.
  fake.finish(0);
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(fake.calls.size(), 2u);
  fake.finish(1);
  EXPECT_FALSE(LiteManage::hasQueue(target));
}

TEST_F(TweenQueuesTest, FrameDelaysCountPassesAndKeepTheirOwnCounts) {
  std::vector<std::string> log;
  rt::Function a = rt::makeFunction([&] { log.push_back("a"); });
  rt::Function b = rt::makeFunction([&] { log.push_back("b"); });
  rt::Function now = rt::makeFunction([&] { log.push_back("now"); });
  FrameManage::append(now, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"now"}));
  FrameManage::append(a, 5);
  FrameManage::append(a, 5);  // already waiting: nothing changes
  FrameManage::append(b, 2);
  // After 1 + 3 passes only the zero-delay call has been logged, and b was dropped after one of
  // its two passes. The fifth pass runs a once, so the repeated append neither restarted nor
  // doubled it.
  stepFrames(1);
  FrameManage::killOf(b);
  stepFrames(3);
  EXPECT_EQ(log.size(), 1u);
  stepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"now", "a"}));
  EXPECT_FALSE(FrameManage::hasRun());
}

TEST_F(TweenQueuesTest, ADelayedCallThatForgetsAnotherStopsIt) {
  int other = 0;
  rt::Function victim = rt::makeFunction([&] { ++other; });
  rt::Function killer = rt::makeFunction([&] { FrameManage::killOf(victim); });
  FrameManage::append(victim, 1);
  FrameManage::append(killer, 1);  // newest first: runs before the victim's turn in the pass
  stepFrames(2);
  EXPECT_EQ(other, 0);
}

TEST_F(TweenQueuesTest, ShakeLandsOnTheRingAndReturnsToTheFirstStartPoint) {
  std::vector<double> draws = {0.0, 0.5};
  size_t n = 0;
  // Fixed, alternating draws make the landing point repeatable: 10 to the left of the start, x =
  // 100 - 10 = 90, with y unchanged.
  ShakeDisplay::random = [&] { return draws[n++ % draws.size()]; };
  target->setX(100);
  target->setY(50);
  frame::g::event().setFPSEnterFrameIsSuper(false);
  ShakeDisplay::run(target, 24, 400, 10, 10);
  target->setX(300);  // a second run keeps the first start point
  ShakeDisplay::run(target, 24, 400, 10, 10);
  advanceWithFrames(100);
  EXPECT_DOUBLE_EQ(target->x(), 90);
  EXPECT_DOUBLE_EQ(target->y(), 50);
  // After 100 + 500 = 600 the shake is over, and x goes back to 100, not to the 300 it had when
  // run was called again.
  advanceWithFrames(500);
  EXPECT_DOUBLE_EQ(target->x(), 100);
  EXPECT_DOUBLE_EQ(target->y(), 50);
  EXPECT_FALSE(ShakeDisplay::isShaking(target.get()));
}

TEST_F(TweenQueuesTest, ShakeWithUnreachableDistancesFallsBackToTheStartPoint) {
  ShakeDisplay::random = [] { return 0.5; };
  frame::g::event().setFPSEnterFrameIsSuper(false);
  target->setX(10);
  // Distances 50 and 10 leave no point to land on, so x still reads its start value 10 once frames
  // have passed.
  ShakeDisplay::run(target, 24, 400, 50, 10, 0, nullptr, false, false);
  advanceWithFrames(100);
  EXPECT_DOUBLE_EQ(target->x(), 10);
}

TEST_F(TweenQueuesTest, MoveRunSpriteCallsItsHookOnEverySet) {
  auto content = MoveRunSprite::create();
  int calls = 0;
  content->setYRun(rt::makeFunction([&] { ++calls; }));
  // The second call sets the value y already has, so the hook must not depend on a change.
  content->setY(0);
  content->setY(0);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ui
