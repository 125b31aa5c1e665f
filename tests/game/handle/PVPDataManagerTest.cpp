// The arena entry and card conversions, and the army cache's replacement rule.

#include "game/handle/PVPDataManager.h"

#include <gtest/gtest.h>

#include "engine/base/ClassWideState.h"
#include "game/handle/LoginHandlers.h"
#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/guild.h"

namespace handle {
namespace {

using namespace game::net;

// Checks how arena entries and card records become models, and how the army cache files opponents.
// The conversions are static calls on plain records. The cache tests push entries in through
// addArmyData or the login handlers and read them back by user id. The cache is class-wide, so
// each test that fills it resets that state before and after.
TEST(PVPDataManager, ArenaEntryAndAnotherPlayersCard) {
  Stru_PLAYER_PVP_INFO_CL e;
  e.miUserID = 7;
  e.miRank = 0;
  // Both ranks arrive counted from 0 and gain one: 0 becomes 1 and 4 becomes 5. The other numbers
  // pass unchanged.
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
  c.miCardExp = 100;
  // The experience of 100 and this item are set so that the 0 and the empty list below show
  // transRoleData leaves both out.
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
  rt::resetClassWideState();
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
  // This entry has arena data but no army, so a merge with user 1's first entry would show up as a
  // leftover army. The order 1, 2, 3 becomes 2, 3, 1.
  PVPDataManager::addArmyData(entry(1, false));
  std::vector<uint32_t> users;
  for (const auto& a : PVPDataManager::otherPlayerData()) users.push_back(a->userID);
  EXPECT_EQ(users, (std::vector<uint32_t>{2, 3, 1}));
  auto one = PVPDataManager::getArmyDataByID(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->army, nullptr) << "the old entry's army does not carry over";
  EXPECT_TRUE(one->pvpdata.has_value());
  EXPECT_EQ(PVPDataManager::getArmyDataByID(9), nullptr);
  // Deleting an id that is not cached changes nothing; the drop from 3 entries to 2 comes from
  // user 2.
  PVPDataManager::delArmyDataByID(9);
  PVPDataManager::delArmyDataByID(2);
  EXPECT_EQ(PVPDataManager::otherPlayerData().size(), 2u);
  rt::resetClassWideState();
}

TEST(PVPDataManager, ADuelsArmyJoinsTheArenaEntryWhereAStrongholdsReplacesIt) {
  rt::resetClassWideState();
  auto handlers = LoginHandlers::create({});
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
  // User 1 keeps the listed arena data and gains the army. User 2 goes through storeOpponentArmy
  // and loses that data. User 3 was not listed, so fileDuelArmy makes an entry with the army
  // alone.
  handlers->fileDuelArmy(1, army);
  handlers->storeOpponentArmy(2, army);
  handlers->fileDuelArmy(3, army);
  for (uint32_t user : {1u, 2u, 3u}) {
    auto entry = PVPDataManager::getArmyDataByID(user);
    ASSERT_NE(entry, nullptr) << user;
    EXPECT_EQ(entry->army, army) << user;
    EXPECT_EQ(entry->pvpdata.has_value(), user == 1) << user;
  }
  EXPECT_EQ(PVPDataManager::getArmyDataByID(1)->pvpdata->strName(), "listed");
  rt::resetClassWideState();
}

}  // namespace
}  // namespace handle
