/*
 * Runs tweens against small targets on a loop whose time the tests set, and checks values at
 * chosen moments along with the order of callbacks. Creating a tween mostly just records it: start
 * values are read, callbacks run and values are written when a frame runs, so tests advance the
 * time, run a frame and then look. From-tweens, the All overwrite mode and kills are the
 * exceptions, acting at once. Durations and delays are in seconds, while the time helpers take
 * milliseconds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

// A tweenable object with a few numeric properties, like a display object.
class Box final : public PropertyAccess {
 public:
  // An unknown name gives no value, which is how the manager learns that the target lacks a
  // property.
  std::optional<double> tweenProperty(std::string_view name) const override {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool setTweenProperty(std::string_view name, double value) override {
    auto it = values.find(std::string(name));
    if (it == values.end()) return false;
    it->second = value;
    ++writes;
    return true;
  }
  // Uses at(), which throws for an unknown name, so a mistyped property fails the test and is not
  // added as 0.
  double operator[](const std::string& name) const { return values.at(name); }

  std::map<std::string, double> values{{"x", 0}, {"y", 0}, {"alpha", 1}, {"visible", 1}};
  int writes = 0;
};

class TweenManagerTest : public testing::LoopTest {
 protected:
  // Moves time by `ms` and runs one frame.
  void at(double ms) {
    // The argument is the time since the test began, and only the difference is added: at(400) and
    // then at(500) advances 100 ms. Times must not go backwards, and time added by calling
    // advance() directly is not counted here.
    advance(ms - elapsedMs_);
    elapsedMs_ = ms;
    loop().runFrame();
  }
  static TweenVars linearTo(std::string name, double value) {
    TweenVars vars;
    vars.set(std::move(name), value);
    vars.ease = Ease::linear();
    return vars;
  }

  TweenManager tweens{loop()};
  std::shared_ptr<Box> box = std::make_shared<Box>();
  std::vector<std::string> events;

 private:
  double elapsedMs_ = 0;
};

TEST_F(TweenManagerTest, ValuesFollowEachFamilyOverTime) {
  struct Case {
    const char* name;
    Ease ease;
    double ratio;  // at half the duration
  };
  const Case cases[] = {
      {"linear", Ease::linear(), 0.5},
      {"quad in", Ease::quadIn(), 0.25},
      {"quad out", Ease::quadOut(), 0.75},
      {"cubic in", Ease::cubicIn(), 0.125},
      {"quart out", Ease::quartOut(), 0.9375},
      {"quint in", Ease::quintIn(), 0.03125},
      {"sine in-out", Ease::sineInOut(), 0.5},
      {"expo out", Ease::expoOut(), 0.96875},
      {"circ in", Ease::circIn(), 0.13397459621556135},
      {"back out", Ease::backOut(), 1.0876975},
      {"elastic out", Ease::elasticOut(), 1.015625},
      {"bounce out", Ease::bounceOut(), 0.765625},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new target for each case, so no tween takes a property over from the case before.
    auto target = std::make_shared<Box>();
    target->values["x"] = 100;
    TweenVars vars = linearTo("x", 300);
    vars.ease = c.ease;
    auto tween = tweens.to(target, 2, std::move(vars));
    advance(1000);
    loop().runFrame();
    // From 100 to 300 the change is 200. Back out overshoots: 100 + 200 * 1.0876975 = 317.5395,
    // beyond the end value.
    EXPECT_NEAR((*target)["x"], 100 + 200 * c.ratio, 1e-9);
    advance(1000);
    loop().runFrame();
    // The end value is hit exactly, whatever the curve did on the way.
    EXPECT_DOUBLE_EQ((*target)["x"], 300);
    EXPECT_FALSE(tween->active());
  }
}

TEST_F(TweenManagerTest, TimeNotFramesDecidesTheValue) {
  auto other = std::make_shared<Box>();
  tweens.to(box, 1, linearTo("x", 100));
  tweens.to(other, 1, linearTo("x", 100));
  advanceWithFrames(600);  // 15 frames at 24 fps
  const double stepped = (*box)["x"];
  // 600 of 1000 ms have passed, so x is 60: the elapsed time sets the value, however many frames
  // it was cut into.
  EXPECT_NEAR(stepped, 60, 1e-9);
  EXPECT_NEAR((*other)["x"], 60, 1e-9);
}

TEST_F(TweenManagerTest, SeveralPropertiesMoveTogether) {
  TweenVars vars = linearTo("x", 100);
  vars.set("y", -50).set("alpha", 0);
  tweens.to(box, 1, std::move(vars));
  at(500);
  EXPECT_DOUBLE_EQ((*box)["x"], 50);
  EXPECT_DOUBLE_EQ((*box)["y"], -25);
  EXPECT_DOUBLE_EQ((*box)["alpha"], 0.5);
}

TEST_F(TweenManagerTest, DelayWaitsAndStartValuesAreReadWhenItEnds) {
  TweenVars vars = linearTo("x", 100);
  vars.delay = 0.5;
  vars.onStart = [&] { events.push_back("start"); };
  tweens.to(box, 1, std::move(vars));
  at(400);
  EXPECT_DOUBLE_EQ((*box)["x"], 0);
  EXPECT_TRUE(events.empty());
  box->values["x"] = 50;  // moved by someone else during the delay
  at(500);
  // The delay ends exactly here. The start callback runs and x stays at the 50 it was moved to; a
  // start value read at creation would pull it back to 0.
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  EXPECT_DOUBLE_EQ((*box)["x"], 50);
  at(1000);
  // Half of the way from 50 to 100.
  EXPECT_DOUBLE_EQ((*box)["x"], 75);
  at(1500);
  EXPECT_DOUBLE_EQ((*box)["x"], 100);
}

TEST_F(TweenManagerTest, FromTweenShowsGivenValuesAtOnceAndReturns) {
  box->values["x"] = 100;
  // For from() the given value is where the tween starts; the 100 the target holds now is where it
  // returns to.
  TweenVars vars = linearTo("x", 0);
  vars.delay = 0.25;
  tweens.from(box, 1, std::move(vars));
  EXPECT_DOUBLE_EQ((*box)["x"], 0) << "shown before any frame";
  at(200);
  EXPECT_DOUBLE_EQ((*box)["x"], 0) << "held during the delay";
  // 250 ms of delay and 500 ms of tween: halfway from 0 to 100.
  at(750);
  EXPECT_DOUBLE_EQ((*box)["x"], 50);
  at(1250);
  EXPECT_DOUBLE_EQ((*box)["x"], 100);
}

TEST_F(TweenManagerTest, NewerTweenTakesOverTheSameProperty) {
  TweenVars first = linearTo("x", 100);
  first.set("y", 100);
  first.onComplete = [&] { events.push_back("first done"); };
  auto a = tweens.to(box, 1, std::move(first));
  at(500);
  TweenVars second = linearTo("x", 0);
  // Made at 500 ms, when x has reached 50, and lasting 500 ms, so both tweens end together at
  // 1000.
  tweens.to(box, 0.5, std::move(second));
  at(750);
  // x now belongs to the second tween (from 50 to 0), y still to the first.
  EXPECT_DOUBLE_EQ((*box)["x"], 25);
  EXPECT_DOUBLE_EQ((*box)["y"], 75);
  EXPECT_FALSE(a->moves("x"));
  at(1000);
  EXPECT_DOUBLE_EQ((*box)["x"], 0);
  EXPECT_DOUBLE_EQ((*box)["y"], 100);
  // Losing x did not end the first tween. It still had y to move, so it completes as usual.
  EXPECT_EQ(events, std::vector<std::string>{"first done"});
}

TEST_F(TweenManagerTest, TweenLeftWithNoPropertiesEndsSilently) {
  TweenVars first = linearTo("x", 100);
  first.onComplete = [&] { events.push_back("first done"); };
  auto a = tweens.to(box, 1, std::move(first));
  at(100);
  tweens.to(box, 1, linearTo("x", -100));
  // The frame lets the second tween start and take x. It was the only property of the first, which
  // then has nothing left to move.
  at(200);
  EXPECT_FALSE(a->active());
  at(2000);
  // The time is well past the first tween's planned end, and its completion callback still has not
  // run.
  EXPECT_TRUE(events.empty());
  EXPECT_DOUBLE_EQ((*box)["x"], -100);
}

TEST_F(TweenManagerTest, OverwriteModes) {
  {
    SCOPED_TRACE("none: both run");
    auto a = tweens.to(box, 1, linearTo("x", 100));
    TweenVars vars = linearTo("x", 100);
    vars.overwrite = TweenOverwrite::None;
    tweens.to(box, 1, std::move(vars));
    // The second tween has to run a frame before the check means anything, as properties are taken
    // over when a tween starts.
    at(100);
    EXPECT_TRUE(a->active());
    EXPECT_TRUE(a->moves("x"));
    // Both blocks use the same box, so the next one must begin with no tween left on it.
    tweens.killAll();
  }
  {
    SCOPED_TRACE("all: others end when it is made, even on other properties and in their delay");
    TweenVars delayed = linearTo("y", 100);
    delayed.delay = 5;
    auto a = tweens.to(box, 1, std::move(delayed));
    TweenVars vars = linearTo("x", 100);
    vars.overwrite = TweenOverwrite::All;
    tweens.to(box, 1, std::move(vars));
    // No frame has run since the tween was made: this mode acts at creation, and on a tween that
    // was to wait another five seconds for its start.
    EXPECT_FALSE(a->active());
    EXPECT_EQ(tweens.activeCount(), 1u);
  }
}

TEST_F(TweenManagerTest, KillByTarget) {
  struct Case {
    const char* name;
    KillMode mode;
    double wantX;
    bool wantComplete;
  };
  const Case cases[] = {
      {"stop where it is", KillMode::Stop, 25, false},
      {"jump to the end", KillMode::JumpToEnd, 100, false},
      {"complete", KillMode::Complete, 100, true},
  };
  // Kept outside the loop because at() expects time since the test began; each case continues
  // where the last one stopped.
  double ms = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = std::make_shared<Box>();
    auto bystander = std::make_shared<Box>();
    bool completed = false;
    TweenVars vars = linearTo("x", 100);
    vars.onComplete = [&] { completed = true; };
    tweens.to(target, 1, std::move(vars));
    tweens.to(bystander, 1, linearTo("x", 100));
    // A quarter of the duration, so x is 25 when the kill comes. Stop leaves it there, the other
    // modes move it to 100, and only Complete also calls onComplete.
    at(ms += 250);
    tweens.killTweensOf(target, c.mode);
    EXPECT_DOUBLE_EQ((*target)["x"], c.wantX);
    EXPECT_EQ(completed, c.wantComplete);
    EXPECT_FALSE(tweens.isTweening(target));
    EXPECT_TRUE(tweens.isTweening(bystander));
    at(ms += 250);
    EXPECT_DOUBLE_EQ((*target)["x"], c.wantX) << "nothing moves it afterwards";
    // Ends the bystander's tween, so the next case starts with none running.
    tweens.killAll();
  }
}

TEST_F(TweenManagerTest, CompletingATweenStillInItsDelay) {
  TweenVars vars = linearTo("x", 100);
  vars.delay = 2;
  vars.onStart = [&] { events.push_back("start"); };
  vars.onComplete = [&] { events.push_back("complete"); };
  tweens.to(box, 1, std::move(vars));
  at(100);
  tweens.killTweensOf(box, KillMode::Complete);
  EXPECT_DOUBLE_EQ((*box)["x"], 100);
  // Completing in the delay goes straight to the end value. The start callback is left out, since
  // the tween never started.
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(TweenManagerTest, KillAllWithCompleteCallsEachInOrder) {
  auto other = std::make_shared<Box>();
  TweenVars a = linearTo("x", 10);
  a.onComplete = [&] { events.push_back("a"); };
  TweenVars b = linearTo("x", 20);
  b.onComplete = [&] { events.push_back("b"); };
  tweens.to(box, 1, std::move(a));
  tweens.to(other, 1, std::move(b));
  // No frame has run yet. The tweens still reach their end values, and their callbacks come in the
  // order the tweens were made.
  tweens.killAll(KillMode::Complete);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
  EXPECT_DOUBLE_EQ((*other)["x"], 20);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, TimeScaleSpeedsUpRunningTweens) {
  tweens.to(box, 1, linearTo("x", 100));
  at(250);
  tweens.setTimeScale(2);
  // 25 from the first 250 ms, then 250 ms counted twice: 25 + 50 = 75.
  at(500);  // 250 ms more at double speed: half a second of tween time
  EXPECT_DOUBLE_EQ((*box)["x"], 75);
  // Zero is a valid scale and freezes tweens: the 4500 ms that follow add nothing, and the last
  // quarter runs after the scale is back at 1.
  tweens.setTimeScale(0);
  at(5000);
  EXPECT_DOUBLE_EQ((*box)["x"], 75);
  tweens.setTimeScale(1);
  at(5250);
  EXPECT_DOUBLE_EQ((*box)["x"], 100);
}

TEST_F(TweenManagerTest, TimeScaleAlsoScalesDelays) {
  // At ten times the speed the 0.3 s delay takes 30 ms and the 0.5 s tween 50 ms. So 29 is still
  // in the delay, 55 is halfway and 80 is the end.
  tweens.setTimeScale(10);
  TweenVars vars = linearTo("x", 100);
  vars.delay = 0.3;
  tweens.to(box, 0.5, std::move(vars));
  at(29);
  EXPECT_DOUBLE_EQ((*box)["x"], 0);
  at(55);
  EXPECT_NEAR((*box)["x"], 50, 1e-9);
  at(80);
  EXPECT_DOUBLE_EQ((*box)["x"], 100);
}

TEST_F(TweenManagerTest, BadTimeScaleIsRefused) {
  CapturedLog log;
  tweens.setTimeScale(-1);
  // A refused value leaves the scale as it was.
  EXPECT_DOUBLE_EQ(tweens.timeScale(), 1);
  EXPECT_TRUE(log.contains("tween: time scale -1 refused"));
}

TEST_F(TweenManagerTest, CallbacksRunInOrderWithTheirArguments) {
  auto args = std::make_shared<std::vector<Value>>();
  TweenVars vars = linearTo("x", 100);
  vars.onStart = [&] { events.push_back("start x=" + std::to_string(static_cast<int>((*box)["x"]))); };
  vars.onUpdate = [&] { events.push_back("update x=" + std::to_string(static_cast<int>((*box)["x"]))); };
  vars.onComplete = TweenCallback(makeFunction([&, args](Args a) {
                                    // The arguments are only valid during the call as far as the
                                    // test relies on them, so they are copied out into `args`.
                                    args->assign(a.begin(), a.end());
                                    events.push_back("complete");
                                  }),
                                  {Value(7), Value("seven")});
  tweens.to(box, 1, std::move(vars));
  at(0);
  at(500);
  at(1000);
  at(1500);
  // The first frame runs start and then an update at the start value. The last runs its update
  // before complete, so a completion handler finds the final value in place. The frame at 1500
  // adds nothing.
  EXPECT_EQ(events,
            (std::vector<std::string>{"start x=0", "update x=0", "update x=50", "update x=100", "complete"}));
  EXPECT_EQ(*args, (std::vector<Value>{Value(7), Value("seven")}));
}

TEST_F(TweenManagerTest, ZeroDurationEndsOnItsFirstFrame) {
  TweenVars vars = linearTo("x", 100);
  vars.onStart = [&] { events.push_back("start"); };
  vars.onComplete = [&] { events.push_back("complete"); };
  tweens.to(box, 0, std::move(vars));
  EXPECT_DOUBLE_EQ((*box)["x"], 0) << "not before the Tweens phase";
  at(1);
  // A zero duration has no intermediate value: start, the final value and complete all come in the
  // one frame.
  EXPECT_DOUBLE_EQ((*box)["x"], 100);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenManagerTest, ThrowingCallbackDoesNotStopOtherTweens) {
  CapturedLog log;
  auto other = std::make_shared<Box>();
  TweenVars bad = linearTo("x", 100);
  bad.onUpdate = [] { throw std::runtime_error("boom"); };
  // Made first, so its callback throws before the other tween has had its turn in the frame.
  tweens.to(box, 1, std::move(bad));
  tweens.to(other, 1, linearTo("x", 100));
  at(500);
  EXPECT_DOUBLE_EQ((*other)["x"], 50);
  // The exception is caught and logged, and does not leave runFrame().
  EXPECT_TRUE(log.contains("boom"));
}

TEST_F(TweenManagerTest, DeadTargetEndsItsTweenSilently) {
  TweenVars vars = linearTo("x", 100);
  vars.onComplete = [&] { events.push_back("complete"); };
  auto tween = tweens.to(box, 1, std::move(vars));
  at(250);
  std::weak_ptr<Box> watch = box;
  // The fixture's pointer is the only owner, so resetting it destroys the target while the tween
  // is at a quarter.
  box.reset();
  EXPECT_TRUE(watch.expired()) << "the tween does not keep its target alive";
  at(500);
  // The next frame finds the target gone and ends the tween, without the completion callback.
  EXPECT_FALSE(tween->active());
  at(2000);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, NewObjectAtADeadOnesAddressIsAnotherTarget) {
  auto first = std::make_shared<Box>();
  TweenTargetKey oldKey(first);
  first.reset();
  auto second = std::make_shared<Box>();
  // The allocator may hand the second object the address of the first. The keys must differ even
  // then, or a kill could reach the wrong tween.
  EXPECT_FALSE(oldKey == TweenTargetKey(second));
  // The type of the pointer does not matter: a key made through the base class names the same
  // object.
  EXPECT_TRUE(TweenTargetKey(second) == TweenTargetKey(std::static_pointer_cast<PropertyAccess>(second)));
}

TEST_F(TweenManagerTest, PauseHoldsATweenWhereItIs) {
  auto tween = tweens.to(box, 1, linearTo("x", 100));
  auto other = std::make_shared<Box>();
  tweens.to(other, 1, linearTo("x", 100));
  at(250);
  tween->pause();
  // Half a second passes while paused. It is not made up later: 250 ms after resume() x is at 50,
  // not at 100.
  at(750);
  EXPECT_DOUBLE_EQ((*box)["x"], 25);
  EXPECT_DOUBLE_EQ((*other)["x"], 75);
  tween->resume();
  at(1000);
  EXPECT_DOUBLE_EQ((*box)["x"], 50);
}

TEST_F(TweenManagerTest, PauseAllStopsTheTweenClock) {
  tweens.to(box, 1, linearTo("x", 100));
  at(250);
  tweens.pauseAll();
  auto late = std::make_shared<Box>();
  // A tween may be made while the clock is paused. It does not start until resumeAll(), and has
  // then run 250 ms at 2250.
  tweens.to(late, 1, linearTo("x", 100));
  at(2000);
  EXPECT_DOUBLE_EQ((*box)["x"], 25);
  EXPECT_DOUBLE_EQ((*late)["x"], 0);
  tweens.resumeAll();
  at(2250);
  EXPECT_DOUBLE_EQ((*box)["x"], 50);
  EXPECT_DOUBLE_EQ((*late)["x"], 25);
}

TEST_F(TweenManagerTest, CompletionMayStartTheNextTweenOfItsTarget) {
  TweenVars first = linearTo("x", 100);
  first.onComplete = [&] {
    events.push_back("first done");
    TweenVars back = linearTo("x", 0);
    back.onComplete = [&] { events.push_back("second done"); };
    // Made inside the frame that ends the first tween. Its time counts from that moment, so x
    // still reads 100 after the frame and 50 half a second later.
    tweens.to(box, 1, std::move(back));
  };
  tweens.to(box, 1, std::move(first));
  at(1000);
  EXPECT_DOUBLE_EQ((*box)["x"], 100);
  at(1500);
  EXPECT_DOUBLE_EQ((*box)["x"], 50);
  at(2000);
  EXPECT_EQ(events, (std::vector<std::string>{"first done", "second done"}));
}

TEST_F(TweenManagerTest, CallbackMayKillItsOwnTarget) {
  TweenVars vars = linearTo("x", 100);
  vars.onUpdate = [&] {
    // At 500 ms x is 50 and the kill comes from inside the tween's own update. The frame is still
    // busy with that tween and must notice that it has ended, or complete would be called twice.
    if ((*box)["x"] >= 50) tweens.killTweensOf(box, KillMode::Complete);
  };
  vars.onComplete = [&] { events.push_back("complete"); };
  tweens.to(box, 1, std::move(vars));
  at(500);
  EXPECT_DOUBLE_EQ((*box)["x"], 100);
  EXPECT_EQ(events, std::vector<std::string>{"complete"}) << "called once, not again by the frame";
  at(1500);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenManagerTest, AnEndedTweenIsMadeAnewOnlyWhenNobodyHoldsIt) {
  auto token = std::make_shared<int>(0);
  TweenVars heldVars = linearTo("x", 100);
  heldVars.onComplete = [token] {};
  auto held = tweens.to(box, 1, std::move(heldVars));
  TweenVars freeVars = linearTo("y", 100);
  freeVars.onComplete = [token] {};
  // Kept only to compare addresses later; it must not be dereferenced once the handle below is
  // gone.
  const Tween* free = nullptr;
  {
    auto handle = tweens.to(box, 1, std::move(freeVars));
    free = handle.get();
    // Paused before the kill so that a flag left behind in reused storage would show in the checks
    // on the next tween.
    handle->pause();
    handle->kill();
  }
  at(1000);
  // The one remaining reference is the test's own. One tween had run to its end and the other was
  // killed, and both gave up the callbacks that held a copy.
  EXPECT_EQ(token.use_count(), 1) << "an ended tween lets go of its callbacks";
  EXPECT_FALSE(held->active());

  // The next tween takes the storage of the one nobody held, and starts clean: not paused, not started,
  // moving only what it was given.
  auto other = std::make_shared<Box>();
  // A value the next tween is not told to move. If the old tween's "y" were still in the storage,
  // the 7 would change.
  other->values["y"] = 7;
  TweenVars next = linearTo("x", 50);
  next.onComplete = [&] { events.push_back("next done"); };
  auto again = tweens.to(other, 1, std::move(next));
  EXPECT_EQ(again.get(), free);
  EXPECT_NE(again.get(), held.get());
  EXPECT_FALSE(again->paused());
  EXPECT_FALSE(again->moves("y"));
  at(1500);
  EXPECT_DOUBLE_EQ((*other)["x"], 25);
  EXPECT_DOUBLE_EQ((*other)["y"], 7);
  at(2000);
  EXPECT_EQ(events, std::vector<std::string>{"next done"});
  EXPECT_FALSE(held->active()) << "a held tween is never taken for another";
}

TEST_F(TweenManagerTest, PlainFunctionTargets) {
  double level = 5;
  // The key is made from the variable's address, so a second key from the same address finds the
  // tween again. The functions capture `level` by reference, so it has to outlive the tween.
  auto target = TweenTarget::functions(TweenTargetKey(&level),
                                       PropertyFunctions().add(
                                           "level", [&] { return level; }, [&](double v) { level = v; }));
  tweens.to(target, 1, linearTo("level", 15));
  at(500);
  EXPECT_DOUBLE_EQ(level, 10);
  tweens.killTweensOf(TweenTargetKey(&level), KillMode::JumpToEnd);
  EXPECT_DOUBLE_EQ(level, 15);
}

TEST_F(TweenManagerTest, AdapterTargetsAreHeldWeakly) {
  struct Gauge {
    double fill = 0;
  };
  auto gauge = std::make_shared<Gauge>();
  // The two functions adapt a type that knows nothing of tweens. For an unknown name they answer
  // with no value and with false, as a target with properties of its own does.
  auto target = TweenTarget::through<Gauge>(
      gauge,
      [](Gauge& g, std::string_view name) -> std::optional<double> {
        if (name == "fill") return g.fill;
        return std::nullopt;
      },
      [](Gauge& g, std::string_view name, double v) {
        if (name != "fill") return false;
        g.fill = v;
        return true;
      });
  tweens.to(target, 1, linearTo("fill", 1));
  at(250);
  EXPECT_DOUBLE_EQ(gauge->fill, 0.25);
  // The tween is found by the object, without the adapter.
  EXPECT_TRUE(tweens.isTweening(gauge));
  gauge.reset();
  at(500);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, MissingPropertyIsSkippedWithALogLine) {
  CapturedLog log;
  TweenVars vars = linearTo("x", 100);
  // Box has no such property. It is dropped with a log line while x is tweened as usual.
  vars.set("rotation", 90);
  tweens.to(box, 1, std::move(vars));
  at(500);
  EXPECT_DOUBLE_EQ((*box)["x"], 50);
  EXPECT_TRUE(log.contains("tween: the target has no numeric property \"rotation\""));
}

TEST_F(TweenManagerTest, VisibilityFollowsAlpha) {
  box->values["alpha"] = 0;
  box->values["visible"] = 0;
  TweenVars in = linearTo("alpha", 1);
  in.visibilityFollowsAlpha = true;
  tweens.to(box, 1, std::move(in));
  at(0);
  // Alpha is still 0 on the first frame, so the box stays hidden; at 100 ms it is 0.1 and the box
  // shows.
  EXPECT_DOUBLE_EQ((*box)["visible"], 0);
  at(100);
  EXPECT_DOUBLE_EQ((*box)["visible"], 1);
  TweenVars out = linearTo("alpha", 0);
  out.visibilityFollowsAlpha = true;
  // Made at 100 ms and half a second long, so it ends at 600. It takes alpha over from the tween
  // still fading in.
  tweens.to(box, 0.5, std::move(out));
  at(600);
  EXPECT_DOUBLE_EQ((*box)["alpha"], 0);
  EXPECT_DOUBLE_EQ((*box)["visible"], 0);
}

TEST_F(TweenManagerTest, VarsFromAPropertyObject) {
  auto params = Array::create({Value("done"), Value(3)});
  std::vector<Value> got;
  auto object = Object::create({
      {"x", Value(100)},
      {"autoAlpha", Value(0)},
      {"delay", Value(0.5)},
      {"name", Value("ignored")},
      {"onComplete", Value(makeFunction([&](Args a) { got.assign(a.begin(), a.end()); }))},
      {"onCompleteParams", Value(params)},
      {"ease", Value(makeFunction([](double t, double b, double c, double d) { return b + c * t / d; }))},
  });
  TweenVars vars = TweenVars::fromObject(*object);
  // The two are x and autoAlpha; the latter becomes alpha together with the visibility flag. The
  // text under "name" is dropped, and the delay, the callback with its parameters and the ease are
  // settings, not properties.
  ASSERT_EQ(vars.properties.size(), 2u);
  EXPECT_TRUE(vars.visibilityFollowsAlpha);
  EXPECT_DOUBLE_EQ(vars.delay, 0.5);
  tweens.to(box, 1, std::move(vars));
  at(1000);
  // 500 ms of delay and half of the default-length second that was given to to(): x is halfway to
  // 100.
  EXPECT_DOUBLE_EQ((*box)["x"], 50) << "the object's own ease, linear";
  at(1500);
  EXPECT_DOUBLE_EQ((*box)["visible"], 0);
  EXPECT_EQ(got, (std::vector<Value>{Value("done"), Value(3)}));
}

TEST_F(TweenManagerTest, DelayedCallFollowsTweenTime) {
  int calls = 0;
  int key = 0;
  // At double speed one second of tween time takes 500 ms, so at 400 only 0.8 s have passed.
  tweens.setTimeScale(2);
  tweens.delayedCall(1, [&] { ++calls; });
  tweens.delayedCall(
      1, [&] { calls += 100; }, TweenTargetKey(&key));
  // A delayed call can be cancelled through its key, like a tween. It adds 100, so if it ran it
  // could not be mistaken for the other call.
  tweens.killTweensOf(TweenTargetKey(&key));
  at(400);
  EXPECT_EQ(calls, 0);
  at(500);
  EXPECT_EQ(calls, 1);
  at(2000);
  EXPECT_EQ(calls, 1);
}

// The accessors of a display object, without the display list.
class FakeSprite {
 public:
  // The class does not derive from PropertyAccess: a tween reaches its properties through these
  // getter and setter pairs, visible() being a bool where Box uses a number.
  double x() const { return x_; }
  void setX(double v) { x_ = v; }
  double y() const { return y_; }
  void setY(double v) { y_ = v; }
  double alpha() const { return alpha_; }
  void setAlpha(double v) { alpha_ = v; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  double rotation() const { return rotation_; }
  void setRotation(double v) { rotation_ = v; }

 private:
  double x_ = 0, y_ = 0, alpha_ = 1, rotation_ = 0;
  bool visible_ = true;
};

TEST_F(TweenManagerTest, DisplayObjectsAreTweenedThroughTheirAccessors) {
  auto sprite = std::make_shared<FakeSprite>();
  TweenVars vars = linearTo("rotation", 90);
  vars.set("alpha", 0).set("x", 10);
  vars.visibilityFollowsAlpha = true;
  tweens.to(sprite, 1, std::move(vars));
  at(500);
  EXPECT_DOUBLE_EQ(sprite->rotation(), 45);
  EXPECT_DOUBLE_EQ(sprite->x(), 5);
  EXPECT_TRUE(sprite->visible());
  // Comes at alpha 0.5, with the sprite still visible. The jump writes alpha 0 and applies the
  // visibility rule as well, so the sprite ends hidden.
  tweens.killTweensOf(sprite, KillMode::JumpToEnd);
  EXPECT_DOUBLE_EQ(sprite->alpha(), 0);
  EXPECT_FALSE(sprite->visible());
}

}  // namespace
}  // namespace rt
