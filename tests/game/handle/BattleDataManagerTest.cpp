// The four battle-start converters against hand-built replies, the arena entry and card conversions, and
// the army cache's replacement rule.

#include "game/handle/BattleDataManager.h"

#include <gtest/gtest.h>

#include "engine/base/ClassWideState.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/PVPDataManager.h"
#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/guild.h"

namespace handle {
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

// A template because the reply types share these two fields but are separate types. The count is
// its own field and has to be set along with the list; the converters' tests check both.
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

TEST(BattleDataManager, CannotBeConstructed) {
  // EXPECT_THROW proves that construction throws, and the try block below then reads the message.
  // The second check alone would pass silently if nothing were thrown.
  EXPECT_THROW({ BattleDataManager m; }, std::logic_error);
  try {
    BattleDataManager m;
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "can not construct");
  }
}

// The counts, the list contents and the helper's values are separate fields in the reply, so each
// one is set and checked by itself.
TEST(BattleDataManager, InstanceFightCopiesEveryField) {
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
  // Kept different from the two rounds of this reply, so that roundCount and totalRoundCount can't
  // be mixed up unnoticed.
  r.miTotalRoundCount = 9;
  r.miCurInstQuality = 3;
  r.miAssitPlayerHP = 800;
  r.miAssitPlayerRage = 40;
  r.miAssitPlayerCardTypeID = 55;
  r.miCurSpirit = 17;
  BattleModel b;
  BattleDataManager::transCopyBattleData(r, b);
  EXPECT_EQ(b.combatResult, 3u);
  EXPECT_EQ(b.oppositeCount, 2u);
  ASSERT_EQ(b.opposites.size(), 2u);
  EXPECT_EQ(b.opposites[0].miCardTypeID, 11u);
  EXPECT_EQ(b.opposites[0].miStatus, 1u);
  EXPECT_EQ(b.opposites[0].miHP, 500u);
  EXPECT_EQ(b.opposites[0].miRage, 20u);
  EXPECT_EQ(maxHps(b), (std::vector<uint32_t>{0, 0})) << "only the world boss gives maximum health";
  // The elements are shared pointers, so equality here means the same round objects and not equal
  // copies. The award below is shared in the same way, so a change made through the model also
  // shows in the reply.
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
  // This reply brings spirit and no energy, so curEnergy keeps its default. The arena and
  // stronghold converters fill it instead.
  EXPECT_EQ(b.curEnergy, 0u);
}

// Both converters read the opponents from the detailed army inside the reply. They leave
// oppositeCount at 0, so code that handles these battles has to take the number from
// opposites.size(), which is 3 here.
TEST(BattleDataManager, ArenaAndStrongholdTakeOpponentsFromTheArmy) {
  auto army = std::make_shared<Stru_PLAYER_DETAIL_ARMY>();
  for (uint32_t i = 0; i < 3; ++i) army->moOpposites->push_back(opposite(20 + i, 0, 100, 5));
  // No rounds are added to the duel, which covers the empty round list; the stronghold reply gets
  // two.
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
  BattleDataManager::transPVPBattleData(duel, a);
  BattleDataManager::transBangZhanBattleData(hold, s);
  for (const BattleModel* b : {&a, &s}) {
    EXPECT_EQ(b->opposites.size(), 3u);
    EXPECT_EQ(b->oppositeCount, 0u);
    EXPECT_EQ(b->totalRoundCount, 0u);
    // The army is passed on as the same shared object, so both models point at one army.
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

TEST(BattleDataManager, WorldBossFillsMaximumHealth) {
  SC_PACK_PLAYER_BOSS_INST_START_RS r;
  r.miCombatResult = 0;
  r.miOppositeCount = 2;
  // The boss reply uses its own opponent record, which has a maximum health beside the current
  // one. The maxima differ per opponent (10000 and 10001) so that a mix-up between entries would
  // show.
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
  // Set to 1 so that the 0 expected in the model proves the field is left out, and not merely that
  // it was zero to begin with.
  r.miAssitPlayerInvalid = 1;
  BattleModel b;
  BattleDataManager::transWorldBossBattleData(r, b);
  EXPECT_EQ(maxHps(b), (std::vector<uint32_t>{10000, 10001}));
  EXPECT_EQ(b.opposites[1].miHP, 9000u);
  EXPECT_EQ(b.nextInstIDList, (std::vector<uint32_t>{5}));
  EXPECT_EQ(b.combatIdx, 1u);
  EXPECT_EQ(b.totalRoundCount, 4u);
  EXPECT_EQ(b.curSpirit, 8u);
  EXPECT_EQ(b.assitPlayerInvalid, 0u) << "not copied for the boss";
}

TEST(PVPDataManager, ArenaEntryAndAnotherPlayersCard) {
  Stru_PLAYER_PVP_INFO_CL e;
  e.miUserID = 7;
  // The entry counts ranks from 0 and the model from 1. Both ranks are shifted: 0 becomes 1 here,
  // and the result rank 4 becomes 5.
  e.miRank = 0;
  e.miResultRank = 4;
  e.miGroupID = 2;
  e.miWinningStreak = 3;
  e.mbAwarded = 1;
  e.miLv = 30;
  e.miHeadID = 12;
  e.miPower = 900;
  e.mstrName = "Ann";
  e.miCD = 60;
  model::InfoPlayerPVPModel m;
  PVPDataManager::transData(e, m);
  EXPECT_EQ(m.userID(), 7u);
  EXPECT_EQ(m.rank(), 1u) << "ranks count from 1";
  EXPECT_EQ(m.resultRank(), 5u);
  EXPECT_EQ(m.groupID(), 2u);
  EXPECT_EQ(m.winningStreak(), 3u);
  EXPECT_EQ(m.awarded(), 1u);
  EXPECT_EQ(m.lv(), 30u);
  EXPECT_EQ(m.headID(), 12u);
  EXPECT_EQ(m.power(), 900u);
  EXPECT_EQ(m.strName(), "Ann");
  EXPECT_EQ(m.miCD(), 60.0);

  Stru_CARD_DISPLAY_INFO c;
  c.miCardID = 5;
  c.miCardTypeID = 10;
  c.miCardLv = 8;
  c.moArmySkillID = 3;
  // The experience and the equipment id are filled in so that their absence from the converted
  // card means something: exp stays 0 and the equipment list exists but is empty.
  c.miCardExp = 100;
  c.moEquipIDList->push_back(44);
  auto card = PVPDataManager::transRoleData(c);
  EXPECT_EQ(card.serverId(), 5u);
  EXPECT_EQ(card.planId(), 10u);
  EXPECT_EQ(card.level(), 8u);
  EXPECT_EQ(card.zhenFaSkillsId(), 3u);
  EXPECT_EQ(card.exp(), 0u);
  EXPECT_EQ(card.equipIDList()->size(), 0u);
}

TEST(PVPDataManager, ReplacingMovesTheUserToTheEndWhole) {
  // The army cache is class-wide and outlives a test. It is cleared at the start against entries
  // from earlier tests, and again at the end so that none leak into later ones.
  rt::resetClassWideState();
  // An entry holds either an army or arena data here, never both, so anything carried over from an
  // old entry would be visible.
  auto entry = [](uint32_t user, bool withArmy) {
    auto a = std::make_shared<ArmyData>();
    a->userID = user;
    if (withArmy) a->army = std::make_shared<Stru_PLAYER_DETAIL_ARMY>();
    else a->pvpdata = model::InfoPlayerPVPModel();
    return a;
  };
  PVPDataManager::addArmyData(entry(1, true));
  PVPDataManager::addArmyData(entry(2, true));
  PVPDataManager::addArmyData(entry(3, true));
  // The old entry for user 1 is removed and the new one appended, so the order 1, 2, 3 becomes 2,
  // 3, 1.
  PVPDataManager::addArmyData(entry(1, false));
  std::vector<uint32_t> users;
  for (const auto& a : PVPDataManager::otherPlayerData()) users.push_back(a->userID);
  EXPECT_EQ(users, (std::vector<uint32_t>{2, 3, 1}));
  auto one = PVPDataManager::getArmyDataByID(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->army, nullptr) << "the old entry's army does not carry over";
  EXPECT_TRUE(one->pvpdata.has_value());
  EXPECT_EQ(PVPDataManager::getArmyDataByID(9), nullptr);
  // Deleting a user who has no entry changes nothing; only the next call takes the list from three
  // entries to two.
  PVPDataManager::delArmyDataByID(9);
  PVPDataManager::delArmyDataByID(2);
  EXPECT_EQ(PVPDataManager::otherPlayerData().size(), 2u);
  rt::resetClassWideState();
}

TEST(PVPDataManager, ADuelsArmyJoinsTheArenaEntryWhereAStrongholdsReplacesIt) {
  rt::resetClassWideState();
  auto handlers = LoginHandlers::create({});
  // An arena entry without an army, as the starting point for users 1 and 2. User 3 gets none.
  auto listed = [](uint32_t user) {
    auto a = std::make_shared<ArmyData>();
    a->userID = user;
    model::InfoPlayerPVPModel pvp;
    pvp.setUserID(user);
    pvp.setStrName("listed");
    a->pvpdata = pvp;
    return a;
  };
  PVPDataManager::addArmyData(listed(1));
  PVPDataManager::addArmyData(listed(2));
  auto army = std::make_shared<Stru_PLAYER_DETAIL_ARMY>();
  // Three paths: user 1 keeps the arena data and gains the army, user 2's entry is replaced and
  // loses the arena data, and user 3, who had no entry, gets a new one with the army alone.
  handlers->fileDuelArmy(1, army);
  handlers->storeOpponentArmy(2, army);
  handlers->fileDuelArmy(3, army);
  for (uint32_t user : {1u, 2u, 3u}) {
    auto entry = PVPDataManager::getArmyDataByID(user);
    ASSERT_NE(entry, nullptr) << user;
    EXPECT_EQ(entry->army, army) << user;
    // True for user 1 alone, whose entry was joined and not replaced.
    EXPECT_EQ(entry->pvpdata.has_value(), user == 1) << user;
  }
  EXPECT_EQ(PVPDataManager::getArmyDataByID(1)->pvpdata->strName(), "listed");
  rt::resetClassWideState();
}

}  // namespace
}  // namespace handle
