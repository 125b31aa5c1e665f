// The campaign fetch against the scripted server: the round download, the wave counter and the JSON log, what a
// victory or a defeat changes, and the one ending every run has.

#include <gtest/gtest.h>

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/BattleFixture.h"

#include "engine/value/Array.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/net/mirror/MessageMirror.h"

namespace game::control {
namespace {

using ControlRoundTest = testing::BattleFixture;
using game::net::testing::GameServer;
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

// A reply without rounds asks the same again; replies that bring nothing, one after another, past the round
// fetch's re-sends end the fetch with its alert instead of asking for ever.
TEST_F(ControlRoundTest, ARoundReplyWithoutRoundsAsksTheSameAgainAndARunOfThemFails) {
  expectErrorLine("获取战斗小包没有新的回合");
  round();
  struct Case {
    const char* name;
    int emptyReplies;  // after the first reply, which brings 3 of the 7 rounds missing
    std::vector<uint32_t> asked;
    bool completes;
  };
  const Case cases[] = {
      {"two empty replies, then the rest", 2, {2, 5, 5, 5}, true},
      {"nothing more, ever", 1000, {2, 5, 5, 5, 5, 5, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    completions = failures = unusableAlerts = 0;
    std::vector<uint32_t> asked;
    server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto&, auto& rs) {
      rs.moRound = rounds(2);
      rs.miTotalRoundCount = 9;
    });
    server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([&](const auto& rq, auto& rs) {
      asked.push_back(rq.miGetedRoundCount);
      rs.miTotalRoundCount = 9;
      const int k = static_cast<int>(asked.size());
      rs.moRound = rounds(k == 1 ? 3 : k <= 1 + c.emptyReplies ? 0 : 4);
    });
    info.game().setInGame(true);
    fetch(keys::kRoundKey);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(failures, c.completes ? 0 : 1);
    EXPECT_EQ(unusableAlerts, c.completes ? 0 : 1) << "the player is told";
    EXPECT_EQ(info.game().inGame(), c.completes) << "nothing waits for a battle that never comes";
  }
}

// Servers that repeat themselves: one sends a copy of its answer before just ahead of each round reply, one
// sends every reply twice. A copy is dropped and the request waits for its own reply: a fight of two waves
// plays to its victory with one request per round and no alert, and each request carries the port token of
// the last reply the server sent before it.
TEST_F(ControlRoundTest, CopiesOfEarlierRepliesAreDroppedAndTheFightPlaysToItsVictory) {
  round();
  struct Case {
    const char* name;
    bool copyFirst;
    bool twice;
  };
  const Case cases[] = {
      {"a stale copy ahead of each round reply", true, false},
      {"every reply twice", false, true},
      {"both", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    info.game().setField(0);
    info.copy().setSmall(1203);
    info.copy().serverInfo().delItem("id", 1203);
    completions = failures = unusableAlerts = idErrors = 0;
    socketErrors.clear();
    GameServer repeating;
    sys.setServerPort(repeating.listen());
    if (c.copyFirst) repeating.staleCopyFirst = {net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID};
    repeating.answerTwice = c.twice;
    std::vector<uint16_t> tokens;  // the port token of each answer, in order
    auto nextToken = [&] {
      tokens.push_back(repeating.portToken);
      repeating.portToken = static_cast<uint16_t>(repeating.portToken + 1);
    };
    repeating.portToken = 500;
    // Eight rounds a wave: two in the start reply, two in each round reply.
    repeating.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([&](const auto& rq, auto& rs) {
      nextToken();
      rs.miCombatIdx = rq.miCombatIdx;
      rs.miCombatResult = rq.miCombatIdx == 1 ? 3 : 0;
      rs.moRound = numberedRounds(100 * rq.miCombatIdx + 1, 2);
      rs.miTotalRoundCount = 8;
    });
    repeating.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([&](const auto& rq, auto& rs) {
      nextToken();
      rs.miCombatIdx = rq.miCombatIdx;
      rs.miTotalRoundCount = 8;
      rs.moRound = numberedRounds(100 * rq.miCombatIdx + rq.miGetedRoundCount + 1, 2);
    });
    auto wave = [&](uint32_t index) {
      frame::g::bridge().delObjByName(keys::kPlayGameInfo);
      auto done = rt::makeFunction([this] { ++completions; });
      auto fail = rt::makeFunction([this] { ++failures; });
      frame::g::event().runEventBridge(keys::kRoundKey, rt::Value(done), rt::Value(fail));
      const int before = completions + failures;
      drive([&] {
        repeating.pump(0);
        return completions + failures > before;
      });
      drive([&] {
        repeating.pump(0);
        return false;
      }, 20);
      auto battle = publishedBattle();
      ASSERT_NE(battle, nullptr);
      std::vector<uint32_t> want;
      for (uint32_t k = 1; k <= 8; ++k) want.push_back(100 * index + k);
      EXPECT_EQ(testing::positionsOf(battle->round), want);
    };
    wave(0);
    EXPECT_EQ(publishedBattle()->combatResult, 0u);
    wave(1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(publishedBattle()->combatResult, 3u) << "the victory";
    auto cleared = info.copy().serverInfo().getItem("id", 1203);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->times(), 1u);
    EXPECT_EQ(alertShown(), nullptr);
    EXPECT_EQ(unusableAlerts + idErrors + static_cast<int>(socketErrors.size()), 0);
    std::vector<std::pair<uint16_t, uint32_t>> asked;  // id, wave or rounds held
    std::vector<uint16_t> carried;
    for (const auto& frame : repeating.received()) {
      auto body = lib::CustomByteArray::create();
      body->writeBytes(std::span<const uint8_t>(frame.body));
      body->setPosition(0);
      if (frame.id == net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID) {
        net::CS_PACK_PLAYER_START_COMBAT_RQ1 rq;
        ASSERT_TRUE(net::mirror::readRequest(rq, *body));
        asked.emplace_back(frame.id, rq.miCombatIdx);
      } else {
        net::CS_PACK_PLAYER_COMBAT_ROUND_RQ rq;
        ASSERT_TRUE(net::mirror::readRequest(rq, *body));
        asked.emplace_back(frame.id, rq.miGetedRoundCount);
      }
      carried.push_back(frame.portToken);
    }
    const uint16_t start = net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID, more = net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID;
    EXPECT_EQ(asked, (std::vector<std::pair<uint16_t, uint32_t>>{
                         {start, 0}, {more, 2}, {more, 4}, {more, 6}, {start, 1}, {more, 2}, {more, 4}, {more, 6}}))
        << "one request per round";
    ASSERT_EQ(carried.size(), tokens.size());
    for (size_t k = 1; k < carried.size(); ++k) EXPECT_EQ(carried[k], tokens[k - 1]) << "request " << k;
    socket->noRunClose();
  }
}

// A fight of fixed damage: its round replies bring the same rounds, byte for byte, and the server keeps one
// port token. Each is the answer to its own request and the fight plays to its victory at once; a stale copy
// of the earlier reply that comes ahead of an answer is still dropped.
TEST_F(ControlRoundTest, EqualRoundRepliesAreEachTheirRequestsOwnAndOnlyTheCopyAheadIsDropped) {
  round();
  for (bool copyFirst : {false, true}) {
    SCOPED_TRACE(copyFirst ? "a stale copy ahead of each answer" : "equal answers");
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    completions = failures = unusableAlerts = 0;
    server.staleCopyFirst.clear();
    if (copyFirst) server.staleCopyFirst = {net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID};
    server.portToken = 7;
    std::vector<uint32_t> asked;
    server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto&, auto& rs) {
      rs.miCombatResult = 3;
      rs.moRound = numberedRounds(1, 2);
      rs.miTotalRoundCount = 8;
    });
    server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([&](const auto& rq, auto& rs) {
      asked.push_back(rq.miGetedRoundCount);
      rs.miTotalRoundCount = 8;
      rs.moRound = numberedRounds(3, 2);
    });
    fetch(keys::kRoundKey);
    EXPECT_EQ(completions, 1) << "no wait for a time-out";
    EXPECT_EQ(failures + unusableAlerts, 0);
    EXPECT_EQ(asked, (std::vector<uint32_t>{2, 4, 6})) << "one request per batch";
    auto battle = publishedBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(testing::positionsOf(battle->round), (std::vector<uint32_t>{1, 2, 3, 4, 3, 4, 3, 4}));
    EXPECT_EQ(battle->combatResult, 3u) << "the victory";
    EXPECT_EQ(alertShown(), nullptr);
  }
}

// A fight of 6: the start brings rounds 1 and 2, the first round reply 3 to 5. The answer to the second
// round request either brings more rounds than the fight lacks (the surplus is not taken) or is only a copy
// of the first reply: the copy is dropped, the request waits, and its time-out sends it again.
TEST_F(ControlRoundTest, RoundsPastTheTotalAndCopiesOfTakenRepliesAreNotTaken) {
  round();
  struct Case {
    const char* name;
    bool copyOnly;  // the second round request is answered with a copy of the first reply
    int asked;
    const char* logged;
  };
  const Case cases[] = {
      {"the last round and two more", false, 2, "获取战斗小包超出总回合数, 丢弃2个回合, 已有6/6"},
      {"a copy of the first reply, then its own after the time-out", true, 3, "Socket 丢弃重复的回复 : ID : 30 size:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    completions = failures = unusableAlerts = 0;
    int asked = 0;
    server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto&, auto& rs) {
      rs.moRound = numberedRounds(1, 2);
      rs.miTotalRoundCount = 6;
    });
    server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([&](const auto&, auto& rs) {
      rs.miTotalRoundCount = 6;
      ++asked;
      rs.moRound = asked == 1 || (c.copyOnly && asked == 2) ? numberedRounds(3, 3) : numberedRounds(6, 3);
    });
    fetch(keys::kRoundKey);
    if (c.copyOnly) {
      EXPECT_EQ(completions + failures, 0) << "the request waits for its own reply";
      later(ControlSocket::kReplyTimeoutMs);
      drive([&] { return completions + failures > 0; });
    }
    EXPECT_EQ(asked, c.asked);
    auto battle = publishedBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(testing::positionsOf(battle->round), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(failures + unusableAlerts, 0);
    const auto infos = logInfos();
    EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [&](const auto& line) { return line.starts_with(c.logged); }))
        << c.logged;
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
// goes no further, a connection closed under a round request. Each ends in one alert, and each but the reply
// of another id, whose login window ends the session with no callback, in the failure callback (the
// formation stands again): the code's, the login window's, the unusable reply's or the
// connection's (whose give-up runs the callback). A start that lost its answer may have begun the fight on
// the server: it ends saying that its outcome is unknown, and that alone; one that never left says the
// connection failed.
TEST_F(ControlRoundTest, EveryFailureEndsInOneAlertAndTheFailureCallbackAndClearsTheBattleFlag) {
  expectErrorLine("战斗回复不完整");
  expectErrorLine("[通知:后端]获取战斗错误，包ID没有对应上30!=219");
  expectErrorLine("解二进制包readByte出错");
  expectErrorLine("获取战斗小包没有新的回合");
  round();
  enum class Alert { Code, Login, Unusable, Connection, Unknown, NotSent };
  struct Case {
    const char* name;
    std::function<void()> script;
    Alert alert;
    std::vector<uint32_t> errors = {};
    int unknown = 0;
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
      // The connection hands it to the start's handler, whose id check reopens the login window.
      {"a start reply of another id",
       [&] {
         server.onRaw(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID,
                      [this](const auto&) { return server.frameOf(30, std::vector<uint8_t>(6, 0)); });
       },
       Alert::Login},
      {"a start never answered", [&] { server.silent = true; }, Alert::Unknown, {}, 1},
      {"a start whose connection is refused", [&] { sys.setServerPort(1); }, Alert::NotSent},
      {"a start reply that stops short", [&] { cutOff(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID, 219); },
       Alert::Unknown, {}, 1},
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
    server.silent = false;
    socketErrors.clear();
    idErrors = completions = failures = unusableAlerts = outcomesUnknown = connectFailures = 0;
    mayHaveBegun = false;
    sys.setServerPort(port);
    c.script();
    info.game().setInGame(true);
    fetch(keys::kRoundKey);
    // The connection asks again, each time after its reply time-out, before its alert offers to retry.
    for (int step = 0; step < 60 && failures + idErrors == 0 && !alertShown(); ++step) later(5000);
    const bool connectionAlert = alertShown() != nullptr;
    if (connectionAlert) press(false);  // the player gives up
    settle();
    EXPECT_EQ(failures, c.alert == Alert::Login ? 0 : 1);
    EXPECT_EQ(mayHaveBegun, c.alert == Alert::Unknown) << "the one ending a retry must not follow";
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(socketErrors, c.errors);
    EXPECT_EQ(outcomesUnknown, c.unknown);
    EXPECT_EQ(static_cast<int>(socketErrors.size()) + idErrors + unusableAlerts + (connectionAlert ? 1 : 0) +
                  (c.alert == Alert::Unknown ? outcomesUnknown : 0) + connectFailures,
              1)
        << "one alert";
    EXPECT_EQ(idErrors, c.alert == Alert::Login ? 1 : 0);
    EXPECT_EQ(unusableAlerts, c.alert == Alert::Unusable ? 1 : 0);
    EXPECT_EQ(connectFailures, c.alert == Alert::NotSent ? 1 : 0);
    EXPECT_EQ(connectionAlert, c.alert == Alert::Connection);
    EXPECT_FALSE(info.game().inGame());
  }
}

// Faults of a server that answers badly, over the real connection. The connection cut after the second
// wave's start was read: the wave may have been fought on the server, so the fetch says once that its
// outcome is unknown and tells its caller so, and nothing sends the start again. A reply of another id to
// the fight's round request: the login window, and nothing of the fight after it, neither a callback nor a
// request.
TEST_F(ControlRoundTest, AStartCutAfterItsRequestIsNotSentAgainAndAnotherIdEndsTheFight) {
  round();
  int starts = 0;
  server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([&](const auto& rq, auto& rs) {
    ++starts;
    rs.miCombatIdx = rq.miCombatIdx;
    rs.moRound = rounds(2);
    rs.miTotalRoundCount = 2;
  });
  info.game().setInGame(true);
  fetch(keys::kRoundKey);
  ASSERT_EQ(completions, 1);

  server.forget(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID);
  server.onRaw(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID, [&](const auto&) {
    ++starts;
    server.closeClient();
    return std::vector<uint8_t>();
  });
  frame::g::bridge().delObjByName(keys::kPlayGameInfo);
  fetch(keys::kRoundKey);
  for (int step = 0; step < 12; ++step) later(5000);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(mayHaveBegun);
  EXPECT_EQ(outcomesUnknown, 1);
  EXPECT_EQ(alertShown(), nullptr) << "no retry offered without saying so";
  EXPECT_FALSE(info.game().inGame());

  // The next wave's rounds answered with another id.
  server.forget(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID);
  server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto& rq, auto& rs) {
    rs.miCombatIdx = rq.miCombatIdx;
    rs.moRound = rounds(1);
    rs.miTotalRoundCount = 3;
  });
  int roundAsks = 0;
  server.onRaw(net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID, [&](const auto&) {
    ++roundAsks;
    return server.frameOf(155, {0, 0, 0, 0});
  });
  expectErrorLine("获取战斗小包，包ID没有对应上155!=30");
  info.game().setInGame(true);
  frame::g::bridge().delObjByName(keys::kPlayGameInfo);
  const int completionsBefore = completions, failuresBefore = failures;
  frame::g::event().runEventBridge(keys::kRoundKey, rt::Value(rt::makeFunction([this] { ++completions; })),
                                   rt::Value(rt::makeFunction([this] { ++failures; })));
  ASSERT_TRUE(drive([&] { return idErrors > 0; }));
  for (int step = 0; step < 12; ++step) later(5000);
  EXPECT_EQ(idErrors, 1);
  EXPECT_EQ(roundAsks, 1);
  EXPECT_EQ(completions, completionsBefore) << "no victory plays";
  EXPECT_EQ(failures, failuresBefore) << "no retry follows";
  EXPECT_FALSE(info.game().inGame());
}

// A server that sends the bytes of a round reply again 75 s later, ahead of the next wave's start reply: a
// copy of a reply taken, however late, is dropped, and the wave starts.
TEST_F(ControlRoundTest, TheSameReplyBytesLongAfterAreDroppedAndTheNextWaveStarts) {
  round();
  std::vector<uint8_t> roundReply;
  server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>([](const auto& rq, auto& rs) {
    rs.miCombatIdx = rq.miCombatIdx;
    rs.moRound = rounds(1);
    rs.miTotalRoundCount = 2;
  });
  server.onRaw(net::CS_PACK_PLAYER_COMBAT_ROUND_RQ::ID, [&](const auto&) {
    roundReply = server.replyOf<net::SC_PACK_PLAYER_COMBAT_ROUND_RS>([](auto& rs) {
      rs.miTotalRoundCount = 2;
      rs.moRound = rounds(1);
    });
    return roundReply;
  });
  fetch(keys::kRoundKey);
  ASSERT_EQ(completions, 1);
  later(75000);

  server.forget(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID);
  server.onRaw(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID, [&](const auto&) {
    auto out = roundReply;
    const auto own = server.replyOf<net::SC_PACK_PLAYER_START_COMBAT_RS1>([](auto& rs) {
      rs.miCombatIdx = 1;
      rs.moRound = rounds(2);
      rs.miTotalRoundCount = 2;
    });
    out.insert(out.end(), own.begin(), own.end());
    return out;
  });
  frame::g::bridge().delObjByName(keys::kPlayGameInfo);
  fetch(keys::kRoundKey);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(idErrors, 0) << "no login window";
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(info.game().field(), 2);
}

}  // namespace
}  // namespace game::control
