// The arena duel against the scripted server: its price, cool-down and streak, the quest hooks, and the paid
// re-run offered while the cool-down runs.

#include <gtest/gtest.h>

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/BattleFixture.h"

#include "game/control/ControlPK.h"
#include "game/model/info_copy.h"
#include "game/model/info_arena.h"
#include "game/model/system_temp.h"
#include "game/net/arena.h"

namespace game::control {
namespace {

using testing::rounds;

// Runs arena duels against a scripted server and checks what a finished or refused duel leaves
// behind: the player's money and energy, the streak, the cool-down, the bridges that ran and the
// published battle. A duel takes two requests, the duel itself and then its further rounds, so a
// test that expects completion scripts both. Handlers record what was asked, letting the tests
// compare requests as well as results.
class ControlPKTest : public testing::BattleFixture {
 protected:
  ControlPKTest() {
    pk = keep(ControlPK::create(loop(), info, sys,
                                {hooks(), [this](uint32_t id, auto army) { armies.emplace_back(id, army); }}));
    sys.asTemp().setPvPFightID(808);
  }
  void answerDuel(uint32_t combatResult, uint32_t energy = 4) {
    server.on<net::CS_PACK_PLAYER_PVP_DUEL_RQ, net::SC_PACK_PLAYER_PVP_DUEL_RS>(
        [this, combatResult, energy](const auto& rq, auto& rs) {
          duelTypes.push_back(rq.miDuelType);
          rs.miCombatResult = combatResult;
          rs.miCurEnergy = energy;
          // One round here and two from the follow-up reply make the three rounds the published
          // battle must hold.
          rs.moRound = rounds(1);
        });
    server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([this](const auto& rq, auto& rs) {
      roundAsks.emplace_back(rq.miCombatIdx, rq.miGetedRoundCount);
      rs.miTotalRoundCount = 9;  // more than it carries: the duel completes after this reply all the same
      rs.moRound = rounds(2);
    });
  }
  std::shared_ptr<ControlPK> pk;
  std::vector<std::pair<uint32_t, std::shared_ptr<net::Stru_PLAYER_DETAIL_ARMY>>> armies;
  std::vector<uint32_t> duelTypes;
  std::vector<std::pair<uint32_t, uint32_t>> roundAsks;
};

TEST_F(ControlPKTest, APaidDuelCostsTenNeverBelowZeroAndTheResultMovesTheCoolDownAndTheStreak) {
  struct Case {
    uint32_t paid;
    double rmb;
    uint32_t combatResult;
    double rmbAfter;
    bool lost;
  };
  // Result 3 counts as a win, 1 and 2 as losses. A paid duel takes 10 but stops at 0, so 7 becomes
  // 0 and 25 becomes 15; unpaid ones leave 25 and 3 as they were.
  const Case cases[] = {{1, 7, 3, 0, false}, {1, 25, 1, 15, true}, {0, 25, 2, 25, true}, {0, 3, 3, 3, false}};
  // From 4 the streak runs 5, 0, 0, 1 through the four cases, so the last win also shows a restart
  // from zero.
  info.userPVPData().setWinningStreak(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rmb);
    completions = 0;
    bridgeRuns.clear();
    sys.asTemp().setPvPUseGoldFight(c.paid);
    info.user().setRmb(c.rmb);
    answerDuel(c.combatResult);
    const uint32_t streak = info.userPVPData().winningStreak();
    fetch(keys::kPKKey, false);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(duelTypes.back(), c.paid);
    EXPECT_EQ(info.user().rmb(), c.rmbAfter);
    EXPECT_EQ(info.user().energy(), 4);
    const double now = loop().wallClockMs();
    if (c.lost) {
      // A loss puts the cool-down end 600,000 ms, ten minutes, after now; a win sets it to 0 and
      // stores the current time in miCD instead.
      EXPECT_EQ(sys.asTemp().PvPCDLastTime(), now + 600000);
      EXPECT_EQ(info.userPVPData().winningStreak(), 0u);
    } else {
      EXPECT_EQ(sys.asTemp().PvPCDLastTime(), 0);
      EXPECT_EQ(info.userPVPData().miCD(), now);
      EXPECT_EQ(info.userPVPData().winningStreak(), streak + 1);
    }
    // The three quest hooks run in this order, after losses too.
    EXPECT_EQ(bridgeRuns, (std::vector<std::string>{std::string(keys::kQuestHandFinish) + " 44",
                                                    std::string(keys::kQuestSectHandFinish) + " 44",
                                                    std::string(keys::kQuestAllianceHandFinish) + " 44"}));
    EXPECT_EQ(publishedBattle()->round.size(), 3u);
  }
  const std::vector<std::pair<uint32_t, uint32_t>> firstWaveNoneHeld(4, {0, 0});
  EXPECT_EQ(roundAsks, firstWaveNoneHeld);
  ASSERT_EQ(armies.size(), 4u);
  EXPECT_EQ(armies[0].first, 808u);
}

TEST_F(ControlPKTest, TheCoolDownCodeOffersThePaidDuelWhichCompletesTheFirstCaller) {
  std::vector<rt::Value> promptArgs;
  frame::g::event().addEventBridge(rt::Value(owner), keys::kBuyPrompt, rt::makeFunction([&](rt::Args args) {
    // Kept past the bridge call, because the second argument is the function that starts the paid
    // duel and is called later as the player's acceptance.
    promptArgs.assign(args.begin(), args.end());
    return rt::Value(true);
  })).release();
  server.on<net::CS_PACK_PLAYER_PVP_DUEL_RQ, net::SC_PACK_PLAYER_PVP_DUEL_RS>([this](const auto& rq, auto& rs) {
    duelTypes.push_back(rq.miDuelType);
    if (rq.miDuelType == 0) rs.miResult = kCoolDownRunning;
  });
  server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(
      [](const auto&, auto& rs) { rs.moRound = rounds(1); });
  info.user().setRmb(30);
  info.game().setInGame(true);
  frame::g::event().runEventBridge(keys::kPKKey, rt::Value(rt::makeFunction([this] { ++completions; })));
  ASSERT_TRUE(drive([&] { return !promptArgs.empty(); }));
  ASSERT_EQ(promptArgs.size(), 2u);
  EXPECT_EQ(promptArgs[0].toString(), keys::kBuyPKCDAlert);
  EXPECT_TRUE(socketErrors.empty()) << "no alert of its own";
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(info.game().inGame()) << "the player may close the prompt and walk away";

  // Accepting sets the paid flag and sends a duel of type 1. The completion given to the first run
  // fires once, after this second duel, and 30 - 10 = 20 is left.
  promptArgs[1].asFunction()->call();
  EXPECT_TRUE(info.game().inGame());
  EXPECT_EQ(sys.asTemp().PvPUseGoldFight(), 1u);
  drive([&] { return completions > 0; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(duelTypes, (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(info.user().rmb(), 20);
  EXPECT_EQ(count(keys::kCloseGuide), 1);
}

TEST_F(ControlPKTest, WithoutAPromptTheCoolDownCodeFailsTheRun) {
  // No kBuyPrompt bridge is registered here, so the refusal has nobody to ask and ends as one
  // failure with inGame cleared.
  expectErrorLine("没有购买提示");
  server.on<net::CS_PACK_PLAYER_PVP_DUEL_RQ, net::SC_PACK_PLAYER_PVP_DUEL_RS>(
      [](const auto&, auto& rs) { rs.miResult = kCoolDownRunning; });
  info.game().setInGame(true);
  fetch(keys::kPKKey);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(info.game().inGame());
}

TEST_F(ControlPKTest, ThePriceBelongsToTheRequestNotToTheScratchRecordAtReplyTime) {
  info.user().setRmb(50);
  // The arena screen changes the scratch record while each duel is out.
  server.on<net::CS_PACK_PLAYER_PVP_DUEL_RQ, net::SC_PACK_PLAYER_PVP_DUEL_RS>([this](const auto& rq, auto&) {
    // Flips the flag before the reply is handled: a price read at reply time would charge the free
    // duel and waive the paid one.
    sys.asTemp().setPvPUseGoldFight(rq.miDuelType == 0 ? 1 : 0);
  });
  server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([](const auto&, auto&) {});
  sys.asTemp().setPvPUseGoldFight(0);
  fetch(keys::kPKKey);
  EXPECT_EQ(info.user().rmb(), 50) << "an ordinary duel stays free";
  completions = 0;
  sys.asTemp().setPvPUseGoldFight(1);
  fetch(keys::kPKKey);
  EXPECT_EQ(info.user().rmb(), 40) << "a paid duel is charged";
}

}  // namespace
}  // namespace game::control
