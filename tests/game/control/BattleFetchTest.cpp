// The four battle fetchers against the scripted server: the round download, the formation's slots, what a
// campaign victory changes, the duel's price and cool-down, the paid re-runs, the stronghold taken without a
// fight, and the one ending every run has.

#include <gtest/gtest.h>

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/SocketFixture.h"

#include "engine/value/Array.h"
#include "frame/language/LanguageManage.h"
#include "game/control/BattleFetch.h"
#include "game/control/ControlBangZhan.h"
#include "game/control/ControlPK.h"
#include "game/control/ControlRound.h"
#include "game/control/ControlWorldBoss.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/system_temp.h"
#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/guild.h"
#include "tests/game/model/read/ConfigRows.h"

namespace game::control {
namespace {

using net::List;

List<std::shared_ptr<net::Stru_COMBAT_ROUND>> rounds(size_t n) {
  auto out = std::make_shared<std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>>>();
  for (size_t i = 0; i < n; ++i) out->push_back(std::make_shared<net::Stru_COMBAT_ROUND>());
  return out;
}

// Texts as "id(value,value…)", so a test sees which id and which values were asked for.
class EchoLanguage : public frame::LanguageService {
 public:
  std::string getString(std::string_view id, const std::vector<rt::Value>& values) override {
    std::string out(id);
    if (values.empty()) return out;
    out += "(";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + values[i].toString();
    return out + ")";
  }
};

class BattleFetchTest : public testing::SocketFixture {
 protected:
  BattleFetchTest() {
    frame::g::bridge().setObjByName("allSys", rt::Value(allSys));
    frame::g::language().install(std::make_shared<EchoLanguage>());
    sys.setHasTB(true);
    auto team = info.team();
    team.setItem1(101);
    team.setItem2(102);
    team.setItem3(103);
    team.setItem9(109);
    auto war = info.teamWar();
    war.setSize0(1);
    war.setSize1(2);
    war.setSize4(3);
    tables.var("friendBlessing", "2");
    tables.var("pkFailCD", "600");
    tables.var("energyCD", "360");
    for (const char* key : {keys::kGateCountChanged, keys::kGateInfoChanged, keys::kSectFinishTask,
                            keys::kAllianceFinishTask, keys::kHandFinishTask, keys::kProgressStats, keys::kCloseGuide,
                            keys::kSwitchModule}) {
      frame::g::event().addEventBridge(rt::Value(owner), key, rt::makeFunction([this, key](rt::Args args) {
        std::string line = key;
        for (const auto& a : args)
          line += " " + (a.isObject() ? "copyId=" + a.asObject()->get("copyId").toString() : a.toString());
        bridgeRuns.push_back(line);
      }));
    }
  }
  ~BattleFetchTest() override {
    for (auto& f : fetchers) f->destroy();
  }

  FetchHooks hooks() {
    FetchHooks h;
    h.socketError = [this](uint32_t code) { socketErrors.push_back(code); };
    h.socketIdError = [this] { ++idErrors; };
    h.read = [this] { return &tables.read(); };
    return h;
  }
  template <typename T>
  std::shared_ptr<T> keep(std::shared_ptr<T> f) {
    fetchers.push_back(f);
    return f;
  }
  std::shared_ptr<ControlRound> round() {
    return keep(ControlRound::create(loop(), info, sys, {hooks(), [this](uint32_t gate) { opened.push_back(gate); }}));
  }

  // Runs a fetcher's bridge with callbacks that count, and drives until one of them ran once more.
  void fetch(const char* key, bool withFailure = true) {
    auto done = rt::makeFunction([this] { ++completions; });
    auto fail = rt::makeFunction([this] { ++failures; });
    if (withFailure) {
      frame::g::event().runEventBridge(key, rt::Value(done), rt::Value(fail));
    } else {
      frame::g::event().runEventBridge(key, rt::Value(done));
    }
    const int before = completions + failures;
    drive([this, before] { return completions + failures > before; });
    settle();
  }
  int count(std::string_view prefix) const {
    int n = 0;
    for (const auto& r : bridgeRuns) n += r.starts_with(prefix) ? 1 : 0;
    return n;
  }

  ::model::test::ConfigRows tables;
  std::vector<std::shared_ptr<BattleFetcher>> fetchers;
  std::vector<std::string> bridgeRuns;
  std::vector<uint32_t> socketErrors;
  std::vector<uint32_t> opened;
  int completions = 0;
  int failures = 0;
};

TEST_F(BattleFetchTest, ARoundDownloadAsksForWhatIsMissingAndTheWaveCounterFollowsTheReply) {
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

TEST_F(BattleFetchTest, AStartReplyThatHoldsEveryRoundCompletesWithoutARoundRequest) {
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

TEST_F(BattleFetchTest, ARoundReplyThatBringsNothingNewFailsInsteadOfAskingForEver) {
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
  EXPECT_FALSE(info.game().inGame()) << "nothing waits for a battle that never comes";
}

TEST_F(BattleFetchTest, FormationSlots) {
  struct Case {
    const char* name;
    bool bench;
    uint32_t assist;
    std::array<uint32_t, 9> war;
    std::vector<uint32_t> slots;
    uint32_t assistSlot;
  };
  const Case cases[] = {
      {"bench off: slots 6 to 8 send 0", false, 0, {1, 2, 0, 0, 0, 0, 3, 9, 1}, {101, 102, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"bench on", true, 0, {1, 2, 0, 0, 0, 0, 3, 0, 1}, {101, 102, 0, 0, 0, 0, 103, 0, 101}, 0},
      {"assist in the slot holding 9", true, 77, {1, 9, 0, 0, 0, 2, 0, 0, 0}, {101, 0, 0, 0, 0, 102, 0, 0, 0}, 1},
      {"the last 9 is the assist's", true, 77, {9, 0, 0, 9, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 3},
      {"no assist: 9 is the ninth item", true, 0, {9, 0, 0, 0, 0, 0, 0, 0, 0}, {109, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sys.setHasTB(c.bench);
    auto war = info.teamWar();
    war.setSize0(c.war[0]);
    war.setSize1(c.war[1]);
    war.setSize2(c.war[2]);
    war.setSize3(c.war[3]);
    war.setSize4(c.war[4]);
    war.setSize5(c.war[5]);
    war.setSize6(c.war[6]);
    war.setSize7(c.war[7]);
    war.setSize8(c.war[8]);
    const Formation f = formation(info, sys, c.assist);
    EXPECT_EQ(f.slots, c.slots);
    EXPECT_EQ(f.assistSlot, c.assistSlot);
    EXPECT_EQ(f.assistId, c.assistSlot || c.war[0] == 9 ? c.assist : 0u);
  }

  // On the wire: the assist's id and slot beside the nine ids.
  round();
  info.teamWar().setSize2(9);
  info.copy().setHelpFriendId(55);
  info.copy().setSmall(1203);
  net::CS_PACK_PLAYER_START_COMBAT_RQ1 sent;
  server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
      [&](const auto& rq, auto&) { sent = rq; });
  fetch(keys::kRoundKey);
  EXPECT_EQ(sent.miInstID, 1203u);
  EXPECT_EQ(sent.miAssitID, 55u);
  EXPECT_EQ(sent.miAssitPosIdx, 2u);
  EXPECT_EQ(sent.moPosSet->size(), 9u);
}

TEST_F(BattleFetchTest, AVictoryCountsTheClearTakesTheCostsAndRunsTheQuestHooks) {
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
  EXPECT_EQ(user.energy(), 3);
  EXPECT_EQ(user.gold(), 50);
  EXPECT_EQ(user.rmb(), -1) << "no lower bound: the server's next record says what is right";
  EXPECT_EQ(user.power(), 17);
  EXPECT_EQ(count(keys::kGateCountChanged), 2) << "once for the next gates, once for the new record";
  const std::vector<std::string> expected{
      std::string(keys::kProgressStats) + " 1 副本 8001 9001 ",
      keys::kGateInfoChanged,
      std::string(keys::kSectFinishTask) + " 56 copyId=1203",
      std::string(keys::kAllianceFinishTask) + " 56 copyId=1203",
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

TEST_F(BattleFetchTest, DefeatsReportTheirReasonAndAStrangerAssistLeavesTheList) {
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

TEST_F(BattleFetchTest, RunningTheKeyWhileAFightIsPublishedContinuesItsDownload) {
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

TEST_F(BattleFetchTest, EveryFailureEndsInTheFailureCallbackAndClearsTheBattleFlag) {
  expectErrorLine("战斗回复不完整");
  expectErrorLine("解二进制包readByte出错");
  round();
  struct Case {
    const char* name;
    std::function<void()> script;
    std::vector<uint32_t> errors;
    int idErrors;
  };
  const Case cases[] = {
      {"start result code",
       [&] {
         server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
             [](const auto&, auto& rs) { rs.miResult = 60015; });
       },
       {60015}, 0},
      {"round result code",
       [&] {
         server.on<net::CS_PACK_PLAYER_START_COMBAT_RQ1, net::SC_PACK_PLAYER_START_COMBAT_RS1>(
             [](const auto&, auto& rs) { rs.miTotalRoundCount = 2; });
         server.on<net::CS_PACK_PLAYER_COMBAT_ROUND_RQ, net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(
             [](const auto&, auto& rs) { rs.miResult = 7; });
       },
       {7}, 0},
      {"a reply that stops short",
       [&] {
         server.forget(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID);
         server.onRaw(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID,
                      [&](const auto&) { return server.frameOf(219, std::vector<uint8_t>(6, 0)); });
       },
       {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame::g::bridge().delObjByName(keys::kPlayGameInfo);
    socketErrors.clear();
    idErrors = completions = failures = 0;
    c.script();
    info.game().setInGame(true);
    fetch(keys::kRoundKey);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(socketErrors, c.errors);
    EXPECT_EQ(idErrors, c.idErrors);
    EXPECT_FALSE(info.game().inGame());
  }
}

// ---- Duel

class DuelTest : public BattleFetchTest {
 protected:
  DuelTest() {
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

TEST_F(DuelTest, APaidDuelCostsTenNeverBelowZeroAndTheResultMovesTheCoolDownAndTheStreak) {
  struct Case {
    uint32_t paid;
    double rmb;
    uint32_t combatResult;
    double rmbAfter;
    bool lost;
  };
  const Case cases[] = {{1, 7, 3, 0, false}, {1, 25, 1, 15, true}, {0, 25, 2, 25, true}, {0, 3, 3, 3, false}};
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
      EXPECT_EQ(sys.asTemp().PvPCDLastTime(), now + 600000);
      EXPECT_EQ(info.userPVPData().winningStreak(), 0u);
    } else {
      EXPECT_EQ(sys.asTemp().PvPCDLastTime(), 0);
      EXPECT_EQ(info.userPVPData().miCD(), now);
      EXPECT_EQ(info.userPVPData().winningStreak(), streak + 1);
    }
    EXPECT_EQ(bridgeRuns, (std::vector<std::string>{std::string(keys::kHandFinishTask) + " 44",
                                                    std::string(keys::kSectFinishTask) + " 44",
                                                    std::string(keys::kAllianceFinishTask) + " 44"}));
    EXPECT_EQ(publishedBattle()->round.size(), 3u);
  }
  const std::vector<std::pair<uint32_t, uint32_t>> firstWaveNoneHeld(4, {0, 0});
  EXPECT_EQ(roundAsks, firstWaveNoneHeld);
  ASSERT_EQ(armies.size(), 4u);
  EXPECT_EQ(armies[0].first, 808u);
}

TEST_F(DuelTest, TheCoolDownCodeOffersThePaidDuelWhichCompletesTheFirstCaller) {
  std::vector<rt::Value> promptArgs;
  frame::g::event().addEventBridge(rt::Value(owner), keys::kBuyPrompt, rt::makeFunction([&](rt::Args args) {
    promptArgs.assign(args.begin(), args.end());
    return rt::Value(true);
  }));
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

  promptArgs[1].asFunction()->call();
  EXPECT_TRUE(info.game().inGame());
  EXPECT_EQ(sys.asTemp().PvPUseGoldFight(), 1u);
  drive([&] { return completions > 0; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(duelTypes, (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(info.user().rmb(), 20);
  EXPECT_EQ(count(keys::kCloseGuide), 1);
}

TEST_F(DuelTest, WithoutAPromptTheCoolDownCodeFailsTheRun) {
  expectErrorLine("没有购买提示");
  server.on<net::CS_PACK_PLAYER_PVP_DUEL_RQ, net::SC_PACK_PLAYER_PVP_DUEL_RS>(
      [](const auto&, auto& rs) { rs.miResult = kCoolDownRunning; });
  info.game().setInGame(true);
  fetch(keys::kPKKey);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(info.game().inGame());
}

TEST_F(DuelTest, ThePriceBelongsToTheRequestNotToTheScratchRecordAtReplyTime) {
  info.user().setRmb(50);
  // The arena screen changes the scratch record while each duel is out.
  server.on<net::CS_PACK_PLAYER_PVP_DUEL_RQ, net::SC_PACK_PLAYER_PVP_DUEL_RS>([this](const auto& rq, auto&) {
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

// ---- Stronghold

class StrongholdTest : public BattleFetchTest {
 protected:
  StrongholdTest() {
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

TEST_F(StrongholdTest, TakenWithoutAFightTheAwardIsGivenAndNothingWaitsForTheBattle) {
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

TEST_F(StrongholdTest, EnergyLeavingTheCapRestartsItsCountDown) {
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

TEST_F(StrongholdTest, TheCoolDownCodeAndOtherCodesEndInTheFailureCallback) {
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
    const bool alert = code != kCoolDownRunning;
    EXPECT_EQ(socketErrors, alert ? std::vector<uint32_t>{code} : std::vector<uint32_t>{});
    EXPECT_EQ(count(keys::kSwitchModule), alert ? 1 : 0);
  }
}

// ---- World boss

TEST_F(BattleFetchTest, APaidWorldBossRestartIsChargedOnlyWhenSentAsOne) {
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
  };
  for (const Case& c : {Case{true, now + 60000, 1, 70}, Case{true, now - 1, 0, 100}, Case{false, now + 60000, 0, 100}}) {
    SCOPED_TRACE(c.startType);
    completions = 0;
    auto user = info.user();
    user.setRmb(100);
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
