// The development server's campaign fight: the resolver fights the line-up against the sample's enemies
// with the strength of the content's tables, the start reply brings the first rounds and the round
// requests the rest, a victory is credited to the player's state, and the state survives in its file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/combat.h"
#include "lib/data/CustomByteArray.h"
#include "tests/support/GameServer.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// Without CLIENT_SOURCE_DIR the content paths are relative to the working directory, so the tests
// must then be run from the source root.
std::string sourceDir() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return root ? root : ".";
}

// Each call parses the file afresh, so a test that changes its player leaves the next test's
// untouched. An absent file yields empty text, and the trouble shows up in the parse check.
DevServer::Player samplePlayer() {
  std::ifstream in(sourceDir() + "/content/player/player.json");
  std::stringstream text;
  text << in.rdbuf();
  auto player = DevServer::Player::fromJson(text.str());
  EXPECT_TRUE(player.ok());
  return std::move(player).value();
}

// Sends one request straight to the server's handle() as a framed message, with no socket, and
// decodes the reply as RS. RQ and RS must be a matching pair: the reply's id and a whole decode of
// its body are both checked.
template <typename RS, typename RQ>
RS ask(DevServer& server, RQ rq) {
  const auto bytes = net::testing::encodeFrame({static_cast<uint16_t>(RQ::ID), 0, 0, 7, rq.getByte().value()->bytes()});
  const auto reply = server.handle(1, bytes);
  size_t used = 0;
  auto frame = net::testing::decodeFrame(reply, used);
  RS rs;
  EXPECT_TRUE(frame);
  // With no frame to decode, the failure is already recorded and the caller gets a default RS, so
  // its own checks run on default values.
  if (!frame) return rs;
  EXPECT_EQ(frame->id, RS::ID);
  auto body = lib::CustomByteArray::create();
  body->writeBytes(std::span<const uint8_t>(frame->body));
  body->setPosition(0);
  rs.readByte(*body);
  EXPECT_TRUE(rs.decodedWhole());
  return rs;
}

// gtest builds a new fixture for each test, so every test starts with a fresh server on the sample
// player. Credits, spent power and changed tables don't carry over.
class BattleAnswerTest : public ::testing::Test {
 protected:
  BattleAnswerTest() : server_(samplePlayer()) {
    auto tables = readFightTables(sourceDir() + "/content/tables");
    EXPECT_TRUE(tables.ok()) << tables.status().toString();
    if (tables.ok()) server_.setTables(tables.value());
  }

  // Nine zeros name no card, yet the tests below expect this line-up to win. Placing only 50001
  // gives a different fight.
  net::SC_PACK_PLAYER_START_COMBAT_RS1 start(std::vector<uint32_t> places = std::vector<uint32_t>(9, 0)) {
    return start(server_, std::move(places));
  }
  // Static and taking the server, so that the same request can be put to a second server and the
  // two fights compared.
  static net::SC_PACK_PLAYER_START_COMBAT_RS1 start(DevServer& server, std::vector<uint32_t> places) {
    net::CS_PACK_PLAYER_START_COMBAT_RQ1 rq;
    rq.miInstID = 101;
    rq.miCombatIdx = 1;
    // The count goes out beside the list and is taken from it so that the two agree. It is a byte,
    // which limits the list to 255 places.
    rq.miPosCount = static_cast<uint8_t>(places.size());
    *rq.moPosSet = places;
    return ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(server, rq);
  }
  std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>> allRounds(const net::SC_PACK_PLAYER_START_COMBAT_RS1& rs) {
    return allRounds(server_, rs);
  }
  // The start's rounds and those the round requests bring, in order.
  static std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>> allRounds(DevServer& server,
                                                                        const net::SC_PACK_PLAYER_START_COMBAT_RS1& rs) {
    std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>> out(rs.moRound->begin(), rs.moRound->end());
    while (out.size() < rs.miTotalRoundCount) {
      net::CS_PACK_PLAYER_COMBAT_ROUND_RQ rq;
      rq.miCombatIdx = rs.miCombatIdx;
      // Tells the server how many rounds are already held. If the start brought 3 of 7, the first
      // request says 3, and each later one says the size reached by then.
      rq.miGetedRoundCount = static_cast<uint8_t>(out.size());
      const auto more = ask<net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(server, rq);
      // An empty reply ends the loop, which would otherwise ask forever. The list then stays short
      // of the total, which a caller can check.
      if (more.moRound->empty()) break;
      out.insert(out.end(), more.moRound->begin(), more.moRound->end());
    }
    return out;
  }
  // Flattens the fight into one string so that two fights compare with a single check. An action
  // from place 0 that takes 40 life from place 128 becomes "0>128:-40 ". Order counts, and each
  // target must carry at least two property changes, as the second is the one read.
  static std::string text(const std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>>& rounds) {
    std::string out;
    for (const auto& round : rounds)
      for (const auto& action : *round->moActions)
        for (const auto& target : *action->moTargets)
          out += std::to_string(action->miActionPos) + ">" + std::to_string(target->miTargetPos) + ":" +
                 std::to_string((*target->moChgPropertyList)[1]->miTargetValue) + " ";
    return out;
  }

  DevServer server_;
};

TEST_F(BattleAnswerTest, TheLineUpWinsAFightWhoseRoundsComeInBatchesAndFellEveryEnemy) {
  const auto rs = start();
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miCombatResult, kFightVictory);
  ASSERT_EQ(rs.moOpposites->size(), 6u);
  EXPECT_EQ((*rs.moOpposites)[0]->miCardTypeID, 1004);
  EXPECT_LE(rs.miRoundCount, 3);
  EXPECT_EQ(rs.miRoundCount, rs.moRound->size());
  const auto rounds = allRounds(rs);
  ASSERT_EQ(rounds.size(), rs.miTotalRoundCount);
  // Every enemy loses exactly the life it had; the player's cards strike from their places.
  std::map<int, int64_t> lost;
  for (const auto& round : rounds)
    for (const auto& action : *round->moActions) {
      const auto& target = (*action->moTargets)[0];
      // Each action must cross sides. From 0 to 128 both comparisons are false, from 128 to 0 both
      // are true; a blow at one's own side makes them differ.
      EXPECT_EQ(action->miActionPos >= kFirstEnemySlot, target->miTargetPos < kFirstEnemySlot);
      // The change is negative for a loss, so subtracting it adds up the damage: -40 raises the
      // total by 40.
      lost[target->miTargetPos] -= (*target->moChgPropertyList)[1]->miTargetValue;
    }
  const rt::Array& sample = arrayAt(at(server_.sample(), "battle"), "enemies");
  // Equality means the last blow counts only the life that was left, not its full strength. Places
  // 128 and 129 are the sample's first two enemies, in order.
  EXPECT_EQ(lost[128], at(sample.get(0), "miHP").toNumber());
  EXPECT_EQ(lost[129], at(sample.get(1), "miHP").toNumber());
  EXPECT_GT(rs.miTotalRoundCount, rs.miRoundCount) << "the sample's fight needs round requests";
}

TEST_F(BattleAnswerTest, TheSameFightComesOutTheSameAndAnotherLineUpFightsAnother) {
  const std::string first = text(allRounds(start()));
  DevServer again(samplePlayer());
  // Both servers fight on the same tables, so equal text shows that the outcome doesn't depend on
  // the server instance.
  again.setTables(server_.tables());
  EXPECT_EQ(text(allRounds(again, start(again, std::vector<uint32_t>(9, 0)))), first);
  // The captain alone.
  EXPECT_NE(text(allRounds(start({50001, 0, 0, 0, 0, 0, 0, 0, 0}))), first);
}

TEST_F(BattleAnswerTest, AVictoryIsCreditedToThePlayersStateOnce) {
  // A reference to the live state: the card count and gold must be copied before the fight,
  // because later reads through it see the credited values.
  rt::Value& data = server_.sample();
  const size_t cards = arrayAt(data, "cards").size();
  const double gold = at(at(data, "player"), "miGold").toNumber();
  const auto rs = start();
  ASSERT_EQ(rs.miCombatResult, kFightVictory);
  ASSERT_EQ(rs.moAward->moCardList->size(), 1u);
  EXPECT_EQ((*rs.moAward->moCardList)[0]->miCardTypeID, 1002);
  int32_t silver = 0;
  // Property type 4 carries the silver, which is added to the player's miGold, as the check below
  // shows.
  for (const auto& change : *rs.moAward->moAwardValueList)
    if (change->miChgPropertyType == 4) silver = change->miTargetValue;
  EXPECT_GT(silver, 0);
  EXPECT_EQ(arrayAt(data, "cards").size(), cards + 1);
  EXPECT_EQ(at(at(data, "player"), "miGold").toNumber(), gold + silver);
  const rt::Array& completed = arrayAt(at(data, "progress"), "completed");
  EXPECT_EQ(at(completed.get(0), "miCompletedTimes").toUint32(), 3u);
  // The rounds fetched after the start credit nothing more.
  allRounds(rs);
  EXPECT_EQ(arrayAt(data, "cards").size(), cards + 1);
}

TEST_F(BattleAnswerTest, AStageOfTwoWavesGoesOnAfterTheFirstAndIsCreditedAfterTheLast) {
  rt::Value& data = server_.sample();
  // A second wave of stage 101 in the content's table.
  const rt::Value tables = server_.tables();
  // The copied Value still refers to the server's own table, so the pushed row takes effect
  // without another setTables().
  at(at(tables, "copyToBattle"), "rows").asArray()->push(rt::Value(rt::Array::create({101, 1012})));
  const size_t cards = arrayAt(data, "cards").size();
  const double spirit = at(at(data, "player"), "miSpirit").toNumber();
  // Built by hand because start() sends combat index 1, which is the last wave here. The first
  // request leaves the index at its default.
  net::CS_PACK_PLAYER_START_COMBAT_RQ1 rq;
  rq.miInstID = 101;
  rq.miPosCount = 9;
  *rq.moPosSet = std::vector<uint32_t>(9, 0);
  const auto first = ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(server_, rq);
  EXPECT_EQ(first.miCombatResult, 0) << "the wave is won, the stage goes on";
  EXPECT_TRUE(first.moAward->moAwardValueList->empty());
  EXPECT_EQ(arrayAt(data, "cards").size(), cards);
  EXPECT_EQ(at(at(data, "player"), "miSpirit").toNumber(), spirit) << "the stage's power, at its victory";
  rq.miCombatIdx = 1;
  const auto last = ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(server_, rq);
  EXPECT_EQ(last.miCombatIdx, 1);
  EXPECT_EQ(last.miCombatResult, kFightVictory);
  EXPECT_EQ(last.miCurInstQuality, 3);
  EXPECT_EQ(arrayAt(data, "cards").size(), cards + 1);
  // The 2 power is taken once for the whole stage, not once for each wave.
  EXPECT_EQ(at(at(data, "player"), "miSpirit").toNumber(), spirit - 2);
  EXPECT_EQ(last.miCurSpirit, spirit - 2);
}

TEST_F(BattleAnswerTest, ARefusedStartCreditsNothing) {
  rt::Value& data = server_.sample();
  // The code planted in the sample's battle entry is the one the start reply must return as its
  // result, with no rounds and no credit.
  if (rt::Object* battle = at(data, "battle").asObject()) battle->set("refuse", 0x80002730);
  const size_t cards = arrayAt(data, "cards").size();
  const auto rs = start();
  EXPECT_EQ(rs.miResult, 0x80002730u);
  EXPECT_TRUE(rs.moRound->empty());
  EXPECT_EQ(arrayAt(data, "cards").size(), cards);
}

TEST(ResolverTest, ALineUpTooWeakLosesWithinTheRoundLimit) {
  // The sides are far apart, attack 5 against 5000 life and attack 30 against 50, so that the
  // defeat is clear-cut.
  const Fight fight = resolveFight({{.slot = 0, .hp = 50, .attack = 5}}, {{.slot = 128, .hp = 5000, .attack = 30}}, 3);
  EXPECT_EQ(fight.result, kFightDefeat);
  EXPECT_LE(fight.rounds.size(), kMaxRounds);
  // The life ends at exactly 0, not below, so the fight was lost by a fallen card and not by
  // running out of rounds.
  EXPECT_EQ(fight.ours[0].hp, 0);
}

TEST(DevServerStateTest, TheStateIsKeptInItsFileAndAServerOnItContinues) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("devserver_state_" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(file);
  {
    // The inner scope destroys the first server before the file is read, so what follows rests on
    // the file alone.
    DevServer server(samplePlayer());
    server.keepStateIn(file.string());
    // The file must exist before any request has been handled: keepStateIn() writes the state at
    // once.
    ASSERT_TRUE(std::filesystem::exists(file));
    net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ rq;
    rq.miCardID = 50002;
    EXPECT_EQ(ask<net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS>(server, rq).miResult, 0u);
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto kept = DevServer::Player::fromJson(text.str());
  ASSERT_TRUE(kept.ok());
  DevServer server(kept.value());
  // The captain is the card in the team's first place, so the choice of 50002 must show there.
  EXPECT_EQ(arrayAt(server.sample(), "team").get(0).toUint32(), 50002u);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

class SweepAnswerTest : public BattleAnswerTest {
 protected:
  net::SC_PACK_PLAYER_CLEAN_OUT_INST_RS sweep(uint16_t stage) {
    net::CS_PACK_PLAYER_CLEAN_OUT_INST_RQ rq;
    rq.miInstID = stage;
    return ask<net::SC_PACK_PLAYER_CLEAN_OUT_INST_RS>(server_, rq);
  }
  // Looked up anew on each call. The returned Value refers to the server's state, so setting a
  // field through it changes the player.
  rt::Value player() { return at(server_.sample(), "player"); }
  // Gives 0 for a stage without a record, so stages never cleared and stages that don't exist read
  // alike.
  uint32_t clears(uint32_t stage) {
    const rt::Array& completed = arrayAt(at(server_.sample(), "progress"), "completed");
    for (size_t i = 0; i < completed.size(); ++i)
      if (at(completed.get(i), "miID").toUint32() == stage) return at(completed.get(i), "miCompletedTimes").toUint32();
    return 0;
  }
};

TEST_F(SweepAnswerTest, AThreeStarStageIsSweptForItsPowerAndGivesAVictorysAward) {
  const double spirit = at(player(), "miSpirit").toNumber(), gold = at(player(), "miGold").toNumber();
  const double exp = at(player(), "miExp").toNumber();
  const size_t cards = arrayAt(server_.sample(), "cards").size();
  const uint32_t before = clears(103);
  const auto rs = sweep(103);
  ASSERT_EQ(rs.miResult, 0u);
  // Stage 103 costs 2 power.
  EXPECT_EQ(rs.miCurSpirit, spirit - 2);
  EXPECT_EQ(at(player(), "miSpirit").toNumber(), spirit - 2);
  // Indexing a map by an absent type yields 0, so a missing silver or experience entry fails the
  // checks below instead of crashing.
  std::map<uint8_t, int32_t> values;
  for (const auto& change : *rs.moAward->moAwardValueList) values[change->miChgPropertyType] = change->miTargetValue;
  EXPECT_EQ(rs.moAward->miAwardValueCount, 2);
  ASSERT_GT(values[4], 0) << "silver";
  ASSERT_GT(values[17], 0) << "experience";
  EXPECT_EQ(at(player(), "miGold").toNumber(), gold + values[4]);
  EXPECT_EQ(at(player(), "miExp").toNumber(), exp + values[17]);
  ASSERT_EQ(rs.moAward->miCardCount, 1);
  EXPECT_EQ((*rs.moAward->moCardList)[0]->miCardTypeID, 1002);
  EXPECT_EQ(arrayAt(server_.sample(), "cards").size(), cards + 1);
  EXPECT_EQ(clears(103), before + 1);
}

TEST_F(SweepAnswerTest, WhatCannotBeSweptIsRefusedAndTakesNothing) {
  struct Case {
    const char* what;
    uint16_t stage;
    double spirit;
    uint32_t result;
  };
  // The first three cases have 70 power, so only the stage can be the reason for refusal. The last
  // uses stage 103, which can be swept, with 1 power against its cost of 2, and expects a
  // different code.
  for (const Case& c : {Case{"two stars", 201, 70, 0x80002742}, Case{"never cleared", 301, 70, 0x80002742},
                        Case{"no such stage", 999, 70, 0x80002742}, Case{"short of power", 103, 1, 0x80002744}}) {
    SCOPED_TRACE(c.what);
    // The cases share one server, so the power is set again for each, and the gold and clears are
    // read afresh before the sweep.
    player().asObject()->set("miSpirit", c.spirit);
    const double gold = at(player(), "miGold").toNumber();
    const uint32_t before = clears(c.stage);
    const auto rs = sweep(c.stage);
    EXPECT_EQ(rs.miResult, c.result);
    EXPECT_EQ(at(player(), "miSpirit").toNumber(), c.spirit);
    EXPECT_EQ(at(player(), "miGold").toNumber(), gold);
    EXPECT_EQ(clears(c.stage), before);
    EXPECT_TRUE(rs.moAward->moAwardValueList->empty());
  }
}

}  // namespace
}  // namespace devserver
