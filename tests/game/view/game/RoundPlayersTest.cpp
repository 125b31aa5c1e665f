/*
 * Plays hand-built combat rounds through the battle replay's players and checks what reaches the
 * screen: motions, numbers, sounds, bars and callbacks. The helpers action() and round() build the
 * packets, a test hands them to a hit, an action, a buff or a whole-round player, and
 * FakeRoundBoard records what that player asks for. Replay time moves when a test calls
 * advanceWithFrames or stepFrames, so a check made before such a call covers what happened
 * synchronously. Effects, numbers and drawn bars are pooled or shared class-wide, so exact counts
 * depend on a fresh start. The later tests check the bar, the flight angle and the number text
 * without a replay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/view/game/AttackMISS.h"
#include "game/view/game/AttackNumber.h"
#include "game/view/game/CardBlood.h"
#include "game/view/game/PlayEffect.h"
#include "game/view/game/PlayGameBuff.h"
#include "game/view/game/PlayGameDeath.h"
#include "game/view/game/PlayGameEffectLocus.h"
#include "game/view/game/PlayGameGound.h"
#include "game/view/game/WavePieces.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "lib/time/TimeLine.h"
#include "tests/game/view/game/FakeRoundBoard.h"
#include "tests/support/FrameTest.h"

namespace view::game {
namespace {

using ::game::net::Stru_ACTION_PROPERTY_CHG;
using ::game::net::Stru_ACTION_TARGET_STATUS;
using ::game::net::Stru_COMBAT_ACTION;
using ::game::net::Stru_COMBAT_ROUND;
using testing::FakeRoundBoard;

// Builds one action packet: a list of target slots, with an ordered list of property changes under
// each. The order matters, because a kMarker entry opens a hit and the entries after it belong to
// that hit until the next marker.
std::shared_ptr<Stru_COMBAT_ACTION> action(uint32_t type, uint32_t pos, uint32_t skill,
                                           std::vector<std::pair<uint32_t, std::vector<PropertyChange>>> targets) {
  auto a = std::make_shared<Stru_COMBAT_ACTION>();
  a->miActionType = type;
  a->miActionPos = pos;
  a->miSkillID = skill;
  for (auto& [slot, list] : targets) {
    auto t = std::make_shared<Stru_ACTION_TARGET_STATUS>();
    t->miTargetPos = slot;
    for (auto& c : list) {
      auto p = std::make_shared<Stru_ACTION_PROPERTY_CHG>();
      p->miChgPropertyType = c.kind;
      p->miTargetValue = c.value;
      t->moChgPropertyList->push_back(p);
    }
    a->moTargets->push_back(t);
  }
  return a;
}

// The actions are shared with the caller and not copied, so one action can stand in several
// rounds, as the wave test does with its first action.
std::shared_ptr<Stru_COMBAT_ROUND> round(std::vector<std::shared_ptr<Stru_COMBAT_ACTION>> actions) {
  auto r = std::make_shared<Stru_COMBAT_ROUND>();
  for (auto& a : actions) r->moActions->push_back(a);
  return r;
}

// Gives each test a stage as movie root, normal speed and a board whose effect rows have known
// timings. Tests change single rows afterwards and leave the rest as set here.
class RoundPlayers : public frame::testing::FrameTest {
 protected:
  RoundPlayers() {
    // Movies take their rates from the stage the root stands on.
    stage = rt::Stage::create(loop(), 640, 960);
    frame::g::bridge().setSwfRoot(rt::Value(stage));
    lib::TimeLine::globalSpeed = 1;
    // The timings the tests count on: the attacker moves at 0 ms, and the number and the target's
    // motion both come at 300 ms. That is why so many tests advance 400 ms to get past one hit at
    // normal speed.
    EffectRow plain;
    plain.id = 11;
    plain.attackMoveType = 2;
    plain.attackMoveTime = 0;
    plain.showNumber = 300;
    plain.enemyMoveTime = 300;
    board.rows[11] = plain;
    // These rows copy row 11 except for the id, so a hit that resolves to one of them runs on the
    // same timings unless its test overwrites the row.
    for (uint32_t id : {10u, 13u, 8u, 7u, 2u, 3u}) {
      EffectRow r = plain;
      r.id = id;
      board.rows[id] = r;
    }
  }
  // globalSpeed is static and outlives the fixture; a speed of 2 left behind would halve the waits
  // of whatever test runs next.
  ~RoundPlayers() override { lib::TimeLine::globalSpeed = 1; }

  // Declared before the board, so it is destroyed after it.
  std::shared_ptr<rt::Stage> stage;
  FakeRoundBoard board;
};

TEST_F(RoundPlayers, NumbersShowBeforeATargetMotionAtTheSameOffsetAndAtSpeedTwoComeTwiceAsFast) {
  // Both the board's speed and the timeline's go to 2. The 300 ms steps of row 11 then fall due
  // after 150 ms of real time, between the two advances of 100 ms below.
  board.speed = 2;
  lib::TimeLine::globalSpeed = 2;
  auto a = action(0, 0, 500, {{128, {{kMarker, 0}, {kHp, -120}, {kRage, 20}}}});
  auto hit = PlayEffect::getThis(board, a, &board.at(0), &board.at(128), 0);
  // The last argument is the index of the last change that belongs to the hit, inclusive: three
  // changes give 0 to 2. The other direct calls of setInfo follow the same count.
  hit->e = board.effectDisplay(11);
  hit->setInfo(0, 0, 2);
  bool done = false;
  hit->complete = [&] { done = true; };
  hit->run();
  EXPECT_EQ(PlayEffect::playNum(), 1);
  advanceWithFrames(100);  // 200 ms of replay time: only the strike
  ASSERT_EQ(board.motions.size(), 1u);
  EXPECT_EQ(board.motions[0].first, Motion::Strike);
  EXPECT_TRUE(board.shown.empty());
  advanceWithFrames(100);
  ASSERT_EQ(board.shown.size(), 1u);
  EXPECT_EQ(board.shown[0], "-120 flyNumber1");
  ASSERT_GE(board.motions.size(), 2u);
  EXPECT_EQ(board.motions[1].first, Motion::Hurt);
  EXPECT_EQ(board.motions[2].first, Motion::WalkBack);
  EXPECT_TRUE(done);
  // The bar changed with the number; nothing is pending, so the effect went back to the pool.
  EXPECT_EQ(board.at(128).blood().hp(), 880);
  EXPECT_EQ(board.at(128).blood().rage(), 20);
  EXPECT_EQ(PlayEffect::playNum(), 0);
  EXPECT_EQ(PlayEffect::idleCount(), 1u);
}

// Separates two ends of an effect: complete tells the caller it may go on, while the return to the
// pool waits for the last timed step. Recycling at complete would let another hit take the object
// while its number is still to come.
TEST_F(RoundPlayers, AnEffectWithoutMotionsCompletesAtOnceButIsRecycledOnlyAfterItsSteps) {
  EffectRow still;
  still.id = 11;
  // Type 0 has neither an attacker's nor a target's motion to wait for, so complete fires inside
  // run(), before any time passes.
  still.attackMoveType = 0;
  still.showNumber = 200;
  board.rows[11] = still;
  auto a = action(0, 0, 500, {{128, {{kMarker, 0}, {kHp, -5}, {kBuffAdd, 12}, {kDrop, 3}, {kDrop, 5}}}});
  auto hit = PlayEffect::getThis(board, a, &board.at(0), &board.at(128), 0);
  hit->e = board.effectDisplay(11);
  hit->isMY = true;
  hit->setInfo(0, 0, 4);
  bool done = false;
  hit->complete = [&] { done = true; };
  hit->run();
  EXPECT_TRUE(done);
  // Buff and drop changes are applied within run() too; only the number waits for showNumber, here
  // 200 ms.
  EXPECT_EQ(board.at(128).calls, std::vector<std::string>{"addBuff 12"});
  ASSERT_EQ(board.drops.size(), 1u);  // only the first drop
  EXPECT_EQ(board.drops[0], DropKind::Other);
  EXPECT_EQ(PlayEffect::playNum(), 1);  // the numbers step is still pending
  advanceWithFrames(250);
  EXPECT_EQ(board.shown.size(), 1u);
  EXPECT_EQ(PlayEffect::playNum(), 0);
}

// All 40 effects are out at once, so none can be reused while taking them. clearAll() takes them
// back, keeps 30 idle and lets the other 10 go. The cards and the action may be null as long as
// the effect is not run.
TEST_F(RoundPlayers, ThePoolKeepsAtMostThirtyIdleEffects) {
  std::vector<std::shared_ptr<PlayEffect>> taken;
  for (int i = 0; i < 40; ++i) taken.push_back(PlayEffect::getThis(board, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(PlayEffect::playNum(), 40);
  PlayEffect::clearAll();
  EXPECT_EQ(PlayEffect::playNum(), 0);
  EXPECT_TRUE(PlayEffect::playList().empty());
  EXPECT_EQ(PlayEffect::idleCount(), 30u);
}

TEST_F(RoundPlayers, StoppingTheReplayCallsNoCallbackOfARunningEffect) {
  // With holdMotions the board stores the motions' end calls in held instead of making them, so
  // the test decides when they arrive.
  board.holdMotions = true;
  auto a = action(0, 0, 500, {{128, {{kMarker, 0}, {kHp, -1}}}});
  auto hit = PlayEffect::getThis(board, a, &board.at(0), &board.at(128), 0);
  hit->e = board.effectDisplay(11);
  hit->setInfo(0, 0, 1);
  bool done = false;
  hit->complete = [&] { done = true; };
  hit->run();
  advanceWithFrames(50);
  // The order is the point: the replay stops first, then the held end calls arrive late, then the
  // effects are cleared. The 500 ms afterwards would cover the number and hurt steps at 300 ms, so
  // a timer that survived would show up here.
  board.playing = false;
  for (auto& f : board.held) f();
  PlayEffect::clearAll();
  advanceWithFrames(500);
  EXPECT_FALSE(done);
  EXPECT_EQ(PlayEffect::playNum(), 0);
}

// The two ticks of slot 0 are separated by one of slot 128 in the packet. They are still gathered
// per card and run side by side, and the attack of slot 1 starts when both cards have reported.
TEST_F(RoundPlayers, BuffTicksBatchPerCardAndTheAttackFollowsBothPlayers) {
  auto interpreter = std::make_shared<PlayGameGound>(board);
  interpreter->setItem(round({action(4, 0, 0, {{0, {{kRage, 20}}}}), action(4, 128, 0, {{128, {{kHp, -30}}}}),
                              action(4, 0, 0, {{0, {{kMaxHp, 500}}}}),
                              action(0, 1, 500, {{129, {{kMarker, 0}, {kHp, -10}}}})}));
  bool over = false;
  interpreter->actionsRunOver = [&] { over = true; };
  interpreter->runAction();
  // No time has passed since runAction(), so the ticks took effect synchronously: rage 0 + 20,
  // maximum HP 1000 + 500, and slot 128 at 1000 - 30 = 970.
  EXPECT_EQ(board.at(0).blood().rage(), 20);
  EXPECT_EQ(board.at(0).blood().maxHp(), 1500);
  ASSERT_FALSE(board.motions.empty());
  EXPECT_EQ(board.motions[0].first, Motion::BuffHurt);
  EXPECT_EQ(board.at(128).blood().hp(), 970);
  advanceWithFrames(400);
  EXPECT_TRUE(over);
  EXPECT_EQ(board.at(129).blood().hp(), 990);
}

// Malformed actions must neither stop the round nor reach the board. Each is passed over, and the
// two valid entries at the end of the list prove that the interpreter got there.
TEST_F(RoundPlayers, AHostileRoundIsSkippedActionByActionWithALogLineEach) {
  expectErrorLine("替补入场跳过");
  expectErrorLine("动作类型未知:9");
  expectErrorLine("动作位置不在场上");
  expectErrorLine("目标位置不在场上");
  std::vector<std::shared_ptr<Stru_COMBAT_ACTION>> actions{
      action(0, 200, 500, {{128, {{kMarker, 0}, {kHp, -1}}}}),  // acting slot off the stage
      action(0, 0, 500, {{250, {{kMarker, 0}, {kHp, -1}}}}),    // target off the stage
      action(0, 0, 500, {}),                                    // no targets
      action(5, 3, 0, {{110, {}}}),                             // an enemy source below 128
      action(5, 3, 0, {{140, {}}}),                             // above 133
      action(5, 3, 0, {}),                                      // no source
      action(5, 200, 0, {{6, {}}}),                             // the entered slot is off the stage
      action(9, 0, 0, {}),
      action(4, 7, 0, {{7, {{kHp, -1}}}}),  // a tick of a bench slot adds nothing
  };
  // Two hundred actions with a marker but no change behind it. They put a long stretch between the
  // bad actions and the valid entries, and the round has to walk through it to its end.
  for (int i = 0; i < 200; ++i) actions.push_back(action(0, 0, 500, {{128, {{kMarker, 0}}}}));
  // The two valid entries, one per side: slot 3 is filled from 6, and slot 131 from 133, the
  // highest enemy source accepted.
  actions.push_back(action(5, 3, 0, {{6, {}}}));
  actions.push_back(action(5, 131, 0, {{133, {}}}));
  auto interpreter = std::make_shared<PlayGameGound>(board);
  interpreter->setItem(round(actions));
  bool buffs = false, over = false;
  interpreter->buffRunOver = [&] { buffs = true; };
  interpreter->actionsRunOver = [&] { over = true; };
  // buffRunOver comes from within runBuff() here, without any time advanced, and runAction() is
  // called after it.
  interpreter->runBuff();
  EXPECT_TRUE(buffs);
  interpreter->runAction();
  // The bound turns a round that never ends into a failed check instead of an endless loop: at
  // most 300 steps of 400 ms.
  for (int i = 0; i < 300 && !over; ++i) advanceWithFrames(400);
  EXPECT_TRUE(over);
  ASSERT_EQ(board.entered.size(), 2u);
  // Each pair holds the slot that was entered and the id of the card that took it, in the order of
  // the actions.
  EXPECT_EQ(board.entered[0], (std::pair<uint32_t, uint32_t>{3, 2002}));
  EXPECT_EQ(board.entered[1], (std::pair<uint32_t, uint32_t>{131, 3003}));
}

// The three targets form three chains of one hit each. The attacker must still strike once, since
// three hits each moving the same card would play its motion three times.
TEST_F(RoundPlayers, AnAoeStartsEveryFirstHitTogetherWithOneAttackerMotion) {
  board.holdMotions = true;
  auto a = action(0, 0, 2, {{128, {{kMarker, 2}, {kHp, -1}}}, {129, {{kMarker, 2}, {kHp, -2}}}, {130, {{kMarker, 2}, {kHp, -3}}}});
  // The last argument reaches each hit as its aoeR, which the loop below reads back.
  auto player = std::make_shared<PlayGameItemAction>(board, a, 0, 0.5);
  ASSERT_EQ(player->targetList().size(), 3u);
  for (auto& chain : player->targetList()) {
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0]->aoeR(), 0.5);
  }
  bool done = false;
  player->complete = [&] { done = true; };
  player->run();
  advanceWithFrames(400);
  int strikes = 0, hurts = 0;
  for (auto& [motion, slot] : board.motions) {
    // A comparison adds 1 when true, so these are plain counts.
    strikes += motion == Motion::Strike;
    hurts += motion == Motion::Hurt;
  }
  EXPECT_EQ(strikes, 1);
  EXPECT_EQ(hurts, 3);
  // The held calls are moved out before they are made, because a call may start another motion and
  // push into board.held; growing the vector during the loop would invalidate its iterators. The
  // outer loop runs until no motion is left waiting.
  while (!board.held.empty()) {
    auto held = std::move(board.held);
    board.held.clear();
    for (auto& f : held) f();
  }
  EXPECT_TRUE(done);
}

// What a wave names is readied before it plays: each movie and sound of the hits' rows once, in the order the
// rounds first name them; the hits then find every movie held and read none from the pack.
TEST_F(RoundPlayers, TheMoviesAndSoundsAWaveNamesAreReadiedOnceAndItsHitsReadNoMovie) {
  EffectRow row = board.rows[2];
  row.attackSkillId = 201;
  row.attackSound = "swing";
  row.enemySkillId = 300;
  row.enemySound = "0";  // no sound
  board.rows[2] = row;
  row = board.rows[3];
  row.locusId = 202;
  row.enemySkillId = 300;  // named again
  row.enemySound = "thud";
  board.rows[3] = row;
  auto first = action(0, 0, 2, {{128, {{kMarker, 2}, {kHp, -1}}}});
  auto second = action(0, 1, 3, {{129, {{kMarker, 3}, {kHp, -2}}}});
  // The first round names row 2 (movies 201 and 300, sound "swing"). The null round is skipped.
  // The third names row 3 first, which adds 202 and "thud" but not 300, since that is listed
  // already; its repeat of the first action adds nothing.
  const WavePieces pieces = wavePieces({round({first}), nullptr, round({second, first})}, board);
  EXPECT_EQ(pieces.movies, (std::vector<uint32_t>{201, 300, 202}));
  EXPECT_EQ(pieces.sounds, (std::vector<std::string>{"swing", "thud"}));

  for (uint32_t id : pieces.movies) EXPECT_TRUE(board.effect().prepare(id));
  // An id without a row gives false and costs no read, so the count stays at the three movies
  // prepared. No error line is expected, unlike for playEffect with the same id.
  EXPECT_FALSE(board.effect().prepare(999));  // no row
  const size_t read = board.movieNames.size();
  EXPECT_EQ(read, 3u);
  for (const auto& a : {first, second}) {
    auto player = std::make_shared<PlayGameItemAction>(board, a, 0, 0.5);
    player->run();
    advanceWithFrames(1000);
  }
  // Both actions have played four movies between them, 300 twice, and the count of reads has not
  // moved. The sounds appear once per hit that plays them.
  EXPECT_EQ(board.movieNames.size(), read);
  EXPECT_EQ(board.sounds, (std::vector<std::string>{"swing", "thud"}));
  // A stopped replay lets them go: the next one reads afresh.
  board.effect().stopAll();
  board.effect().playEffect(201, {0, 0}, 1);
  EXPECT_EQ(board.movieNames.size(), read + 1);
}

// A marker that makes no sense in a buff is logged and dropped alone; the changes behind it still
// apply. With no HP change there is nothing to animate, so the callback comes within run().
TEST_F(RoundPlayers, ABuffMarkerNineIsLoggedAndSkipped) {
  expectErrorLine("BUFF中不会出现反击吸血!");
  auto player = std::make_shared<PlayGameItemBuff>(board, board.at(0));
  player->pushAttack(action(3, 0, 0, {{0, {{kMarker, 9}, {kBuffAdd, 12}, {kRage, 20}}}}));
  bool done = false;
  player->run([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(board.at(0).calls, std::vector<std::string>{"addBuff 12"});
  EXPECT_EQ(board.at(0).blood().rage(), 20);
}

// The number and the bar change at once, 900 + 50 = 950, while the report waits for the pulse. Its
// length is 12 frames divided by the speed: 6 at speed 2, 4 at speed 3.
TEST_F(RoundPlayers, AHealTickPulsesAndReportsAfterTwelveFramesOverTheSpeed) {
  board.speed = 2;
  auto player = std::make_shared<PlayGameItemBuff>(board, board.at(0));
  board.at(0).blood().setHp(900);
  player->pushAttack(action(3, 0, 0, {{0, {{kHp, 50}}}}));
  bool done = false;
  player->run([&] { done = true; });
  EXPECT_EQ(board.shown, std::vector<std::string>{"+50 flyNumber2"});
  EXPECT_EQ(board.at(0).blood().hp(), 950);
  EXPECT_EQ(PlayGameBuff::doneFrames(2), 6u);
  EXPECT_EQ(PlayGameBuff::doneFrames(3), 4u);
  // Five frames are fewer than the six of speed 2, seven are more. Stepping past the limit leaves
  // open whether the report comes on the sixth frame or the one after.
  stepFrames(5);
  EXPECT_FALSE(done);
  stepFrames(2);
  EXPECT_TRUE(done);
}

TEST_F(RoundPlayers, ThreeNumbersOfOneHitShowFiftyMsApartAtSpeedTwoAndTheBarStepsWithThem) {
  board.speed = 2;
  auto& target = board.at(128);
  // Delays of 0, 100 and 200 ms of replay time become 0, 50 and 100 ms at speed 2. Each number
  // lowers the bar when it appears and not when it is added: 900 at once, 800 by 60 ms, 700 by 110
  // ms.
  for (int i = 0; i < 3; ++i)
    AttackNumber::addNumber(board, -100, false, AttackNumber::startPoint(target), AttackNumber::cardCenter(target),
                            &target, i * 100);
  EXPECT_EQ(target.blood().hp(), 900);
  advanceWithFrames(60);
  EXPECT_EQ(target.blood().hp(), 800);
  advanceWithFrames(50);
  EXPECT_EQ(target.blood().hp(), 700);
  // Numbers count as live until their flight ends; then they leave the layer's count and wait in
  // the pool, all three of them.
  EXPECT_EQ(AttackNumber::liveCount(), 3u);
  advanceWithFrames(2000);
  EXPECT_EQ(AttackNumber::liveCount(), 0u);
  EXPECT_EQ(AttackNumber::idleCount(), 3u);
}

// Without the flight the number is placed straight at the end point (40, 50), not at the start (0,
// 0), and is taken off again after its time.
TEST_F(RoundPlayers, InSimpleDisplayANumberRestsAtItsEndPoint) {
  board.simple = true;
  auto& target = board.at(0);
  AttackNumber::addNumber(board, -30, true, {0, 0}, {40, 50}, &target);
  EXPECT_EQ(board.shown, std::vector<std::string>{"-30 flyNumber3"});
  ASSERT_EQ(board.numberLayer()->numChildren(), 1);
  EXPECT_EQ(board.numberLayer()->getChildAt(0)->x(), 40);
  EXPECT_EQ(board.numberLayer()->getChildAt(0)->y(), 50);
  advanceWithFrames(1100);
  EXPECT_EQ(board.numberLayer()->numChildren(), 0);
}

TEST_F(RoundPlayers, EffectMoviesFollowTheSpeedRoundedDown) {
  stage->setFrameRate(60);  // so that 24 frames a second is a rate of its own
  board.movie(300, 12.5);
  board.speed = 2;
  auto item = board.effect().playEffect(300, {0, 0}, 1, false);
  ASSERT_TRUE(item);
  // A movie starts at its exact rate times the speed, 12.5 * 2 = 25. A reset drops the fraction
  // first: 12 * 2 = 24, then 12 * 3 = 36.
  EXPECT_EQ(item->m->FPS(), 25);
  board.effect().reSetAllFPS();
  EXPECT_EQ(item->m->FPS(), 24);  // the whole-number rate from then on
  board.speed = 3;
  board.effect().reSetAllFPS();
  EXPECT_EQ(item->m->FPS(), 36);
  EXPECT_TRUE(board.effect().hasLib1Play());
  auto locus = board.effect().playLocus(301, {0, 300}, {300, 0});
  ASSERT_TRUE(locus);
  // From (0, 300) to (300, 0) the flight goes up and to the right, halfway between straight up (0)
  // and right (90).
  EXPECT_EQ(locus->container->rotation(), 45);
  auto buff = board.effect().playBuff(301, *std::static_pointer_cast<rt::DisplayObjectContainer>(board.at(0).display()));
  ASSERT_TRUE(buff);
  board.effect().stopAll();
  // stopAll() has to empty both lists: the effect, the flight and the looping buff were all
  // running.
  EXPECT_TRUE(board.effect().effectLib().empty());
  EXPECT_TRUE(board.effect().effectLib2().empty());
  EXPECT_FALSE(board.effect().hasLib1Play());
  // Not while no replay runs, and not for a name with a comma; neither logs.
  board.movie(302, 12, "a,b");
  EXPECT_FALSE(board.effect().playEffect(302, {0, 0}));
  // Movie 300 played at the start of this test, so the refusal comes from the stopped replay and
  // not from its row.
  board.playing = false;
  EXPECT_FALSE(board.effect().playEffect(300, {0, 0}));
}

// The effect leaves effectLib when its one loop is over, the buff movie stays. hasLib1Play() is
// false although the list still has an entry, so a looping buff does not count as something to
// wait for.
TEST_F(RoundPlayers, AMovieEndsAfterItsLoopAndALoopingBuffMovieDoesNot) {
  auto item = board.effect().playEffect(300, {10, 20}, 1);
  auto buff = board.effect().playBuff(301, *std::static_pointer_cast<rt::DisplayObjectContainer>(board.at(0).display()));
  ASSERT_TRUE(item && buff);
  advanceWithFrames(1000);
  ASSERT_EQ(board.effect().effectLib().size(), 1u);
  EXPECT_TRUE(board.effect().effectLib()[0]->isbuff);
  EXPECT_FALSE(board.effect().hasLib1Play());
}

// An ended item may be reused only if no caller still holds it; otherwise the caller's pointer
// would suddenly describe another movie.
TEST_F(RoundPlayers, AnEndedEffectItemIsFilledInAgainOnlyWhenNobodyHoldsItAndAKeptMovieIsNotLookedUp) {
  auto first = board.effect().playEffect(300, {10, 20}, 1);
  ASSERT_TRUE(first);
  advanceWithFrames(1000);
  ASSERT_TRUE(board.effect().effectLib().empty());
  auto second = board.effect().playEffect(300, {30, 40}, 1);
  EXPECT_NE(second, first);  // the ended one is still held here
  const size_t lookups = board.movieNames.size();
  // Kept as a bare address for the comparison below. A shared pointer here would hold the item and
  // prevent the reuse being tested.
  const PlayGameEffectItem* firstAt = first.get();
  first.reset();
  auto third = board.effect().playEffect(300, {50, 60}, 1);
  ASSERT_EQ(third.get(), firstAt);
  // Whatever the last use left in the item must be overwritten: the id, the buff flag, the movie
  // and its position, now 50 instead of 10.
  EXPECT_EQ(third->id, 300u);
  EXPECT_FALSE(third->isbuff);
  ASSERT_TRUE(third->m);
  EXPECT_EQ(third->m->x(), 50);
  EXPECT_EQ(board.movieNames.size(), lookups);  // no lookup while the second's movie keeps the data
  advanceWithFrames(1000);
  EXPECT_TRUE(board.effect().effectLib().empty());  // the filled-in item ends by its movie as a new one does
}

// A reused player may still get end calls from motions of its previous action. They must be told
// apart from the current ones, or the second action would move on early and report a false end.
TEST_F(RoundPlayers, AnActionPlayerTakenUpAgainIgnoresTheLateCallsOfItsLastAction) {
  board.holdMotions = true;
  auto player = std::make_shared<PlayGameItemAction>(board, action(0, 0, 2, {{128, {{kMarker, 2}, {kHp, -1}}}}), 0, 0.5);
  int firstDone = 0, secondDone = 0;
  player->complete = [&] { ++firstDone; };
  player->run();
  advanceWithFrames(400);
  auto late = std::move(board.held);  // the first action's motions, left running
  // A moved-from vector is valid but in an unspecified state; clearing it makes sure that what is
  // held from here on belongs to the second action.
  board.held.clear();
  ASSERT_FALSE(late.empty());
  // The second action uses slots 1 and 129, none of the first one's 0 and 128, so a motion can be
  // traced to its action by slot.
  player->begin(action(0, 1, 2, {{129, {{kMarker, 2}, {kHp, -2}}}}), 1, 0.5);
  player->complete = [&] { ++secondDone; };
  player->run();
  advanceWithFrames(400);
  const auto motionsBefore = board.motions.size();
  const auto waiting = board.held.size();
  for (auto& f : late) f();
  advanceWithFrames(400);
  // The first action's callback must stay silent as well: its player was taken over before it
  // finished.
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 0);
  for (size_t i = motionsBefore; i < board.motions.size(); ++i) {
    const uint32_t slot = board.motions[i].second;
    EXPECT_TRUE(slot != 1 && slot != 129) << "a late call moved the second action's card " << slot;
  }
  EXPECT_GE(board.held.size(), waiting);  // the second action still waits for its own motions
  while (!board.held.empty()) {
    auto held = std::move(board.held);
    board.held.clear();
    for (auto& f : held) f();
    advanceWithFrames(400);
  }
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(firstDone, 0);
}

TEST_F(RoundPlayers, AMissingMovieRowIsLogged) {
  expectErrorLine("[通知:策划/美术]没有文档 effectFPS 中找到 id:999的配置文件!");
  EXPECT_FALSE(board.effect().playEffect(999, {0, 0}));
}

// The markers 0 and 1 give one target a chain of two hits. The action is complete although the
// second hit still runs, so completion must not be read as every effect being finished; playNum()
// tells that.
TEST_F(RoundPlayers, ANextHitWithRowTenPlaysDetachedAndTheFirstReturnsAtOnce) {
  EffectRow detached = board.rows[11];
  detached.id = 10;
  detached.attackMoveType = 14;
  // Late enough that the second hit's number is still due when the action has completed at 400 ms,
  // and early enough to be shown by 1000 ms.
  detached.showNumber = 500;
  board.rows[10] = detached;
  auto a = action(0, 0, 500, {{128, {{kMarker, 0}, {kHp, -1}, {kMarker, 1}, {kHp, -2}}}});
  auto player = std::make_shared<PlayGameItemAction>(board, a, 0, 0.1);
  ASSERT_EQ(player->targetList()[0].size(), 2u);
  bool done = false;
  player->complete = [&] { done = true; };
  player->run();
  advanceWithFrames(400);
  EXPECT_TRUE(done);
  EXPECT_EQ(PlayEffect::playNum(), 1);  // the detached hit still runs; the end of the battle waits for it
  advanceWithFrames(600);
  EXPECT_EQ(PlayEffect::playNum(), 0);
  EXPECT_EQ(board.shown.size(), 2u);
}

// Each marker 7 swaps the two cards' roles, so the changes after it hit the card that acted
// before. Marker 9 opens no hit of its own: four markers, three hits.
TEST_F(RoundPlayers, ASwapChainActsInOrderAndLifestealGoesToTheActingCard) {
  auto a = action(0, 0, 500, {{128, {{kMarker, 0}, {kHp, -50}, {kMarker, 7}, {kHp, -30}, {kMarker, 9}, {kHp, 12},
                                       {kMarker, 7}, {kHp, -20}}}});
  auto player = std::make_shared<PlayGameItemAction>(board, a, 0, 0.1);
  const auto& chain = player->targetList()[0];
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain[0]->attack(), &board.at(0));
  EXPECT_EQ(chain[1]->attack(), &board.at(128));
  EXPECT_EQ(chain[1]->enemy(), &board.at(0));
  EXPECT_EQ(chain[2]->attack(), &board.at(0));
  EXPECT_EQ(chain[0]->nextEffect(), chain[1]);
  EXPECT_EQ(chain[1]->nextEffect(), chain[2]);
  bool done = false;
  player->complete = [&] { done = true; };
  player->run();
  // The hits run one after another, so the test waits in steps of 400 ms, ten at the most.
  for (int i = 0; i < 10 && !done; ++i) advanceWithFrames(400);
  EXPECT_TRUE(done);
  // The counter-striking enemy healed itself by the lifesteal, and the own card took -30 only.
  EXPECT_EQ(board.at(128).calls, std::vector<std::string>{"xixie 12"});
  // Card 0 took the counter: 1000 - 30 = 970. Card 128 took 50 and 20, giving 930; the 12 of
  // lifesteal is seen as the call above and is not part of this sum.
  EXPECT_EQ(board.at(0).blood().hp(), 970);
  EXPECT_EQ(board.at(128).blood().hp(), 930);
}

// Marker 3 makes the hit a dodge: the target plays Dodge and a miss is shown. The miss outlives
// the action, being still live after the action has completed.
TEST_F(RoundPlayers, ADodgeShowsTheMissAndTheDodgeMotion) {
  auto a = action(0, 0, 2, {{128, {{kMarker, 3}, {kHp, 0}}}});
  auto player = std::make_shared<PlayGameItemAction>(board, a, 0, 0.1);
  bool done = false;
  player->complete = [&] { done = true; };
  player->run();
  advanceWithFrames(400);
  EXPECT_TRUE(done);
  bool dodged = false;
  for (auto& [motion, slot] : board.motions) dodged |= motion == Motion::Dodge && slot == 128;
  EXPECT_TRUE(dodged);
  EXPECT_EQ(AttackMISS::liveCount(), 1u);
}

TEST_F(RoundPlayers, ADamageTickPlaysItsMarkerThenTheNumberAndTheShake) {
  auto player = std::make_shared<PlayGameItemBuff>(board, board.at(128));
  player->pushAttack(action(3, 128, 0, {{128, {{kMarker, 0}, {kHp, -30}}}}));
  // A second tick without a marker for the same card. It waits for the first one's effect, and its
  // zero is written as "+0" in the heal format.
  player->pushAttack(action(3, 128, 0, {{128, {{kHp, 0}}}}));
  int reports = 0;
  player->run([&] { ++reports; });
  EXPECT_TRUE(board.shown.empty());  // the row-11 effect plays first
  advanceWithFrames(400);
  EXPECT_EQ(board.shown, (std::vector<std::string>{"-30 flyNumber1", "+0 flyNumber2"}));
  EXPECT_EQ(board.at(128).blood().hp(), 970);
  EXPECT_EQ(board.motions.back().first, Motion::BuffHurt);
  // Two ticks on one card give one report, after both are through; a report per tick would make a
  // caller that counts cards go on too early.
  EXPECT_EQ(reports, 1);
}

// Types 3 and 13 are refused with an error line but must still complete, as a hit that never
// reports would stall the replay.
TEST_F(RoundPlayers, EachAttackTypePlaysItsMotionsAndReturn) {
  expectErrorLine("不能出现 attackMoveType == 3");
  expectErrorLine("不可能出现 e.attackMoveType == 3");
  expectErrorLine("物理二连击已经被砍掉!");
  expectErrorLine("没有类型攻击手法:13");
  expectErrorLine("没有受创者行为:13");
  expectErrorLine("没有类型攻击特效 : 13");
  using M = Motion;
  struct Case {
    uint32_t type;
    std::vector<Motion> motions;
    std::vector<std::string> targetCalls;
    // False while a further hit follows. Types 4 and 5 then leave out ReEntry, the attacker's way
    // home; type 6 plays it either way.
    bool isRunHW = true;
  };
  const Case cases[] = {
      {4, {M::Charge1, M::Hurt1}, {}, false},  // kept beside the target for the next hit
      {5, {M::Charge2, M::Hurt2}, {}, false},
      {6, {M::Charge3, M::Hurt3, M::ReEntry}, {}, false},
      {1, {M::SkillSwell, M::SkillHurt}, {}},
      {2, {M::Strike, M::Hurt, M::WalkBack}, {}},
      {3, {}, {}},
      {4, {M::Charge1, M::Hurt1, M::ReEntry}, {}},
      {5, {M::Charge2, M::Hurt2, M::ReEntry}, {}},
      {6, {M::Charge3, M::Hurt3, M::ReEntry}, {}},
      {7, {}, {}},
      {9, {M::Counter, M::CounterHurt}, {}},
      {10, {M::SkillSwell, M::SkillHurt}, {}},
      {12, {}, {"removeAllBuff"}},
      {13, {}, {}},
      {14, {M::SkillSwell}, {}},
      {11, {}, {"removeAllBuff", "spin"}},
  };
  for (const auto& c : cases) {
    // Names the attack type in a failure message, since the cases share the same checks.
    SCOPED_TRACE(c.type);
    // The board and card 128 are shared by all cases, so what the previous type left has to go
    // before the next one runs.
    board.motions.clear();
    board.at(128).calls.clear();
    EffectRow row = board.rows[11];
    row.attackMoveType = c.type;
    row.attackSkillId = 300;
    board.rows[11] = row;
    auto a = action(0, 0, 500, {{128, {{kMarker, 0}, {kHp, -10}}}});
    auto hit = PlayEffect::getThis(board, a, &board.at(0), &board.at(128), 0);
    hit->e = board.effectDisplay(11);
    hit->isRunHW = c.isRunHW;
    hit->setInfo(0, 0, 1);
    bool done = false;
    hit->complete = [&] { done = true; };
    hit->run();
    advanceWithFrames(1000);
    EXPECT_TRUE(done);
    std::vector<Motion> seen;
    for (auto& [motion, slot] : board.motions) seen.push_back(motion);
    EXPECT_EQ(seen, c.motions);
    EXPECT_EQ(board.at(128).calls, c.targetCalls);
  }
  // The fly-out's spin stops 3 s after it began.
  advanceWithFrames(1500);
  EXPECT_EQ(board.at(128).calls.back(), "spin");
  // The last case, type 11, is still spinning when the loop ends. It has run 1000 + 1500 = 2500 ms
  // at the check above and 3600 ms after this step, past the 3 s. A case added behind it would
  // clear the calls these checks read.
  advanceWithFrames(1100);
  EXPECT_EQ(board.at(128).calls.back(), "unspin");
}

// Checks the extras of one hit together: the banner shows the action's skill 77, a critical hit
// shakes with 10 and uses flyNumber3, and marker 5 makes the target immune. The sound "0" plays
// nothing, so one sound is recorded.
TEST_F(RoundPlayers, ACriticalHitWithoutAShakeOfItsOwnShakesSmallAndTheBannerSoundAndImmuneMovieFire) {
  EffectRow row = board.rows[11];
  row.zsSkillOpenType = 1;
  row.zsSkillTime = 0;
  row.attackSound = "hit";
  row.enemySound = "0";
  row.enemySkillId = 300;
  board.rows[11] = row;
  auto a = action(0, 0, 77, {{128, {{kMarker, 5}, {kHp, -10}}}});
  auto hit = PlayEffect::getThis(board, a, &board.at(0), &board.at(128), 0);
  hit->e = board.effectDisplay(11);
  hit->isCrit = true;
  hit->isMY = true;
  hit->setInfo(0, 0, 1);
  hit->run();
  // The movie is looked for early, because an item leaves effectLib once its movie has ended.
  advanceWithFrames(100);
  // Immune: movie 37 in place of the row's.
  bool immune = false;
  for (auto& item : board.effect().effectLib()) immune |= item->id == 37;
  EXPECT_TRUE(immune);
  advanceWithFrames(300);
  EXPECT_EQ(board.banners, std::vector<uint32_t>{77});
  EXPECT_EQ(board.sounds, std::vector<std::string>{"hit"});
  EXPECT_EQ(board.shakes, std::vector<double>{10});
  EXPECT_EQ(board.shown, std::vector<std::string>{"-10 flyNumber3"});
  // No hurt motion for an immune target.
  for (auto& [motion, slot] : board.motions) EXPECT_NE(slot, 128u);
}

// The hook reports changes between alive and dead, not each new value: false when the bar first
// gets HP, nothing from 100 to 50, true at 0, and false again at 20.
TEST(CardBlood, TellsTheCardWhenItDiesAndComesBack) {
  CardBlood bar;
  auto card = rt::Sprite::create();
  card->addChild(bar.bitmap());
  std::vector<bool> told;
  bar.die = [&](bool dead) { told.push_back(dead); };
  bar.setWidth(110);
  bar.setMaxHp(100);
  bar.setHp(100);
  bar.setHp(50);
  bar.setHp(0);
  bar.setHp(20);
  EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
}

TEST_F(RoundPlayers, AFrameMidHitShowsTheMovieTheNumberAndTheFallenBar) {
  // The number stands at its end point instead of flying, so its pixels can be read at a fixed
  // place.
  board.simple = true;
  EffectRow row = board.rows[11];
  row.attackMoveType = 1;
  row.attackSkillId = 300;
  row.attackSkillTime = 250;
  row.showNumber = 300;
  row.enemyMoveTime = 300;
  board.rows[11] = row;
  // The board's coordinates run from its centre, which this puts in the middle of the 640 x 960
  // stage. The pixel positions below therefore start from 320 and 480.
  board.display->setX(320);
  board.display->setY(480);
  stage->addChild(board.display);
  auto a = action(0, 0, 500, {{128, {{kMarker, 0}, {kHp, -500}}}});
  auto hit = PlayEffect::getThis(board, a, &board.at(0), &board.at(128), 0);
  hit->e = board.effectDisplay(11);
  hit->setInfo(0, 0, 1);
  hit->run();
  // Just past the number and the hurt motion at 300 ms, with the skill movie still running.
  advanceWithFrames(350);
  rt::StageRenderer renderer(640, 960);
  renderer.render(*stage);
  EXPECT_TRUE(renderer.writePng("RoundMidHit.png").ok());
  // Compares red, green and blue separately with a tolerance of 40 and leaves alpha out, so
  // smoothing at an edge does not fail the test.
  auto near = [](uint32_t argb, uint32_t rgb) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((argb >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > 40) return false;
    return true;
  };
  // The skill movie at the attacker's home (card 0 at (-180, 140)), over its card picture.
  EXPECT_TRUE(near(renderer.pixel(320 - 180 + 10, 480 + 140 + 10), 0xFF0000));
  // The number rests at its end point beside and below the target's centre (card 128 at (-180, -140)).
  EXPECT_TRUE(near(renderer.pixel(320 - 165 + 5, 480 - 80 + 8), 0xFF4020));
  // The target's bar: filled at its left, empty past half its room.
  EXPECT_EQ(board.at(128).blood().hp(), 500);
  // The bar is 110 wide and centred on the card, hence the 55: its corner is at (85, 422). Half
  // the HP fills 37 of 75 pixels, so a sample at 20 lies in the filled part and one at 60 beyond
  // it.
  const int barX = 320 - 180 - 55, barY = 480 - 140 + 82;
  const uint32_t filled = renderer.pixel(barX + 20, barY + 5), empty = renderer.pixel(barX + 60, barY + 5);
  EXPECT_GT((filled >> 8) & 0xFF, 0x60u);
  EXPECT_LT((empty >> 8) & 0xFF, 0x40u);
}

// The end call is dropped along with the movement, as a report would drive a replay that has
// stopped. Twenty frames are more than the twelve a pulse takes at normal speed.
TEST_F(RoundPlayers, AHealPulseWhileNoReplayRunsNeitherMovesNorReports) {
  board.playing = false;
  bool done = false;
  board.buffEffect().add(board.at(0), [&] { done = true; });
  stepFrames(20);
  EXPECT_FALSE(done);
  EXPECT_EQ(board.at(0).display()->scaleX(), 1);
}

TEST(PlayGameEffectLocus, TheRotationFollowsTheFlight) {
  struct Case {
    rt::Point from, to;
    int want;
  };
  // Zero points straight up and angles grow clockwise, with y running downwards. Flights to the
  // left or downwards come out negative, so down and to the right is -225 and not the equal 135.
  const Case cases[] = {{{0, 300}, {0, -300}, 0},  {{0, -300}, {0, 300}, -180}, {{0, 0}, {100, 0}, 90},
                        {{0, 0}, {-100, 0}, -90}, {{0, 300}, {300, 0}, 45},    {{0, 0}, {100, 100}, -225},
                        {{100, 0}, {0, 100}, -135}};
  for (const auto& c : cases) EXPECT_EQ(locusRotation(c.from, c.to), c.want);
}

// The height is 0.7 * 960 = 672, beyond the 480 from the centre to the edge. A card below the
// centre leaves at the bottom; one exactly at 0 counts as the upper side.
TEST(PlayGameDeath, TheFlyOutEndsOffTheScreenOnTheCardsSide) {
  EXPECT_EQ(flyOutPoint(300, 0.25, 640, 960).x, -160);
  EXPECT_EQ(flyOutPoint(300, 0.25, 640, 960).y, 672);
  EXPECT_EQ(flyOutPoint(0, 0.5, 640, 960).y, -672);  // a card at the centre flies up
}

TEST(CardBlood, FillAndPips) {
  // A bar of width 110 has room for 75 pixels. Half of it is 37.5, cut to 37; a living card with 1
  // of 1000 HP still shows 3 pixels; a maximum of 0 gives an empty bar instead of a division by
  // zero.
  EXPECT_EQ(bloodFill(110, 1000, 1000), 75);
  EXPECT_EQ(bloodFill(110, 500, 1000), 37);
  EXPECT_EQ(bloodFill(110, 1, 1000), 3);
  EXPECT_EQ(bloodFill(110, 0, 1000), 0);
  EXPECT_EQ(bloodFill(110, 5, 0), 0);
  // One pip for each full 20 of rage: 39 gives 1, 40 gives 2, and from 100 on it stays at 5.
  EXPECT_EQ(rageLevel(39), 1);
  EXPECT_EQ(rageLevel(40), 2);
  EXPECT_EQ(rageLevel(100), 5);
  EXPECT_EQ(rageLevel(250), 5);
  CardBlood bar;
  bar.setWidth(110);
  bar.setMaxHp(1000);
  bar.setHp(5000);
  EXPECT_EQ(bar.hp(), 1000);
  bar.setHp(-3);
  EXPECT_EQ(bar.hp(), 0);
  bar.setHp(1000);
  // Raising the maximum keeps the HP at 1000 but redraws the share: 1000 of 2000 is half, so 37
  // pixels.
  bar.setMaxHp(2000);
  EXPECT_EQ(bar.fill(), 37);
  bar.setRage(35);
  ASSERT_TRUE(bar.bitmap()->bitmapData());
  const uint64_t before = bar.bitmap()->bitmapData()->revision();
  bar.setRage(39);
  EXPECT_EQ(bar.bitmap()->bitmapData()->revision(), before) << "the same pips: nothing drawn";
  bar.setRage(40);
  EXPECT_GT(bar.bitmap()->bitmapData()->revision(), before);
  // Pips are counted from 1, so rage 40 lights pips 1 and 2.
  EXPECT_TRUE(bar.pipLit(2));
  EXPECT_FALSE(bar.pipLit(3));
}

// A new occupant's width and three values at once: the bar as the four setters in turn leave it, drawn once,
// and a death told as setHp tells it.
TEST(CardBloodBar, TheValuesAtOnceLeaveTheBarAsTheSettersInTurnDrawnOnce) {
  // The cases cover a plain change, HP above the maximum (900 of 500) together with a new width,
  // and a death, which is the case where the hook has to fire.
  struct Case {
    const char* name;
    double width;
    int64_t maxHp, hp, rage;
  };
  const Case cases[] = {{"alive", 110, 2000, 1000, 40}, {"clamped, wider", 150, 500, 900, 0}, {"dead", 110, 800, 0, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CardBlood inTurn, atOnce;
    std::vector<bool> toldInTurn, toldAtOnce;
    auto host = rt::Sprite::create();  // the die hook is told only while the bar stands on a card
    for (auto* bar : {&inTurn, &atOnce}) {
      bar->setWidth(110);
      bar->setMaxHp(300);
      bar->setHp(300);
      host->addChild(bar->bitmap());
    }
    // Hooked up after the bars got their 300 HP, so the lists hold just what the new values cause.
    inTurn.die = [&](bool dead) { toldInTurn.push_back(dead); };
    atOnce.die = [&](bool dead) { toldAtOnce.push_back(dead); };
    inTurn.setWidth(c.width);
    inTurn.setMaxHp(c.maxHp);
    inTurn.setHp(c.hp);
    inTurn.setRage(c.rage);
    // Held on to so that a new picture cannot get the old one's address and be mistaken for it in
    // the comparison below.
    const auto dataBefore = atOnce.bitmap()->bitmapData();
    const uint64_t before = dataBefore->revision();
    atOnce.setAll(c.width, c.maxHp, c.hp, c.rage);
    // One drawing: a clear and the bar, or the copy of a bar drawn before (on a new picture for a new width).
    const auto& data = atOnce.bitmap()->bitmapData();
    // On the same picture the earlier changes are subtracted; a new picture starts its own count,
    // so its whole revision counts.
    const uint64_t changes = data->revision() - (data == dataBefore ? before : 0);
    EXPECT_GE(changes, 1u);
    EXPECT_LE(changes, 2u);
    EXPECT_EQ(atOnce.hp(), inTurn.hp());
    EXPECT_EQ(atOnce.maxHp(), inTurn.maxHp());
    EXPECT_EQ(atOnce.fill(), inTurn.fill());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(atOnce.pipLit(i), inTurn.pipLit(i)) << "pip " << i;
    EXPECT_EQ(toldAtOnce, toldInTurn);
    const auto a = atOnce.bitmap()->bitmapData(), b = inTurn.bitmap()->bitmapData();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getPixels(a->rect()), b->getPixels(b->rect()));
  }
}

// A bar is drawn once for all that decides its pixels (its width, its fill and its lit pips): another of the
// same three, whatever its HP and rage, copies it, as its own drawing would come out; a bar drawn ahead is
// copied by the card that shows it. The bitmap tells which: a bar drawn is cleared and then painted (two
// changes of its pixels), a bar copied is written once.
TEST(CardBlood, ABarOfTheSameWidthFillAndLitPipsIsCopiedAsItWouldBeDrawn) {
  // Drops the bars drawn by earlier tests. Without it the first bar here could turn out a copy and
  // the counts would depend on the order of the tests.
  rt::resetClassWideState();
  auto pixels = [](const CardBlood& bar) {
    const auto data = bar.bitmap()->bitmapData();
    return data->getPixels(data->rect());
  };
  constexpr uint64_t kDrawn = 2, kCopied = 1;
  // The changes of a new bar's pixels since they were made blank.
  auto writes = [](const CardBlood& bar) {
    const auto data = bar.bitmap()->bitmapData();
    // Creating a blank bitmap may itself count as a change, so the revision of a fresh one of the
    // same size is taken off.
    return data->revision() - rt::BitmapData::create(data->width(), data->height(), true, 0)->revision();
  };
  CardBlood first;
  first.setAll(110, 1000, 500, 45);  // 37 px, two pips
  ASSERT_EQ(writes(first), kDrawn);
  const auto drawn = pixels(first);
  CardBlood same;
  // Other values but the same picture: 1000 of 2000 is again half, 37 pixels, and rage 59 lights
  // two pips like 45.
  same.setAll(110, 2000, 1000, 59);
  EXPECT_EQ(writes(same), kCopied);
  EXPECT_EQ(pixels(same), drawn);

  struct Case {
    const char* name;
    double width;
    int64_t maxHp, hp, rage;
  };
  // Each case changes one of the three deciding values: 600 HP fills 45 pixels, rage 60 lights a
  // third pip, and the last is wider. Each must be drawn afresh.
  const Case others[] = {{"another fill", 110, 1000, 600, 45}, {"another pip", 110, 1000, 500, 60},
                         {"wider", 150, 1000, 500, 45}};
  for (const auto& c : others) {
    CardBlood other;
    other.setAll(c.width, c.maxHp, c.hp, c.rage);
    EXPECT_EQ(writes(other), kDrawn) << c.name;
    EXPECT_NE(pixels(other), drawn) << c.name;
  }
  // A rage that lights a pip more on a bar already shown.
  const uint64_t before = same.bitmap()->bitmapData()->revision();
  // Rage 60 gives width 110, 37 pixels and three pips, the bar that the "another pip" case has
  // drawn above; without that case this would be a drawing.
  same.setRage(60);
  EXPECT_EQ(same.bitmap()->bitmapData()->revision() - before, kCopied) << "the bar of three pips is there";

  // Drawn by itself, with nothing to copy: the same pixels as the copy.
  rt::resetClassWideState();
  CardBlood alone;
  alone.setAll(110, 2000, 1000, 59);
  EXPECT_EQ(writes(alone), kDrawn);
  EXPECT_EQ(pixels(alone), drawn);

  // Both calls describe a full bar with two pips. Nothing since the reset has drawn a full one, so
  // a copy by the card below can come only from here.
  CardBlood::prepare(110, 420, 420, 40);
  CardBlood::prepare(110, 500, 500, 55);  // the same full bar of two pips
  CardBlood card;
  card.setAll(110, 420, 420, 40);
  EXPECT_EQ(writes(card), kCopied) << "the card copies the bar drawn ahead";
}

// Zero is treated as a gain, with a plus sign. The critical flag changes the format of losses
// only: a gain of 5 keeps flyNumber2 even when it is set.
TEST(AttackNumber, TextAndFormat) {
  EXPECT_EQ(AttackNumber::numberText(-120), "-120");
  EXPECT_EQ(AttackNumber::numberText(0), "+0");
  EXPECT_EQ(AttackNumber::numberFormat(-1, true), "flyNumber3");
  EXPECT_EQ(AttackNumber::numberFormat(-1, false), "flyNumber1");
  EXPECT_EQ(AttackNumber::numberFormat(5, true), "flyNumber2");
}

}  // namespace
}  // namespace view::game
