// The four battle-start converters against hand-built replies.

#include "game/model/rules/BattleStart.h"

#include <gtest/gtest.h>

#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/guild.h"

namespace model::rules {
namespace {

using namespace game::net;
using game::model::BattleModel;

std::shared_ptr<Stru_OPPOSITE_DISPLAY_INFO> opposite(uint32_t type, uint32_t status, uint32_t hp, uint32_t rage) {
  auto o = std::make_shared<Stru_OPPOSITE_DISPLAY_INFO>();
  o->miCardTypeID = type;
  o->miStatus = status;
  o->miHP = hp;
  o->miRage = rage;
  return o;
}

template <typename Reply>
void twoRounds(Reply& r) {
  r.moRound->push_back(std::make_shared<Stru_COMBAT_ROUND>());
  r.moRound->push_back(std::make_shared<Stru_COMBAT_ROUND>());
  r.miRoundCount = 2;
}

std::vector<uint32_t> maxHps(const BattleModel& b) {
  std::vector<uint32_t> out;
  for (const auto& o : b.opposites) out.push_back(o.maxHP);
  return out;
}

TEST(BattleStart, InstanceFightCopiesEveryField) {
  SC_PACK_PLAYER_START_COMBAT_RS1 r;
  r.miResult = 0;
  r.miCombatResult = 3;
  r.miOppositeCount = 2;
  r.moOpposites->push_back(opposite(11, 1, 500, 20));
  r.moOpposites->push_back(opposite(12, 0, 300, 0));
  *r.moNextInstIDList = {701, 702};
  r.miNextInstCount = 2;
  r.miAssitPlayerInvalid = 1;
  r.miCombatIdx = 2;
  twoRounds(r);
  r.miTotalRoundCount = 9;
  r.miCurInstQuality = 3;
  r.miAssitPlayerHP = 800;
  r.miAssitPlayerRage = 40;
  r.miAssitPlayerCardTypeID = 55;
  r.miCurSpirit = 17;
  BattleModel b;
  transCopyBattleData(r, b);
  EXPECT_EQ(b.combatResult, 3u);
  EXPECT_EQ(b.oppositeCount, 2u);
  ASSERT_EQ(b.opposites.size(), 2u);
  EXPECT_EQ(b.opposites[0].miCardTypeID, 11u);
  EXPECT_EQ(b.opposites[0].miStatus, 1u);
  EXPECT_EQ(b.opposites[0].miHP, 500u);
  EXPECT_EQ(b.opposites[0].miRage, 20u);
  EXPECT_EQ(maxHps(b), (std::vector<uint32_t>{0, 0})) << "only the world boss gives maximum health";
  EXPECT_EQ(b.round, *r.moRound) << "the reply's round records themselves";
  EXPECT_EQ(b.award, r.moAward);
  EXPECT_EQ(b.nextInstCount, 2u);
  EXPECT_EQ(b.nextInstIDList, (std::vector<uint32_t>{701, 702}));
  EXPECT_EQ(b.assitPlayerInvalid, 1u);
  EXPECT_EQ(b.combatIdx, 2u);
  EXPECT_EQ(b.roundCount, 2u);
  EXPECT_EQ(b.totalRoundCount, 9u);
  EXPECT_EQ(b.curInstQuality, 3u);
  EXPECT_EQ(b.assitPlayerHP, 800u);
  EXPECT_EQ(b.assitPlayerRage, 40u);
  EXPECT_EQ(b.assitPlayerCardTypeID, 55u);
  EXPECT_EQ(b.curSpirit, 17u);
  EXPECT_EQ(b.curEnergy, 0u);
}

TEST(BattleStart, ArenaAndStrongholdTakeOpponentsFromTheArmy) {
  auto army = std::make_shared<Stru_PLAYER_DETAIL_ARMY>();
  for (uint32_t i = 0; i < 3; ++i) army->moOpposites->push_back(opposite(20 + i, 0, 100, 5));
  SC_PACK_PLAYER_PVP_DUEL_RS duel;
  duel.miCombatResult = 1;
  duel.moDetailArmy = army;
  duel.miCurInstQuality = 2;
  duel.miCurEnergy = 4;
  SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS hold;
  hold.miCombatResult = 3;
  hold.moDetailArmy = army;
  twoRounds(hold);
  hold.miCurEnergy = 6;
  hold.miTargetUserID = 99;
  BattleModel a, s;
  transPVPBattleData(duel, a);
  transBangZhanBattleData(hold, s);
  for (const BattleModel* b : {&a, &s}) {
    EXPECT_EQ(b->opposites.size(), 3u);
    EXPECT_EQ(b->oppositeCount, 0u);
    EXPECT_EQ(b->totalRoundCount, 0u);
    EXPECT_EQ(b->detailArmy, army);
    EXPECT_TRUE(b->nextInstIDList.empty());
  }
  EXPECT_TRUE(a.round.empty()) << "no rounds: an empty list";
  EXPECT_EQ(a.roundCount, 0u);
  EXPECT_EQ(a.curEnergy, 4u);
  EXPECT_EQ(a.curInstQuality, 2u);
  EXPECT_EQ(s.round.size(), 2u);
  EXPECT_EQ(s.curEnergy, 6u);
  EXPECT_EQ(s.combatResult, 3u);
}

TEST(BattleStart, WorldBossFillsMaximumHealth) {
  SC_PACK_PLAYER_BOSS_INST_START_RS r;
  r.miCombatResult = 0;
  r.miOppositeCount = 2;
  for (uint32_t i = 0; i < 2; ++i) {
    auto o = std::make_shared<Stru_OPPOSITE_DISPLAY_INFO1>();
    o->miCardTypeID = 30 + i;
    o->miMaxHP = 10000 + i;
    o->miHP = 9000;
    r.moOpposites->push_back(o);
  }
  *r.moNextInstIDList = {5};
  r.miCombatIdx = 1;
  r.miTotalRoundCount = 4;
  r.miCurSpirit = 8;
  r.miAssitPlayerInvalid = 1;
  BattleModel b;
  transWorldBossBattleData(r, b);
  EXPECT_EQ(maxHps(b), (std::vector<uint32_t>{10000, 10001}));
  EXPECT_EQ(b.opposites[1].miHP, 9000u);
  EXPECT_EQ(b.nextInstIDList, (std::vector<uint32_t>{5}));
  EXPECT_EQ(b.combatIdx, 1u);
  EXPECT_EQ(b.totalRoundCount, 4u);
  EXPECT_EQ(b.curSpirit, 8u);
  EXPECT_EQ(b.assitPlayerInvalid, 0u) << "not copied for the boss";
}

}  // namespace
}  // namespace model::rules
