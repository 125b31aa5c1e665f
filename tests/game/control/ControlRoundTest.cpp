// The campaign fetch against the scripted server: the round download, the wave counter and the JSON log, what a
// victory or a defeat changes, and the one ending every run has.

#include <gtest/gtest.h>

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/BattleFixture.h"

#include "engine/value/Array.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"

namespace game::control {
namespace {

using ControlRoundTest = testing::BattleFixture;
using testing::numberedRounds;
using testing::rounds;

TEST_F(ControlRoundTest, ARoundDownloadAsksForWhatIsMissingAndTheWaveCounterFollowsTheReply) {
  round();
  std::vector<std::pair<uint32_t, uint32_t>> roundAsks;  // wave, rounds held
  server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto& rq, auto& rs) {
    rs.miCombatIdx = rq.miCombatIdx;
    rs.moRound = rounds(3);
    rs.miTotalRoundCount = 7;
  });
  server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([&](const auto& rq, auto& rs) {
    roundAsks.emplace_back(rq.miCombatIdx, rq.miGetedRoundCount);
    rs.miTotalRoundCount = 7;
    rs.moRound = rounds(4);
  });
  EXPECT_EQ(info.game().field(), 0);
  fetch(keys::kRoundKey);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(roundAsks, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
  EXPECT_EQ(info.game().field(), 1);
  auto battle = publishedBattle();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->round.size(), 7u);
  EXPECT_EQ(battle->roundCount, 7u) << "the rounds held, stored back";
  EXPECT_EQ(frame::g::bridge().getObjByName(keys::kPlayGameEvent).toString(), keys::kRoundKey);
  // The JSON log: between its two markers, the fight's object form.
  auto infos = logInfos();
  auto open = std::find(infos.begin(), infos.end(), "-----------开始输出战斗json信息");
  ASSERT_NE(open, infos.end());
  ASSERT_LT(open + 2, infos.end());
  EXPECT_EQ(*(open + 2), "-----------结束输出战斗json信息");
  EXPECT_NE((open + 1)->find("\"miRoundCount\":7"), std::string::npos) << *(open + 1);

  // The next wave: the battle screen deletes the fight and runs the key again.
  frame::g::bridge().delObjByName(keys::kPlayGameInfo);
  fetch(keys::kRoundKey);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(info.game().field(), 2);
  EXPECT_EQ(roundAsks.back(), (std::pair<uint32_t, uint32_t>{1, 3}));
}

TEST_F(ControlRoundTest, AStartReplyThatHoldsEveryRoundCompletesWithoutARoundRequest) {
  round();
  for (auto [held, total] : {std::pair<size_t, uint32_t>{4, 4}, {0, 0}, {2, 1}}) {
    SCOPED_TRACE(total);
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
        [held, total](const auto&, auto& rs) {
          rs.moRound = rounds(held);
          rs.miTotalRoundCount = total;
        });
    const int before = completions;
    fetch(keys::kRoundKey);
    EXPECT_EQ(completions, before + 1);
  }
  for (const auto& frame : server.received()) EXPECT_NE(frame.id, net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID);
}

TEST_F(ControlRoundTest, ARoundReplyThatBringsNothingNewFailsInsteadOfAskingForEver) {
  expectErrorLine("获取战斗小包没有新的回合");
  round();
  int roundRequests = 0;
  server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto&, auto& rs) {
    rs.moRound = rounds(2);
    rs.miTotalRoundCount = 9;
  });
  server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([&](const auto&, auto& rs) {
    ++roundRequests;
    rs.miTotalRoundCount = 9;
    rs.moRound = rounds(roundRequests == 1 ? 3 : 0);  // progress once, then nothing
  });
  info.game().setInGame(true);
  fetch(keys::kRoundKey);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(roundRequests, 2);
  EXPECT_EQ(unusableAlerts, 1) << "the player is told";
  EXPECT_FALSE(info.game().inGame()) << "nothing waits for a battle that never comes";
}

// A fight of 6: the start brings rounds 1 and 2, the first round reply 3 to 5. A copy of that reply reaching
// the next round request brings rounds already held; a reply with more rounds than the fight lacks brings a
// surplus. Neither is taken.
TEST_F(ControlRoundTest, RoundsAlreadyHeldOrPastTheTotalAreDroppedAndLogged) {
  round();
  struct Case {
    const char* name;
    std::function<void(net::SC_PACK_PLAYER_COMBAT_ROUND_RS&)> second;  // the answer to the second round request
    std::vector<uint32_t> held;
    int completions;
    const char* logged;
  };
  const Case cases[] = {
      {"a stale copy of the reply before",
       [](auto& rs) {
         rs.miTotalRoundCount = 6;
         rs.moRound = numberedRounds(3, 3);
       },
       {1, 2, 3, 4, 5}, 0, "获取战斗小包重复了先前的回复, 丢弃3个回合, 已有5/6"},
      {"the last round and two more",
       [](auto& rs) {
         rs.miTotalRoundCount = 6;
         rs.moRound = numberedRounds(6, 3);
       },
       {1, 2, 3, 4, 5, 6}, 1, "获取战斗小包超出总回合数, 丢弃2个回合, 已有6/6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.completions == 0) expectErrorLine("获取战斗小包没有新的回合, 已有5/6");
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    completions = failures = unusableAlerts = 0;
    int asked = 0;
    server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto&, auto& rs) {
      rs.moRound = numberedRounds(1, 2);
      rs.miTotalRoundCount = 6;
    });
    server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([&](const auto&, auto& rs) {
      if (++asked == 1) {
        rs.miTotalRoundCount = 6;
        rs.moRound = numberedRounds(3, 3);
      } else {
        c.second(rs);
      }
    });
    fetch(keys::kRoundKey);
    EXPECT_EQ(asked, 2);
    auto battle = publishedBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(testing::positionsOf(battle->round), c.held);
    EXPECT_LE(battle->round.size(), battle->totalRoundCount);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(failures + unusableAlerts, 2 * (1 - c.completions)) << "a failure with its alert";
    EXPECT_TRUE(logged(c.logged));
  }
}

TEST_F(ControlRoundTest, AVictoryCountsTheClearTakesTheCostsAndRunsTheQuestHooks) {
  round();
  tables.add("copySmall", {{"gate_id", 1203}, {"gate_name", 9001}, {"need_energy", 2}, {"need_tael", 50},
                           {"need_money", 1}});
  tables.add("copyBig", {{"chapter_id", 12}, {"chapter_name_sim", 8001}});
  auto copy = info.copy();
  copy.setSmall(1203);
  copy.setBig(12);
  copy.setSeleteType(1);
  ::model::CopyServerModel known;
  known.setId(1204);
  known.setQuality(2);
  copy.serverInfo().addItem(known);
  // A friend assists and is spent.
  copy.setHelpFriendId(55);
  copy.setHelpFriendType(1);
  copy.setOldQuality(3);  // left by an earlier fight
  ::model::FriendModel helper;
  helper.setId(55);
  info.friendList().addItem(helper);
  auto user = info.user();
  user.setEnergy(5);
  user.setGold(100);
  user.setRmb(0);
  server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto&, auto& rs) {
    rs.miCombatResult = 3;
    rs.miCurInstQuality = 3;
    rs.miCurSpirit = 17;
    rs.miAssitPlayerInvalid = 1;
    rs.moNextInstIDList = std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t>{1204, 1205});
  });
  fetch(keys::kRoundKey);
  ASSERT_EQ(completions, 1);
  EXPECT_EQ(opened, (std::vector<uint32_t>{1204, 1205}));
  auto progress = info.copy().serverInfo();
  EXPECT_EQ(progress.getAll().size(), 3u) << "one record per gate";
  EXPECT_EQ(progress.getItem("id", 1204)->quality(), 2u);
  auto cleared = progress.getItem("id", 1203);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->times(), 1u);
  EXPECT_EQ(cleared->quality(), 3u);
  EXPECT_EQ(info.copy().oldQuality(), 0) << "the rating before the fight: the stories and the tutorial ask for it";
  EXPECT_EQ(user.energy(), 3);
  EXPECT_EQ(user.gold(), 50);
  EXPECT_EQ(user.rmb(), -1) << "no lower bound: the server's next record says what is right";
  EXPECT_EQ(user.power(), 17);
  EXPECT_EQ(count(keys::kGateCountChanged), 2) << "once for the next gates, once for the new record";
  const std::vector<std::string> expected{
      std::string(keys::kProgressStats) + " 1 副本 8001 9001 ",
      keys::kQuestStageChanged,
      std::string(keys::kQuestSectHandFinish) + " 56 copyId=1203",
      std::string(keys::kQuestAllianceHandFinish) + " 56 copyId=1203",
      std::string(keys::kProgressStats) + " 2 副本 8001 9001 ",
  };
  std::vector<std::string> seen;
  for (const auto& r : bridgeRuns)
    if (!r.starts_with(keys::kGateCountChanged)) seen.push_back(r);
  EXPECT_EQ(seen, expected);
  // The assist's cool-down: now in whole seconds plus two hours; the choice is spent.
  EXPECT_EQ(info.friendList().getItem("id", 55)->friendBlessing(), 1394337907u + 7200u);
  EXPECT_EQ(info.copy().helpFriendId(), 0u);
}

TEST_F(ControlRoundTest, DefeatsReportTheirReasonAndAStrangerAssistLeavesTheList) {
  round();
  ::model::StrangerModel stranger;
  stranger.setId(66);
  info.strangerList().addItem(stranger);
  info.copy().setHelpFriendId(66);
  info.copy().setHelpFriendType(0);
  for (uint32_t result : {1u, 2u}) {
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([result](const auto&, auto& rs) {
      rs.miCombatResult = result;
      rs.miCombatIdx = 1;
      rs.miAssitPlayerInvalid = 1;
    });
    fetch(keys::kRoundKey);
  }
  EXPECT_EQ(bridgeRuns, (std::vector<std::string>{std::string(keys::kProgressStats) + " 3 副本   ",
                                                  std::string(keys::kProgressStats) + " 3 副本   回合数最大"}));
  EXPECT_TRUE(info.strangerList().getAll().empty());
  EXPECT_EQ(info.game().field(), 2);
}

TEST_F(ControlRoundTest, RunningTheKeyWhileAFightIsPublishedContinuesItsDownload) {
  round();
  auto battle = std::make_shared<model::BattleModel>();
  battle->round = *rounds(2);
  battle->totalRoundCount = 5;
  publishBattle(battle);
  info.game().setField(1);
  std::vector<uint32_t> asked;
  server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([&](const auto& rq, auto& rs) {
    asked.push_back(rq.miGetedRoundCount);
    rs.miTotalRoundCount = 5;
    rs.moRound = rounds(3);
  });
  fetch(keys::kRoundKey);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(asked, (std::vector<uint32_t>{2}));
  for (const auto& frame : server.received()) EXPECT_NE(frame.id, net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID);
}

// The failure table of a fight's fetch: a refusal, a reply of another id, a reply cut off, a download that
// goes no further, a connection closed under a round request. Each ends in the failure callback (the
// formation stands again) and in one alert: the code's, the unusable reply's or the connection's (whose
// give-up runs the callback).
TEST_F(ControlRoundTest, EveryFailureEndsInOneAlertAndTheFailureCallbackAndClearsTheBattleFlag) {
  expectErrorLine("战斗回复不完整");
  expectErrorLine("解二进制包readByte出错");
  expectErrorLine("获取战斗小包没有新的回合");
  round();
  enum class Alert { Code, Unusable, Connection };
  struct Case {
    const char* name;
    std::function<void()> script;
    Alert alert;
    std::vector<uint32_t> errors = {};
  };
  auto startWithMissingRounds = [&] {
    server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
        [](const auto&, auto& rs) { rs.miTotalRoundCount = 2; });
  };
  auto cutOff = [&](uint16_t request, uint16_t reply) {
    server.forget(request);
    server.onRaw(request, [this, reply](const auto&) { return server.frameOf(reply, std::vector<uint8_t>(6, 0)); });
  };
  const Case cases[] = {
      {"start result code",
       [&] {
         server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
             [](const auto&, auto& rs) { rs.miResult = 60015; });
       },
       Alert::Code, {60015}},
      {"round result code",
       [&] {
         startWithMissingRounds();
         server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(
             [](const auto&, auto& rs) { rs.miResult = 7; });
       },
       Alert::Code, {7}},
      // The connection drops it as no answer to the request in hand; the start is never sent again.
      {"a start reply of another id",
       [&] {
         server.onRaw(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID,
                      [this](const auto&) { return server.frameOf(30, std::vector<uint8_t>(6, 0)); });
       },
       Alert::Connection},
      {"a start reply that stops short", [&] { cutOff(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID, 219); },
       Alert::Unusable},
      {"a round reply that stops short",
       [&] {
         startWithMissingRounds();
         cutOff(net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID, 30);
       },
       Alert::Unusable},
      {"a round reply without rounds",
       [&] {
         startWithMissingRounds();
         server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(
             [](const auto&, auto& rs) { rs.miTotalRoundCount = 2; });
       },
       Alert::Unusable},
      {"the connection closed under a round request",
       [&] {
         startWithMissingRounds();
         server.forget(net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID);
         server.onRaw(net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID, [this](const auto&) {
           server.closeClient();
           return std::vector<uint8_t>();
         });
       },
       Alert::Connection},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    server.forget(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID);
    server.forget(net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID);
    socketErrors.clear();
    idErrors = completions = failures = unusableAlerts = 0;
    c.script();
    info.game().setInGame(true);
    fetch(keys::kRoundKey);
    // The connection asks again, each time after its reply time-out, before its alert offers to retry.
    for (int step = 0; step < 60 && failures == 0 && !alertShown(); ++step) later(5000);
    const bool connectionAlert = alertShown() != nullptr;
    if (connectionAlert) press(false);  // the player gives up
    settle();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(socketErrors, c.errors);
    EXPECT_EQ(static_cast<int>(socketErrors.size()) + idErrors + unusableAlerts + (connectionAlert ? 1 : 0), 1)
        << "one alert";
    EXPECT_EQ(idErrors, 0);
    EXPECT_EQ(unusableAlerts, c.alert == Alert::Unusable ? 1 : 0);
    EXPECT_EQ(connectionAlert, c.alert == Alert::Connection);
    EXPECT_FALSE(info.game().inGame());
  }
}

}  // namespace
}  // namespace game::control
