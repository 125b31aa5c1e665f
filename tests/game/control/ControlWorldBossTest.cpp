// The world-boss fetch against the scripted server: the whole fight in the start reply, and the paid restart.

#include <gtest/gtest.h>

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/BattleFixture.h"

#include "game/control/ControlWorldBoss.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/system_temp.h"

namespace game::control {
namespace {

using ControlWorldBossTest = testing::BattleFixture;
using testing::rounds;

TEST_F(ControlWorldBossTest, APaidWorldBossRestartIsChargedOnlyWhenSentAsOne) {
  keep(ControlWorldBoss::create(loop(), info, sys, hooks()));
  tables.add("copySmall", {{"gate_id", 4001}, {"need_energy", 1}, {"need_tael", 10}, {"need_money", 0}});
  info.copy().setSmall(4001);
  auto temp = sys.asTemp();
  temp.setWorldBossID(4001);
  std::vector<uint32_t> startTypes;
  server.on<net::CS_PACK_PLAYER_BOSS_INST_START_RQ, net::SC_PACK_PLAYER_BOSS_INST_START_RS>(
      [&](const auto& rq, auto& rs) {
        startTypes.push_back(rq.miStartType);
        temp.setWorldBossMoneyFight(!temp.worldBossMoneyFight());  // the screen changes its mind meanwhile
        rs.miCombatIdx = 0;
        rs.miCurSpirit = 9;
        rs.moRound = rounds(2);
        rs.miTotalRoundCount = 8;  // announced, never fetched: the start reply is the whole fight
      });
  const double now = loop().wallClockMs();
  struct Case {
    bool money;
    double nextTime;
    uint32_t startType;
    double rmbAfter;
    double rmbBefore = 100;
  };
  // A balance below the price (the server's figure came later) stops at none.
  for (const Case& c : {Case{true, now + 60000, 1, 70}, Case{true, now - 1, 0, 100}, Case{false, now + 60000, 0, 100},
                        Case{true, now + 60000, 1, 0, 20}}) {
    SCOPED_TRACE(c.startType);
    completions = 0;
    auto user = info.user();
    user.setRmb(c.rmbBefore);
    user.setGold(100);
    temp.setWorldBossMoneyFight(c.money);
    temp.setWorldBossFightNextTime(c.nextTime);
    fetch(keys::kWorldBossKey, false);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(startTypes.back(), c.startType);
    EXPECT_EQ(user.rmb(), c.rmbAfter);
    EXPECT_EQ(user.gold(), 90);
    EXPECT_EQ(user.power(), 9);
    EXPECT_EQ(info.game().field(), 1);
  }
  for (const auto& frame : server.received()) EXPECT_NE(frame.id, net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID);
}

}  // namespace
}  // namespace game::control
