// The stronghold attack against the scripted server: taken without a fight, the energy count-down, and the
// codes that end in the failure callback.

#include <gtest/gtest.h>

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/BattleFixture.h"

#include "engine/display/Sprite.h"
#include "game/control/ControlBangZhan.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"

namespace game::control {
namespace {

using testing::rounds;

class ControlBangZhanTest : public testing::BattleFixture {
 protected:
  ControlBangZhanTest() {
    ControlBangZhan::Hooks h;
    h.fetch = hooks();
    h.clearGuildWarInfo = [this] { ++infoCleared; };
    h.applyAward = [this](const rt::Value& container, const auto& award) {
      awardContainers.push_back(container);
      EXPECT_NE(award, nullptr);
    };
    keep(ControlBangZhan::create(info, sys, h));
    sys.asTemp().setAttackJuDianID(3);
    frame::g::bridge().setObjByName(keys::kJuDianView, rt::Value(juDian));
  }
  int infoCleared = 0;
  std::vector<rt::Value> awardContainers;
  std::shared_ptr<rt::Sprite> juDian = rt::Sprite::create();
};

TEST_F(ControlBangZhanTest, TakenWithoutAFightTheAwardIsGivenAndNothingWaitsForTheBattle) {
  uint32_t attacked = 99;
  server.on<net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ, net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(
      [&](const auto& rq, auto& rs) {
        attacked = rq.miAttackIdx;
        rs.miCombatResult = ControlBangZhan::kTakenWithoutFight;
        rs.miCurEnergy = 2;
      });
  sys.asTemp().setWaiwuCurTab(3);
  info.game().setInGame(true);
  frame::g::event().runEventBridge(keys::kBangZhanKey, rt::Value(rt::makeFunction([this] { ++completions; })));
  ASSERT_TRUE(drive([&] { return !awardContainers.empty(); }));
  EXPECT_EQ(attacked, 2u);
  EXPECT_EQ(completions, 0) << "no battle screen for a fight that was not fought";
  EXPECT_FALSE(info.game().inGame());
  EXPECT_EQ(infoCleared, 1);
  EXPECT_EQ(sys.asTemp().waiwuCurTab(), 1u);
  EXPECT_EQ(bridgeRuns, (std::vector<std::string>{std::string(keys::kSwitchModule) + " view_bangZhan"}));
  EXPECT_EQ(awardContainers[0].asNative<rt::Sprite>(), juDian.get());
  EXPECT_FALSE(publishedBattle());
}

TEST_F(ControlBangZhanTest, EnergyLeavingTheCapRestartsItsCountDown) {
  server.on<net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ, net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(
      [](const auto&, auto& rs) { rs.miCurEnergy = 3; });
  server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(
      [](const auto&, auto& rs) { rs.moRound = rounds(2); });
  for (auto [energy, countDownAfter] : {std::pair<int32_t, double>{6, 360}, {4, 100}}) {
    SCOPED_TRACE(energy);
    completions = 0;
    auto user = info.user();
    user.setEnergyMax(6);
    user.setEnergy(energy);
    user.setEnergyNextTime(100);
    fetch(keys::kBangZhanKey);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(user.energy(), 3);
    EXPECT_EQ(user.energyNextTime(), countDownAfter);
    EXPECT_EQ(publishedBattle()->round.size(), 2u);
  }
}

TEST_F(ControlBangZhanTest, EveryRefusalGoesBackToTheWarWithItsTextAndEndsInTheFailureCallback) {
  for (uint32_t code : {kCoolDownRunning, 60001u}) {
    SCOPED_TRACE(code);
    failures = 0;
    bridgeRuns.clear();
    socketErrors.clear();
    server.on<net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ, net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(
        [code](const auto&, auto& rs) { rs.miResult = code; });
    info.game().setInGame(true);
    fetch(keys::kBangZhanKey);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(info.game().inGame());
    EXPECT_EQ(socketErrors, std::vector<uint32_t>{code});
    EXPECT_EQ(count(keys::kSwitchModule), 1);
  }
}

}  // namespace
}  // namespace game::control
