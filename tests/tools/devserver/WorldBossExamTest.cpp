// The development server's world boss and imperial exam, answered from the sample player and kept for the
// run: the boss activity in the activity list, its state, steps and fights with the cool-down; the exam's
// ranking, an attempt from its start to its settle, the tries of the day, giving up and the award claim.

#include <gtest/gtest.h>

#include <map>

#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/net/task.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// The class is empty because the base fixture supplies the server, its tables and ask; GoogleTest
// builds a new fixture object for each test.
class WorldBossExamTest : public testing::TablesServerTest {};

// The boss info is read before and after one bought step and one fight, so the checks compare
// differences and need no fixed hit points.
TEST_F(WorldBossExamTest, TheBossRunsTakesStepsAndAFightCostsItsHitPointsThenACoolDown) {
  auto list = ask<net::SC_PACK_PLAYER_ACTIVITY_LIST_RS>(net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ{});
  ASSERT_FALSE(list.moActivityList->empty());
  // The boss activity is expected as the last entry of the list; the assertion above keeps back()
  // from being called on an empty list.
  const auto& boss = list.moActivityList->back();
  EXPECT_EQ(boss->miActivityID, 20200);
  // A start time already past and an end time still ahead together mean that the activity is
  // running now.
  EXPECT_LT(boss->miRemainStartTime, 0);
  EXPECT_GT(boss->miRemainEndTime, 0);

  net::CS_PACK_PLAYER_BOSS_INST_INFO_RQ info;
  info.miInstID = 20201;
  const auto before = ask<net::SC_PACK_PLAYER_BOSS_INST_INFO_RS>(info);
  EXPECT_EQ(before.miResult, 0u);
  EXPECT_EQ(before.miCD, 0);
  EXPECT_GT(before.miBosCurHP, 0);
  EXPECT_FALSE(before.moBossInstRankData->empty());

  net::CS_PACK_PLAYER_BOSS_INST_BUFFER_RQ step;
  step.miInstID = 20201;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_BOSS_INST_BUFFER_RS>(step).miResult, 0u);

  net::CS_PACK_PLAYER_BOSS_INST_START_RQ fight;
  fight.miInstID = 20201;
  const auto fought = ask<net::SC_PACK_PLAYER_BOSS_INST_START_RS>(fight);
  EXPECT_EQ(fought.miResult, 0u);
  EXPECT_FALSE(fought.moRound->empty());
  ASSERT_EQ(fought.moOpposites->size(), 1u);

  const auto after = ask<net::SC_PACK_PLAYER_BOSS_INST_INFO_RS>(info);
  EXPECT_EQ(after.miBufferTimes, before.miBufferTimes + 1);
  EXPECT_LT(after.miBosCurHP, before.miBosCurHP);
  // No damage was dealt before this fight, so the running total must equal the hit points the boss
  // lost in it.
  EXPECT_EQ(after.miTotalDamage, before.miBosCurHP - after.miBosCurHP);
  EXPECT_GT(after.miCD, 0);
  // During the cool-down only the paid start is taken.
  EXPECT_NE(ask<net::SC_PACK_PLAYER_BOSS_INST_START_RS>(fight).miResult, 0u);
  fight.miStartType = 1;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_BOSS_INST_START_RS>(fight).miResult, 0u);
}

// Works on the sample's own objects: player and boss are references into server_.sample(), so a
// set here is seen by the next request and a charge by the server shows in the next held().
TEST_F(WorldBossExamTest, StepsAndThePaidRestartAreChargedAsTheClientChargesThem) {
  rt::Object& player = *at(server_.sample(), "player").asObject();
  rt::Object& boss = *at(server_.sample(), "worldBoss").asObject();
  // Reads the field anew at each call, so the same lambda gives the figure before and after a
  // purchase.
  auto held = [&](std::string_view field) { return wholeNumber(player.get(field)); };
  net::CS_PACK_PLAYER_BOSS_INST_BUFFER_RQ step;
  step.miInstID = 20201;
  auto buy = [&] { return ask<net::SC_PACK_PLAYER_BOSS_INST_BUFFER_RS>(step).miResult; };
  // Below 100 %: honour while it suffices, else the small price in ingots; from 100 % on the big price.
  struct Case {
    int64_t steps, honour;
    std::string_view paidIn;
    int64_t price;
  };
  // The cases sit on the edges of the price rule. With 0 steps, 1200 honour pays the 20. With 19
  // honour, one short, 10 ingots are taken instead. 19 steps are 95 % and still cost the small
  // price, while 20 steps are 100 % and cost 20 ingots although honour is plentiful. From 31 steps
  // the last purchase that is allowed reaches 32.
  for (const Case c : {Case{0, 1200, "miHonour", 20}, Case{3, 19, "miMoney", 10}, Case{19, 19, "miMoney", 10},
                       Case{20, 1200, "miMoney", 20}, Case{31, 1200, "miMoney", 20}}) {
    boss.set("steps", static_cast<double>(c.steps));
    player.set("miHonour", static_cast<double>(c.honour));
    // The ingots are refilled for every case, so the last one leaves 300 - 20 = 280, the figure
    // the checks after the loop start from.
    player.set("miMoney", 300);
    const int64_t before = held(c.paidIn);
    EXPECT_EQ(buy(), 0u) << c.steps;
    EXPECT_EQ(held(c.paidIn), before - c.price) << c.steps;
    EXPECT_EQ(wholeNumber(boss.get("steps")), c.steps + 1);
  }
  // 32 steps of 5 % are the largest bonus: the next is refused and costs nothing.
  EXPECT_NE(buy(), 0u);
  EXPECT_EQ(held("miMoney"), 280);

  net::CS_PACK_PLAYER_BOSS_INST_START_RQ fight;
  fight.miInstID = 20201;
  fight.miStartType = 1;
  ASSERT_EQ(ask<net::SC_PACK_PLAYER_BOSS_INST_START_RS>(fight).miResult, 0u);
  // The paid restart costs 30 ingots: 280 - 30 = 250.
  EXPECT_EQ(held("miMoney"), 250) << "the paid restart's ingots";
  // Clearing the time of the last fight ends the cool-down; otherwise the ordinary start below
  // would be refused.
  boss.set("lastFight", rt::Value::null());
  fight.miStartType = 0;
  ASSERT_EQ(ask<net::SC_PACK_PLAYER_BOSS_INST_START_RS>(fight).miResult, 0u);
  EXPECT_EQ(held("miMoney"), 250) << "an ordinary fight costs no ingots";
}

// A won fight earns the sample's silver, exp and drop, as the victory screen shows them, credited to the
// player's state and stacks.
TEST_F(WorldBossExamTest, AWonFightEarnsSilverExpAndItsDrop) {
  rt::Object& player = *at(server_.sample(), "player").asObject();
  // Both balances are read before the request, because the fight credits the same player object.
  const int64_t gold = wholeNumber(player.get("miGold")), exp = wholeNumber(player.get("miExp"));
  net::CS_PACK_PLAYER_BOSS_INST_START_RQ fight;
  fight.miInstID = 20201;
  const auto rs = ask<net::SC_PACK_PLAYER_BOSS_INST_START_RS>(fight);
  ASSERT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miCombatResult, 3);
  // The award values are gathered by property type, so their order in the answer does not matter,
  // while comparing the whole map also rejects an unexpected type. Type 4 is silver and 17 is
  // experience, as the two player checks below confirm.
  std::map<uint8_t, int32_t> award;
  for (const auto& c : *rs.moAward->moAwardValueList) award[c->miChgPropertyType] = c->miTargetValue;
  EXPECT_EQ(award, (std::map<uint8_t, int32_t>{{4, 1200}, {17, 150}}));
  EXPECT_EQ(wholeNumber(player.get("miGold")), gold + 1200);
  EXPECT_EQ(wholeNumber(player.get("miExp")), exp + 150);
  ASSERT_EQ(rs.moAward->moPropsList->size(), 1u);
  const auto& drop = *rs.moAward->moPropsList->front();
  EXPECT_EQ(drop.miPropsTypeID, 3002u);
  EXPECT_EQ(drop.miCount, 2u);
  // The drop joined a stack of the bag, which the award names.
  const rt::Array& props = arrayAt(server_.sample(), "props");
  // One row must match both ids: the stack the award names and the item type 3002.
  bool held = false;
  for (size_t i = 0; i < props.size(); ++i)
    held = held || (at(props.get(i), "miPropsID").toUint32() == drop.miPropsID &&
                    at(props.get(i), "miPropsTypeID").toUint32() == 3002u);
  EXPECT_TRUE(held);
}

// Result 1 marks the lost fight, against 3 for the won one. The scenario is switched on in the
// sample's boss before the request, with amounts chosen here, so the award can be checked to the
// unit.
TEST_F(WorldBossExamTest, ALosingScenarioLosesTheFightWhichStillStrikesAndEarnsSilverAndPrestige) {
  rt::Object& player = *at(server_.sample(), "player").asObject();
  rt::Object& boss = *at(server_.sample(), "worldBoss").asObject();
  boss.set("lose", true);
  boss.set("loseSilver", 700);
  boss.set("losePrestige", 15);
  const int64_t gold = wholeNumber(player.get("miGold")), prestige = wholeNumber(player.get("miReputation"));
  const int64_t hp = wholeNumber(boss.get("hp"));
  net::CS_PACK_PLAYER_BOSS_INST_START_RQ fight;
  fight.miInstID = 20201;
  const auto rs = ask<net::SC_PACK_PLAYER_BOSS_INST_START_RS>(fight);
  ASSERT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miCombatResult, 1);
  EXPECT_FALSE(rs.moRound->empty());
  EXPECT_LT(wholeNumber(boss.get("hp")), hp) << "the strike counts";
  std::map<uint8_t, int32_t> award;
  for (const auto& c : *rs.moAward->moAwardValueList) award[c->miChgPropertyType] = c->miTargetValue;
  // Type 11 is prestige, which the player keeps in miReputation. The exact map also shows that a
  // lost fight gives no experience, type 17.
  EXPECT_EQ(award, (std::map<uint8_t, int32_t>{{4, 700}, {11, 15}}));
  EXPECT_EQ(wholeNumber(player.get("miGold")), gold + 700);
  EXPECT_EQ(wholeNumber(player.get("miReputation")), prestige + 15);
}

// One message type serves both ends of an attempt: sent without answers it starts one, sent with
// answers it settles it. The day's data is asked in between and afterwards, to follow the attempt
// from open to counted.
TEST_F(WorldBossExamTest, AnExamAttemptIsStartedResumedSettledAndItsTryCounted) {
  const auto ranking = ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_RANK_RS>(net::CS_PACK_PLAYER_IMPERIAL_EXAM_RANK_RQ{});
  EXPECT_FALSE(ranking.moImperialExamList->empty());

  net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ start;
  start.miWay = 0;
  start.miAnswerType = 1;
  const auto started = ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS>(start);
  EXPECT_EQ(started.miResult, 0u);
  ASSERT_EQ(started.miTitleIDList->size(), 12u);
  // In progress: the day's data reports it.
  auto data = ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS>(net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ{});
  // The count of title ids is 12 while the attempt is open and falls to 0 once it is settled.
  EXPECT_EQ(data.moData->miAnswerIDCount, 12);

  // Every answer the right one of the bank (ids 397300 + 10 q + 1), the last a sure answer.
  net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ settle = start;
  // The answers go out as flat pairs, the answer id and then the sure-answer flag. Question 1
  // gives 397311 and 0, question 12 gives 397421 and 1.
  for (uint32_t q = 1; q <= 12; ++q) {
    settle.miQuestion->push_back(397300 + q * 10 + 1);
    settle.miQuestion->push_back(q == 12 ? 1 : 0);
  }
  // The count covers list entries, not questions: 12 pairs make 24.
  settle.miCount = 24;
  const auto settled = ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS>(settle);
  EXPECT_EQ(settled.miResult, 0u);
  ASSERT_NE(settled.moAward, nullptr);
  EXPECT_FALSE(settled.moAward->moAwardValueList->empty());
  data = ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS>(net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ{});
  EXPECT_EQ(data.moData->miAnswerIDCount, 0);
  // All twelve answers were right, so the day's result is 12.
  EXPECT_EQ(data.moData->miResult, 12);
  EXPECT_EQ(data.moData->miFreeNum, 1);
  // The free try is used; a second settle has no attempt.
  EXPECT_NE(ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS>(start).miResult, 0u);
  EXPECT_NE(ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS>(settle).miResult, 0u);
}

// Giving up clears the open attempt, so the day's data reports no title ids. The ranking award is
// claimed separately, and its second claim must be refused.
TEST_F(WorldBossExamTest, AGivenUpAttemptIsGoneAndTheRankingAwardIsPaidOnce) {
  net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ start;
  start.miAnswerType = 2;
  ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS>(start);
  ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RS>(net::CS_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RQ{});
  const auto data = ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS>(net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ{});
  EXPECT_EQ(data.moData->miAnswerIDCount, 0);

  const auto first = ask<net::SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS>(net::CS_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RQ{});
  EXPECT_EQ(first.miResult, 0u);
  ASSERT_NE(first.moAward, nullptr);
  EXPECT_FALSE(first.moAward->moAwardValueList->empty());
  EXPECT_NE(ask<net::SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS>(net::CS_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RQ{}).miResult, 0u);
}

// The answer must repeat the id that was asked for and carry a name and at least one card, which
// the comparison needs.
TEST_F(WorldBossExamTest, ALadderPlayersArmyIsAnsweredForTheComparison) {
  net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ rq;
  rq.miDestPlayerID = 30001;
  const auto rs = ask<net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS>(rq);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miDestPlayerID, 30001u);
  EXPECT_FALSE(rs.mstrName.empty());
  EXPECT_FALSE(rs.moDetailArmy->moCards->empty());
}

}  // namespace
}  // namespace devserver
