// The attack and skill motions: their step lists for both sides, the strike point, the fly-through's exit,
// the sweeps' edges, the shakes' variants and lengths, and the motions run on the tween queue at a battle
// speed, ending with one callback (or none while no replay plays).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "frame/bridge/ObjBridge.h"
#include "game/view/game/PlayGamePhysicalAttack.h"
#include "game/view/game/PlayGameSkillAttack.h"
#include "tests/game/view/game/FakeRoundBoard.h"
#include "tests/support/FrameTest.h"
#include "ui/tween/FrameManage.h"
#include "ui/tween/LiteManage.h"

namespace view::game {
namespace {

using testing::FakeRoundBoard;

// A card of a given slot, home and size, standing at its home.
class Card : public testing::FakeCard {
 public:
  Card(uint32_t slot, rt::Point at, double w = 100, double h = 140, double scale = 0.6)
      : FakeCard(slot, at), display_(rt::Sprite::create()), scale_(scale) {
    display_->setX(at.x);
    display_->setY(at.y);
    auto face = display_->addChild(rt::Shape::create());
    face->graphics().beginFill(0x2040C0);
    face->graphics().drawRect(-w / 2, -h / 2, w, h);
    face->graphics().endFill();
  }
  std::shared_ptr<rt::DisplayObject> display() const override { return display_; }
  double pictureScaleX() const override { return scale_; }

 private:
  std::shared_ptr<rt::Sprite> display_;
  double scale_;
};

using Props = MotionProps;

MotionStep step(double seconds, Props props, MotionEase ease = MotionEase::Default, bool back = false,
                double pause = 0) {
  return MotionStep{seconds, pause, std::move(props), ease, back};
}

class CardMotions : public frame::testing::FrameTest {
 protected:
  CardMotions() {
    stage = rt::Stage::create(loop(), 640, 960);
    frame::g::bridge().setSwfRoot(rt::Value(stage));
    ui::LiteManage::setStageFPS(loop().frameRate());
  }
  ~CardMotions() override {
    ui::LiteManage::resetForTesting();
    ui::FrameManage::resetForTesting();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) advanceWithFrames(loop().frameIntervalMs());
  }

  std::shared_ptr<rt::Stage> stage;
  FakeRoundBoard board;
  PlayGamePhysicalAttack physical{board};
  PlayGameSkillAttack skill{board};
  Card own{1, {0, 140}};
  Card enemy{129, {0, -140}};
};

TEST_F(CardMotions, TheStrikePointStandsInFrontOfTheTargetTowardTheCentreLine) {
  struct Case {
    const RoundCard* o;
    const RoundCard* target;
    rt::Point expected;
  } cases[] = {
      {&own, &enemy, {0, std::trunc(-140 + 120 * 1.2)}},  // scales 0.6 + 0.6
      {&enemy, &own, {0, std::trunc(140 - 120 * 1.2)}},
      {&own, nullptr, {0, 140}},
      {nullptr, nullptr, {0, 0}},
  };
  for (const auto& c : cases) {
    const auto p = PlayGamePhysicalAttack::getOtherPoint(c.o, c.target);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
  }
}

TEST_F(CardMotions, TheStrikeIsMirroredForAnEnemyAttacker) {
  const auto s = PlayGamePhysicalAttack::getOtherPoint(&own, &enemy);
  const auto ownPlan = physical.planOrdinary(own, &enemy);
  EXPECT_EQ(ownPlan.start, (Props{{"scaleX", 1}, {"scaleY", 1}}));
  EXPECT_EQ(ownPlan.steps, (MotionSteps{
                               step(0.125, {{"x", s.x}, {"y", s.y}, {"rotation", 25}}, MotionEase::In),
                               step(0.125, {{"rotation", -25}}),
                               step(0.25, {{"x", s.x + 40}, {"y", s.y - 70}, {"rotation", 36}}),
                               step(0.08, {{"x", s.x}, {"y", s.y}, {"rotation", 0}}, MotionEase::Default, true),
                           }));
  const auto e = PlayGamePhysicalAttack::getOtherPoint(&enemy, &own);
  const auto enemyPlan = physical.planOrdinary(enemy, &own);
  EXPECT_EQ(enemyPlan.steps[0].props, (Props{{"x", e.x}, {"y", e.y}, {"rotation", -25}}));
  EXPECT_EQ(enemyPlan.steps[2].props, (Props{{"x", e.x - 40}, {"y", e.y + 70}, {"rotation", -36}}));
}

TEST_F(CardMotions, RecoilsDodgeAndCounterTakeTheSideOfTheirCard) {
  // The recoil goes away from the centre line: down for an own card, up for an enemy.
  EXPECT_EQ(physical.planOrdinarySuffer(own).steps.front().props, (Props{{"y", 175}}));
  EXPECT_EQ(physical.planOrdinarySuffer(enemy).steps.front().props, (Props{{"y", -175}}));
  EXPECT_EQ(physical.planOrdinarySuffer(enemy).steps.back(), step(0.17, {{"y", -140}}, MotionEase::Default, true));
  EXPECT_EQ(physical.planOrdinarySuffer3_1(enemy).steps.front().props, (Props{{"x", 20}, {"y", -160}}));
  EXPECT_EQ(physical.planOrdinarySuffer3_2(own).steps.front().props, (Props{{"x", 30}, {"y", 150}}));
  // The dodge of an enemy card steps to its position + (-55, -55), from where it stands now.
  enemy.display()->setX(10);
  const auto dodge = physical.planDodge(enemy);
  EXPECT_EQ(dodge.steps[0].props, (Props{{"x", -45}, {"y", -195}, {"scaleX", 0.8}, {"scaleY", 0.8}}));
  EXPECT_EQ(dodge.steps[1].pause, 0.3);
  EXPECT_EQ(dodge.steps[1].props, (Props{{"x", 10}, {"y", -140}, {"scaleX", 1}, {"scaleY", 1}}));
  // The counter recoil starts from the strike point it was put at, not from home.
  own.display()->setY(60);
  const auto counter = physical.planCounterSuffer(own);
  EXPECT_EQ(counter.steps.front().props, (Props{{"y", 95}}));
  EXPECT_EQ(counter.steps.back().props, (Props{{"y", 60}}));
}

TEST_F(CardMotions, MotionsReturnTheirNominalLengths) {
  EXPECT_EQ(physical.planOrdinarySuffer(own).lengthMs(), 538);
  EXPECT_EQ(physical.planOrdinarySuffer3_3(own).lengthMs(), 384);
  EXPECT_EQ(physical.planDodge(own).lengthMs(), 512);
  EXPECT_EQ(PlayGameSkillAttack::planOrdinarySuffer(own, 0.1).lengthMs(), 672);
  EXPECT_EQ(PlayGameSkillAttack::planOrdinarySuffer(own, 0.6).lengthMs(), 504);
  EXPECT_EQ(PlayGameSkillAttack::planOrdinaryBuffSuffer(own).lengthMs(), 588);
  EXPECT_EQ(PlayGameSkillAttack::planOrdinary(own).lengthMs(), 920);
}

TEST_F(CardMotions, TheFlyThroughLeavesBeyondTheFarEdgeOnTheLineThroughItsTarget) {
  Card attacker(3, {-180, 380}, 100, 200);
  Card target(130, {180, -190});
  const auto plan = physical.planOrdinary3_1(attacker, &target);
  EXPECT_EQ(plan.steps[3].props, (Props{{"x", 489}, {"y", -680}, {"rotation", 0}}));
  EXPECT_EQ(plan.steps.back(), step(0.001, {}, MotionEase::Default, true));
  EXPECT_EQ(plan.start, (Props{{"scaleX", 1}, {"scaleY", 1}, {"x", -180}, {"y", 380}}));
  // The same column: straight up, or straight down for an enemy.
  Card above(129, {0, -190}, 100, 200);
  const auto up = physical.flyThroughExit(own, &above);
  EXPECT_EQ(up.x, 0);
  EXPECT_EQ(up.y, -std::trunc(480 + own.display()->height()));
  const auto down = physical.flyThroughExit(above, &own);
  EXPECT_EQ(down.x, 0);
  EXPECT_EQ(down.y, 680);
  // Cards on one row give no line across the field: no division by zero, straight on.
  Card beside(2, {180, 140});
  EXPECT_EQ(physical.flyThroughExit(own, &beside).x, 0);
}

TEST_F(CardMotions, TheSweepsCrossTheFieldFromBeyondTheEdges) {
  const double w = own.display()->width(), h = own.display()->height();
  const double ax = std::trunc(320 + w), ay = std::trunc(480 + h);
  // Own card: from beyond the right edge at y 0 to beyond the top-left corner; enemy: the other way.
  const auto ownDiagonal = physical.planOrdinary3_2(own, &enemy);
  EXPECT_EQ(ownDiagonal.start, (Props{{"scaleX", 1}, {"scaleY", 1}, {"x", ax}, {"y", 0}, {"rotation", 45}}));
  EXPECT_EQ(ownDiagonal.steps[0].props, (Props{{"x", -ax}, {"y", -ay}, {"rotation", 0}}));
  const auto enemyDiagonal = physical.planOrdinary3_2(enemy, &own);
  EXPECT_EQ(enemyDiagonal.start[2], (std::pair<std::string, double>{"x", -ax}));
  EXPECT_EQ(enemyDiagonal.steps[0].props, (Props{{"x", ax}, {"y", ay}, {"rotation", 0}}));
  // The row sweep crosses the target's row, left to right from below, right to left from above.
  const auto ownRow = physical.planOrdinary3_3(own, &enemy);
  EXPECT_EQ(ownRow.start, (Props{{"scaleX", 1}, {"scaleY", 1}, {"x", -ax}, {"y", -140}, {"rotation", 90}}));
  EXPECT_EQ(ownRow.steps[0], step(0.17, {{"x", ax}, {"y", -140}, {"rotation", 0}}, MotionEase::In));
  const auto enemyRow = physical.planOrdinary3_3(enemy, &own);
  EXPECT_EQ(enemyRow.start[2], (std::pair<std::string, double>{"x", ax}));
  EXPECT_EQ(enemyRow.steps[0].props[0], (std::pair<std::string, double>{"x", -ax}));
  // Each comes back from its own edge.
  EXPECT_EQ(physical.planOrdinary_3_Back(own).start, (Props{{"rotation", -30}, {"x", 0}, {"y", 480}}));
  EXPECT_EQ(physical.planOrdinary_3_Back(enemy).start, (Props{{"rotation", -30}, {"x", 0}, {"y", -480}}));
}

TEST_F(CardMotions, TheSkillShakePicksItsVariantByTheRandomNumber) {
  struct Case {
    double r;
    std::optional<double> startRotation;
    std::vector<double> rotations;  // of the steps that name one
    int ms;
  } cases[] = {
      {0.1, -14, {0}, 672},
      {0.25, 14, {0}, 672},
      {0.5, std::nullopt, {-20, -16, -12, -8, -6, 0}, 504},
      {0.75, std::nullopt, {20, 16, 12, 8, 6, 0}, 504},
  };
  for (const auto& c : cases) {
    const auto plan = PlayGameSkillAttack::planOrdinarySuffer(own, c.r);
    std::optional<double> start;
    for (const auto& [name, value] : plan.start)
      if (name == "rotation") start = value;
    EXPECT_EQ(start, c.startRotation) << c.r;
    std::vector<double> rotations;
    for (const auto& s : plan.steps)
      for (const auto& [name, value] : s.props)
        if (name == "rotation") rotations.push_back(value);
    EXPECT_EQ(rotations, c.rotations) << c.r;
    EXPECT_EQ(plan.lengthMs(), c.ms) << c.r;
    EXPECT_TRUE(plan.steps.back().callsBack);
  }
  // The bounce: eight lifts, alternately eased out and in.
  const auto bounce = PlayGameSkillAttack::planOrdinarySuffer(own, 0.25);
  std::vector<double> ys;
  for (const auto& s : bounce.steps) ys.push_back(s.props[0].second);
  EXPECT_EQ(ys, (std::vector<double>{124, 140, 128, 140, 132, 140, 136, 140}));
  EXPECT_EQ(bounce.steps[0].easing, MotionEase::Out);
  EXPECT_EQ(bounce.steps[1].easing, MotionEase::In);
}

TEST_F(CardMotions, ARecoilAtSpeedTwoTakesHalfItsTimeAndCallsBackOnce) {
  board.speed = 2;
  ui::LiteManage::setTimeScale(2);
  int calls = 0;
  EXPECT_EQ(physical.ordinarySuffer(enemy, [&] { ++calls; }), 538);
  advanceWithFrames(200);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(enemy.display()->y(), -140);
  // 269 ms of steps, each started on a frame: over by 400 ms, where speed 1 would need 538.
  advanceWithFrames(200);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(enemy.display()->y(), -140);
  advanceWithFrames(500);
  EXPECT_EQ(calls, 1);
}

TEST_F(CardMotions, AStrikeEndsAtTheStrikePointAndAMotionCutShortStillReports) {
  int strikes = 0, backs = 0;
  physical.ordinary(own, &enemy, [&] { ++strikes; });
  advanceWithFrames(300);
  // The return kills the strike before its end: whoever waits on the strike hears of it then, once.
  physical.ordinaryBack(own, [&] {
    EXPECT_EQ(strikes, 1);
    ++backs;
  });
  EXPECT_EQ(strikes, 1);
  advanceWithFrames(400);
  EXPECT_EQ(strikes, 1);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(own.display()->x(), 0);
  EXPECT_EQ(own.display()->y(), 140);
  EXPECT_EQ(own.display()->rotation(), 0);

  physical.ordinary(own, &enemy, [&] { ++strikes; });
  advanceWithFrames(700);
  EXPECT_EQ(strikes, 2);
  const auto s = PlayGamePhysicalAttack::getOtherPoint(&own, &enemy);
  EXPECT_EQ(own.display()->y(), s.y);
  EXPECT_EQ(own.display()->rotation(), 0);
}

TEST_F(CardMotions, ACardThatStrikesAndTakesTheBlowAtOnceEndsBothMotions) {
  // An effect whose striker is its own target waits on both motions of the one card.
  int strikes = 0, recoils = 0;
  physical.ordinary(own, &own, [&] { ++strikes; });
  physical.ordinarySuffer(own, [&] { ++recoils; });
  advanceWithFrames(1000);
  EXPECT_EQ(strikes, 1);
  EXPECT_EQ(recoils, 1);
  EXPECT_EQ(own.display()->x(), 0);
  EXPECT_EQ(own.display()->y(), 140);
}

TEST_F(CardMotions, TheBuffShakeCallsBackAfterFramesCountedByTheSpeed) {
  EXPECT_EQ(PlayGameSkillAttack::buffShakeFrames(1), 15u);
  EXPECT_EQ(PlayGameSkillAttack::buffShakeFrames(2), 7u);
  EXPECT_EQ(PlayGameSkillAttack::buffShakeFrames(3), 5u);
  board.speed = 3;
  int calls = 0;
  EXPECT_EQ(skill.ordinaryBuffSuffer(own, [&] { ++calls; }), 588);
  frames(4);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
  frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(own.display()->x(), 0);
}

TEST_F(CardMotions, NoMotionRunsWhileNoReplayPlays) {
  board.playing = false;
  own.display()->setRotation(7);
  int calls = 0;
  auto count = [&] { ++calls; };
  EXPECT_EQ(physical.ordinarySuffer(own, count), 0);
  EXPECT_EQ(physical.ordinarySuffer3_3(own, count), 0);
  EXPECT_EQ(physical.dodge(own, count), 0);
  EXPECT_EQ(skill.ordinarySuffer(own, count, 0.3), 0);
  EXPECT_EQ(skill.ordinaryBuffSuffer(own, count), 0);
  physical.ordinary(own, &enemy, count);
  physical.ordinary3_1(own, &enemy, count);
  physical.ordinary_3_Back(own, count);
  skill.ordinary(own, count);
  advanceWithFrames(2000);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(own.display()->x(), 0);
  EXPECT_EQ(own.display()->y(), 140);
  EXPECT_EQ(own.display()->rotation(), 7);
  EXPECT_FALSE(ui::LiteManage::hasQueue(rt::TweenTargetKey(own.display())));
}

}  // namespace
}  // namespace view::game
