// The recurring queries against the scripted server on the manual clock: the top-up poll's back-off, a
// failed poll retried, the credit with its month card and VIP level, the wait for a battle's end, the
// message lists, the roll notices, the news counter and the guild chat.

#include <gtest/gtest.h>

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/SocketFixture.h"

#include <cstdlib>
#include <ctime>

#include "engine/value/Array.h"
#include "game/control/ControlRepeatTimer.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_guild.h"
#include "game/model/rules/Inbox.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/net/guild.h"
#include "game/net/task.h"
#include "tests/game/control/EchoLanguage.h"
#include "tests/game/model/read/ConfigRows.h"

namespace game::control {
namespace {

// Local time is shown: the tests fix the zone.
class FixedZone {
 public:
  // tzset() makes the C library take up the new TZ. The old value is copied first, because setenv
  // may invalidate the pointer getenv returned.
  explicit FixedZone(const char* zone) {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~FixedZone() {
    if (saved_.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", saved_.c_str(), 1);
    }
    tzset();
  }

 private:
  std::string saved_;
};

// Drives the recurring queries by running their event bridges, answers them from a scripted server
// and moves a manual clock to bring back-off and time-outs due. What comes back is seen through
// info and sys, the hooks that collect error codes and toasts, and the bridges registered in the
// constructor, which write into bridgeRuns or keep the delivered lists. Many tests count requests
// by id, since whether a query was sent again, or not, is the point.
class ControlRepeatTimerTest : public testing::SocketFixture {
 protected:
  ControlRepeatTimerTest() {
    frame::g::bridge().setObjByName("allSys", rt::Value(allSys));
    // Returns text ids with their arguments in brackets, so expected texts read like
    // GGR00006(b,9001) and show which id and values were chosen.
    frame::g::language().install(std::make_shared<testing::EchoLanguage>());
    ControlRepeatTimer::Hooks hooks;
    hooks.socketError = [this](uint32_t code) { socketErrors.push_back(code); };
    hooks.socketIdError = [this] { ++idErrors; };
    // Called when the poll needs the tables, so rows that a test adds after construction are seen.
    hooks.read = [this] { return &tables.read(); };
    hooks.toast = [this](std::string_view id) { toasts.emplace_back(id); };
    polls = ControlRepeatTimer::create(loop(), info, sys, hooks);
    // Each run is noted as its key plus the first argument, such as "chat_jump true", which
    // count() matches by prefix.
    for (const char* key : {keys::kTopUpTotalChanged, keys::kQuestMonthCardBought, keys::kNewMessage, keys::kChatJump}) {
      frame::g::event().addEventBridge(rt::Value(owner), key, rt::makeFunction([this, key](rt::Args args) {
        bridgeRuns.push_back(std::string(key) + (args.empty() ? "" : " " + args[0].toString()));
      })).release();
    }
    // Ordinary notices come as the first argument and timed ones as the second. Both lists stay
    // null until the bridge runs, which a test uses to wait for the reply.
    frame::g::event().addEventBridge(rt::Value(owner), keys::kNewRollNotice, rt::makeFunction([this](rt::Args args) {
      ordinary = args[0].arrayRef();
      timed = args[1].arrayRef();
    })).release();
    frame::g::event().addEventBridge(rt::Value(owner), keys::kNewChat,
                                     rt::makeFunction([this](rt::Args args) { newChat = args[0].arrayRef(); })).release();
  }
  ~ControlRepeatTimerTest() override { polls->destroy(); }

  size_t sent(uint16_t id) const {
    size_t n = 0;
    for (const auto& f : server.received()) n += f.id == id ? 1 : 0;
    return n;
  }
  // Moves the clock in steps of at most a second, a frame after each, so the framework's timers see it.
  void pass(double ms) {
    for (double left = ms; left > 0; left -= 1000) {
      advance(std::min(1000.0, left));
      loop().runFrame();
    }
    // Gives a request that came due in the last step the chance to reach the server before the
    // test counts.
    settle(5);
  }
  int backOffLines() const {
    int n = 0;
    for (const auto& e : frame::g::log().entries()) n += e->info.starts_with("服务器返回正在充值中") ? 1 : 0;
    return n;
  }
  // The poll compares total with the held buyedRmb: equal means no news, while a higher total is a
  // credit that sets the balance to money and the month card to days.
  void answerTopUp(uint32_t total, uint32_t money = 0, uint32_t days = 0) {
    server.on<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ, net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>(
        [total, money, days](const auto&, auto& rs) {
          rs.miAddMoney = total;
          rs.miCurMoney = money;
          rs.miMonthCardDays = days;
        });
  }
  int count(std::string_view prefix) const {
    int n = 0;
    for (const auto& r : bridgeRuns) n += r.starts_with(prefix) ? 1 : 0;
    return n;
  }

  ::model::test::ConfigRows tables;
  std::shared_ptr<ControlRepeatTimer> polls;
  std::vector<uint32_t> socketErrors;
  std::vector<std::string> toasts;
  std::vector<std::string> bridgeRuns;
  std::shared_ptr<rt::Array> ordinary, timed, newChat;
};

TEST_F(ControlRepeatTimerTest, NoNewsBacksOffByTenSecondsUpTo190AndThenKeepsAsking) {
  info.user().setBuyedRmb(60);
  answerTopUp(60);  // the same total: nothing new
  frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
  std::vector<double> delays;
  // 21 rounds: 19 that climb from 10,000 to 190,000 ms and two more to show that the delay stays
  // there and the poll goes on.
  for (int k = 1; k <= 21; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(drive([&] { return backOffLines() == k; }));
    ASSERT_EQ(sent(99), static_cast<size_t>(k));
    delays.push_back(polls->backOffMs());
    // The framework's timers see time a frame at a time: the schedule is checked to the second.
    pass(delays.back() - 1000);
    EXPECT_EQ(sent(99), static_cast<size_t>(k)) << "not before the delay";
    // Started 1,000 ms short of the delay, these 2,000 ms carry the clock past it, so the next
    // turn of the loop finds one more request.
    pass(2000);
  }
  std::vector<double> expected;
  for (int k = 1; k <= 19; ++k) expected.push_back(k * 10000.0);
  expected.push_back(190000);
  expected.push_back(190000);
  EXPECT_EQ(delays, expected);
  EXPECT_TRUE(toasts.empty());
}

TEST_F(ControlRepeatTimerTest, AFailedQueryIsAskedAgainOnTheSameSchedule) {
  sys.setServerPort(testing::GameServer().listen());  // nobody listens there any more
  frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
  ASSERT_TRUE(drive([&] { return polls->backOffMs() == 10000; }));
  EXPECT_TRUE(logged("返回失败"));
  EXPECT_EQ(alertShown(), nullptr) << "the poll asks for no alert";
  // The server is back: the next attempt reaches it and the payment is credited.
  sys.setServerPort(port);
  answerTopUp(30, 130);
  // The first back-off is 10 s, so 11 s brings the second attempt; its credit then resets the
  // back-off to 0.
  pass(11000);
  ASSERT_TRUE(drive([&] { return info.user().buyedRmb() == 30; }));
  EXPECT_EQ(info.user().rmb(), 130);
  EXPECT_EQ(polls->backOffMs(), 0);
}

TEST_F(ControlRepeatTimerTest, AQueryWhoseReplyNeverComesIsAskedAgain) {
  server.silent = true;
  frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
  ASSERT_TRUE(drive([&] { return sent(99) == 1; }));
  // With a silent server the time-out is what ends the request, and it leads to the same 10 s
  // back-off as a failed connection; the retry that gets an answer makes two requests in total.
  pass(ControlSocket::kReplyTimeoutMs + 1000);
  ASSERT_TRUE(drive([&] { return polls->backOffMs() == 10000; }));
  server.silent = false;
  answerTopUp(5);
  pass(11000);
  ASSERT_TRUE(drive([&] { return info.user().buyedRmb() == 5; }));
  EXPECT_EQ(sent(99), 2u);
}

TEST_F(ControlRepeatTimerTest, ACreditSetsTheBalancesTheMonthCardAndTheVipLevelAndEndsThePoll) {
  // Levels need 10, 100 and 1,000. Totals of 150, 200 and 250 reach level 2 by these rows; the
  // last case holds 3 already and must not drop to 2.
  tables.add("vipLevel", {{"vip_lv", 1}, {"money", 10}});
  tables.add("vipLevel", {{"vip_lv", 2}, {"money", 100}});
  tables.add("vipLevel", {{"vip_lv", 3}, {"money", 1000}});
  struct Case {
    const char* name;
    uint32_t total;
    uint32_t days;
    int32_t daysHeld;
    uint32_t vipHeld;
    bool monthCardBridge;
    uint32_t vipAfter;
  };
  // The month card bridge runs when the days go from 0 to 30, but not from 5 to 35, nor when they
  // stay 0.
  const Case cases[] = {
      {"a month card bought", 150, 30, 0, 0, true, 2},
      {"a month card still held", 200, 35, 5, 0, false, 2},
      {"the server's higher level stays", 250, 0, 0, 3, false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bridgeRuns.clear();
    toasts.clear();
    info.user().setBuyedRmb(c.total - 50);
    info.user().setVip(c.vipHeld);
    info.monthCard().setMonthCardDays(c.daysHeld);
    info.monthCard().setIsBuying(true);
    answerTopUp(c.total, 999, c.days);
    const size_t before = sent(99);
    frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
    ASSERT_TRUE(drive([&] { return info.user().buyedRmb() == c.total; }));
    EXPECT_EQ(info.user().rmb(), 999);
    EXPECT_EQ(info.monthCard().monthCardDays(), static_cast<int32_t>(c.days));
    EXPECT_FALSE(info.monthCard().isBuying());
    EXPECT_EQ(info.user().vip(), c.vipAfter);
    EXPECT_EQ(toasts, std::vector<std::string>{"GGTIP0003"});
    EXPECT_EQ(count(keys::kTopUpTotalChanged), 1);
    EXPECT_EQ(count(keys::kQuestMonthCardBought), c.monthCardBridge ? 1 : 0);
    // 200 s is longer than the largest back-off of 190 s, so a poll still running would show up as
    // another request.
    pass(200000);
    EXPECT_EQ(sent(99), before + 1) << "a credit ends the poll";
  }
}

TEST_F(ControlRepeatTimerTest, AResultCodeStopsThePoll) {
  server.on<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ, net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>(
      [](const auto&, auto& rs) { rs.miResult = 20055; });
  frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
  ASSERT_TRUE(drive([&] { return !socketErrors.empty(); }));
  // Three times the first back-off of 10 s, with no second request: a result code ends the poll,
  // unlike a failed connection, which is tried again.
  pass(30000);
  EXPECT_EQ(socketErrors, std::vector<uint32_t>{20055});
  EXPECT_EQ(sent(99), 1u);
}

TEST_F(ControlRepeatTimerTest, QueriesDuringABattleGoOutOnceWhenItEnds) {
  // A total of 0 is no news to this player, so after the battle the poll goes into its back-off,
  // which the last part relies on.
  answerTopUp(0);
  server.on<net::CS_PACK_PLAYER_GET_MESSAGE_RQ, net::SC_PACK_PLAYER_GET_MESSAGE_RS>([](const auto&, auto&) {});
  info.game().setInGame(true);
  // Three runs of both bridges during the battle collapse into one request of each id once inGame
  // turns false.
  for (int k = 0; k < 3; ++k) {
    frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
    frame::g::event().runEventBridge(keys::kQuestRepeatRun);
  }
  settle();
  EXPECT_EQ(server.received().size(), 0u);
  info.game().setInGame(false);
  ASSERT_TRUE(drive([&] { return sent(99) == 1 && sent(61) == 1; }));
  settle();
  EXPECT_EQ(sent(99), 1u);
  EXPECT_EQ(sent(61), 1u);
  EXPECT_TRUE(logged("已经与服务器发送确认充值是否完成的消息,此消息是战斗中建立的，在战斗结束后发送"));
  // A back-off timer that falls due during a battle waits for it as well.
  info.game().setInGame(true);
  pass(11000);
  EXPECT_EQ(sent(99), 1u);
  info.game().setInGame(false);
  ASSERT_TRUE(drive([&] { return sent(99) == 2; }));
}

net::List<std::shared_ptr<net::Stru_CL_MESSAGE>> messages(std::initializer_list<std::pair<uint32_t, uint32_t>> typeAndId,
                                                          uint32_t age = 0) {
  auto out = std::make_shared<std::vector<std::shared_ptr<net::Stru_CL_MESSAGE>>>();
  for (auto [type, id] : typeAndId) {
    auto m = std::make_shared<net::Stru_CL_MESSAGE>();
    m->miMessageType = type;
    m->miMessageID = id;
    m->miSendTime = age;
    out->push_back(m);
  }
  return out;
}

TEST_F(ControlRepeatTimerTest, MessagesGoToTheirListsWithinTheirLimitsAndAgeWithProgramTime) {
  // Read by reference when the request arrives, so the test sets next before it polls.
  net::List<std::shared_ptr<net::Stru_CL_MESSAGE>> next;
  server.on<net::CS_PACK_PLAYER_GET_MESSAGE_RQ, net::SC_PACK_PLAYER_GET_MESSAGE_RS>(
      [&](const auto&, auto& rs) { rs.moMsgList = next; });
  // Seeing the request at the server isn't enough, since the lists change when the reply is
  // handled; settle() gives that time.
  auto poll = [&] {
    const size_t before = sent(61);
    frame::g::event().runEventBridge(keys::kQuestRepeatRun);
    ASSERT_TRUE(drive([&] { return sent(61) == before + 1; }));
    settle();
  };
  // 25 system messages, newest first: the list keeps the reply's first 20.
  auto batch = std::make_shared<std::vector<std::shared_ptr<net::Stru_CL_MESSAGE>>>();
  // Types 0 and 9 alternate, and both belong to the system list.
  for (uint32_t id = 1; id <= 25; ++id) batch->push_back((*messages({{id % 2 ? 0u : 9u, id}}))[0]);
  next = batch;
  sys.asTemp().setPvPDataInvalid(false);
  poll();
  auto system = info.sysMessageList().getAll();
  ASSERT_EQ(system.size(), 20u);
  // Ids 1 to 20 are kept and stored in reverse, so the newest, 1, ends up last; 21 to 25 are
  // dropped.
  EXPECT_EQ(system.front().message_id(), 20u);
  EXPECT_EQ(system.back().message_id(), 1u);
  EXPECT_EQ(bridgeRuns, std::vector<std::string>{"getted_new_message 1"});
  EXPECT_FALSE(sys.asTemp().PvPDataInvalid());

  // Routing by type; an unknown type is dropped; an arena message marks the arena data stale.
  next = messages({{2, 31}, {4, 32}, {7, 33}, {6, 34}}, 100);
  poll();
  EXPECT_EQ(info.friMessageList().getAll().size(), 2u);
  EXPECT_EQ(info.pvpMessageList().getAll().size(), 1u);
  EXPECT_EQ(info.sysMessageList().getAll().size(), 20u);
  EXPECT_TRUE(sys.asTemp().PvPDataInvalid());

  // Ageing: a reply with messages 30 s of program time later ages a kept message of 100 s to 130 s; one
  // the server sent with age 0 stays 0, and the reply's own message keeps its age.
  pass(30000);
  next = messages({{4, 35}}, 7);
  poll();
  auto arena = info.pvpMessageList().getAll();
  ASSERT_EQ(arena.size(), 2u);
  EXPECT_EQ(arena[0].send_time(), 130);
  EXPECT_EQ(arena[1].send_time(), 7);
  EXPECT_EQ(info.sysMessageList().getAll()[0].send_time(), 0);
}

std::shared_ptr<net::Stru_CL_ANNOUNCEMENT> announcement(uint32_t type, std::vector<std::string> texts) {
  auto a = std::make_shared<net::Stru_CL_ANNOUNCEMENT>();
  a->miAnnouncementType = type;
  a->miShowTimes = 2;
  a->mstrMsg = std::make_shared<std::vector<std::string>>(std::move(texts));
  return a;
}

TEST_F(ControlRepeatTimerTest, RollNoticesAreBuiltByType) {
  expectErrorLine("滚动公告");
  // The quality picks the third argument of the notice: 4 gives GGR19994 for the card, 3 gives
  // GGR19993 for the equipment.
  tables.add("cardRole", {{"card_id", 5001}, {"Cname", 7001}, {"Cquality", 4}});
  tables.add("cardEquip", {{"Id", 6001}, {"Name", 7002}, {"quality", 3}});
  tables.add("wushentanzuming", {{"group_id", 2}, {"group_name", "GRP2"}});
  tables.add("copySmall", {{"gate_id", 1203}, {"gate_name", 9001}});
  struct Case {
    const char* name;
    uint32_t type;
    std::vector<std::string> texts;
    const char* msg;  // nullptr: listed without msg; "-": left out
  };
  // The second text of a card or equipment is the way it was got: 2 gives GGR10002, 0 gives
  // GGR10000 and 1 leaves the place blank. A way such as 8, too few texts or a gate without a row
  // keep the notice but without msg, while a card without its row or an unknown type gives no
  // notice. An unknown group merely leaves its place blank.
  const Case cases[] = {
      {"timed", 0, {"hello"}, "hello"},
      {"a card drawn", 1, {"Ann", "2", "5001"}, "GGR00002(Ann,GGR10002,GGR19994,7001)"},
      {"a card dropped", 1, {"Ann", "1", "5001"}, "GGR00002(Ann,,GGR19994,7001)"},
      {"a card, unknown way", 1, {"Ann", "8", "5001"}, nullptr},
      {"a card, two texts", 1, {"Ann", "2"}, nullptr},
      {"a card without its row", 1, {"Ann", "0", "5999"}, "-"},
      {"an equipment", 2, {"Bo", "0", "6001"}, "GGR00002(Bo,GGR10000,GGR19993,7002)"},
      {"a group", 3, {"a", "b", "2", "d"}, "GGR00003(a,b,GRP2,d)"},
      {"an unknown group", 4, {"a", "7", "c"}, "GGR00004(a,,c)"},
      {"a streak", 5, {"a", "2", "c"}, "GGR00005(a,GRP2,c)"},
      {"a gate", 6, {"a", "b", "1203"}, "GGR00006(b,9001)"},
      {"a gate without its row", 6, {"a", "b", "1"}, nullptr},
      {"an unknown type", 9, {"x"}, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt::Value notice = polls->rollNotice(*announcement(c.type, c.texts));
    if (c.msg && std::string_view(c.msg) == "-") {
      EXPECT_TRUE(notice.isNullish());
      continue;
    }
    ASSERT_TRUE(notice.isObject());
    EXPECT_EQ(notice.asObject()->get("type").toUint32(), c.type);
    EXPECT_EQ(notice.asObject()->get("showTimes").toUint32(), 2u);
    const rt::Value msg = notice.asObject()->get("msg");
    if (c.msg) {
      EXPECT_EQ(msg.toString(), c.msg);
    } else {
      EXPECT_TRUE(msg.isUndefined());
    }
  }

  // Through a reply: the timed list and the ordinary list.
  server.on<net::CS_PACK_PLAYER_GET_MESSAGE_RQ, net::SC_PACK_PLAYER_GET_MESSAGE_RS>([](const auto&, auto& rs) {
    // Three announcements go in and two come out: type 0 to the timed list, type 6 to the ordinary
    // one, and the unknown type 9 is dropped.
    rs.moAnnounceList = std::make_shared<std::vector<std::shared_ptr<net::Stru_CL_ANNOUNCEMENT>>>(
        std::vector{announcement(0, {"t"}), announcement(6, {"a", "b", "1203"}), announcement(9, {})});
  });
  frame::g::event().runEventBridge(keys::kQuestRepeatRun);
  ASSERT_TRUE(drive([&] { return ordinary != nullptr; }));
  EXPECT_EQ(ordinary->size(), 1u);
  EXPECT_EQ(timed->size(), 1u);
  EXPECT_TRUE(bridgeRuns.empty()) << "no messages, no message notice";
}

TEST_F(ControlRepeatTimerTest, TheNewsCounterSetsTheFlagsAndNudgesTheChatIndicatorOfAMember) {
  // The flag follows the news count alone, while the chat indicator is nudged if the player also
  // has a guild id: a count of 3 gives a jump for guild 7 and none for guild 0.
  for (auto [guild, news, jumps] : {std::tuple{7u, 3u, 1}, std::tuple{0u, 3u, 0}, std::tuple{7u, 0u, 0}}) {
    SCOPED_TRACE(guild * 10 + news);
    bridgeRuns.clear();
    info.alliance().setId(guild);
    server.on<net::CS_PACK_NEW_MESSAGE_RQ, net::SC_PACK_NEW_MESSAGE_RS>([news](const auto&, auto& rs) {
      rs.miMessage = news;
      rs.miGuildTaskMaxCount = 6;
    });
    const size_t before = sent(180);
    // Cleared so that the 6 from the reply proves this turn's reply was handled; it would still be
    // 6 from the turn before.
    info.indexTemp().setMax_alliance_task_num(0);
    frame::g::event().runEventBridge(keys::kNewsPoll);
    ASSERT_TRUE(drive([&] { return sent(180) == before + 1 && info.indexTemp().max_alliance_task_num() == 6; }));
    EXPECT_EQ(info.indexTemp().has_new_chat(), news > 0);
    EXPECT_EQ(count("chat_jump true"), jumps);
  }
}

// A news reply of another id reaches the poll through the connection: the login window once, its line,
// and no time-out behind it.
TEST_F(ControlRepeatTimerTest, ANewsReplyOfAnotherIdReopensTheLoginWindowOnce) {
  // Answers with frame id 155 where the poll expects 181, which is reported through socketIdError
  // and the log rather than as a failed request.
  server.onRaw(net::CS_PACK_NEW_MESSAGE_RQ::ID, [this](const auto&) { return server.frameOf(155, {0, 0, 0, 0}); });
  frame::g::event().runEventBridge(keys::kNewsPoll);
  ASSERT_TRUE(drive([&] { return idErrors > 0; }));
  later(15000);
  settle();
  EXPECT_EQ(idErrors, 1);
  EXPECT_EQ(sent(net::CS_PACK_NEW_MESSAGE_RQ::ID), 1u);
  EXPECT_TRUE(logged("主页周期数据请求包ID对不上统一处理155!=181"));
  EXPECT_FALSE(logged("请求主页周期数据失败"));
}

// For a member's line, type 0, the texts begin with the sender's id and the fifth is the line
// itself.
std::shared_ptr<net::Stru_CL_GUILD_EVENT_DATA> chat(uint32_t type, std::vector<std::string> texts, uint32_t age = 0) {
  auto e = std::make_shared<net::Stru_CL_GUILD_EVENT_DATA>();
  e->miType = type;
  e->miTime = age;
  e->miContentList = std::make_shared<std::vector<std::string>>(std::move(texts));
  return e;
}

TEST_F(ControlRepeatTimerTest, ChatEntriesByTypeWithTheirLocalTime) {
  FixedZone zone("UTC");
  tables.add("bangpaizhiwei", {{"id", 2}, {"zhiwei", 8802}});
  // The first text of a type 0 entry is compared with this id: 42 makes it type 101, my own line,
  // and 43 makes it type 102.
  info.user().setId(42);
  // 2014-03-09 10:05:00 local (UTC); an entry sent 3,660 s earlier shows 09:04.
  const double now = 1394359500.0;
  struct Case {
    const char* name;
    std::shared_ptr<net::Stru_CL_GUILD_EVENT_DATA> record;
    const char* content;  // nullptr: none
    int type;             // 0: none
  };
  // Text order changes on the way: a promotion puts the position name, 8802 for id 2, before the
  // member, and type 7 moves it from second to first. An id without a row leaves the place blank.
  // Types 1 and 12 give an entry with a time but no content or type.
  const Case cases[] = {
      {"my line", chat(0, {"42", "3", "Me", "1", "hi"}), "hi", 101},
      {"a member's line", chat(0, {"43", "3", "You", "1", "yo"}), "yo", 102},
      {"a promotion", chat(3, {"Ann", "2"}), "GGL10003(8802,Ann)", 3},
      {"an unknown position", chat(3, {"Ann", "9"}), "GGL10003(,Ann)", 3},
      {"joined without texts", chat(4, {}), nullptr, 4},
      {"five", chat(5, {"a", "b"}), "GGL10005(a,b)", 5},
      {"six", chat(6, {"a"}), "GGL10006(a)", 6},
      {"seven", chat(7, {"a", "2", "c"}), "GGL10007(8802,a,c)", 7},
      {"type one", chat(1, {"a"}), nullptr, 0},
      {"unknown", chat(12, {"a"}), nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case takes the same age, so one expected time fits them: day 9 unpadded, hour and
    // minute with two digits.
    c.record->miTime = 3660;
    rt::Value entry = polls->chatEntry(*c.record, now);
    ASSERT_TRUE(entry.isObject());
    auto* o = entry.asObject();
    EXPECT_EQ(o->get("time").toString(), "GGL00012(9,09,04)");
    if (c.content) {
      EXPECT_EQ(o->get("content").toString(), c.content);
    } else {
      EXPECT_TRUE(o->get("content").isUndefined());
    }
    if (c.type) {
      EXPECT_EQ(o->get("type").toInt32(), c.type);
    } else {
      EXPECT_TRUE(o->get("type").isUndefined());
    }
  }
  EXPECT_TRUE(polls->chatEntry(*chat(0, {"42", "3", "Me", "1"}), now).isNullish()) << "a member's line needs five texts";
}

TEST_F(ControlRepeatTimerTest, TheChatListKeepsTheNewestEntriesAndALineTypedMeanwhileStays) {
  auto old = rt::Array::create();
  // With two new entries that makes 252, from which the list must come out at kChatLimit, losing
  // entries from its old end.
  for (int i = 0; i < 250; ++i) old->push(rt::Object::create({{"content", "old" + std::to_string(i)}}));
  auto alliance = info.alliance();
  alliance.setChat(old);
  alliance.setUsingChat(true);
  alliance.setCurChatMsg("first");
  std::string sentLine;
  server.on<net::CS_PACK_GUILD_CHAT_MESSAGE_RQ, net::SC_PACK_GUILD_CHAT_MESSAGE_RS>([&](const auto& rq, auto& rs) {
    sentLine = rq.miStr;
    // Set from inside the handler, so it falls between sending and the reply. Clearing the pending
    // line when the reply arrives would lose it.
    alliance.setCurChatMsg("second");  // typed while the first was out
    rs.miChatList = std::make_shared<std::vector<std::shared_ptr<net::Stru_CL_GUILD_EVENT_DATA>>>(
        std::vector{chat(4, {"new0"}), chat(4, {"new1"})});
  });
  info.indexTemp().setHas_new_chat(true);
  frame::g::event().runEventBridge(keys::kChatPoll);
  ASSERT_TRUE(drive([&] { return newChat != nullptr; }));
  EXPECT_EQ(sentLine, "first");
  EXPECT_EQ(alliance.curChatMsg(), "second");
  EXPECT_FALSE(info.indexTemp().has_new_chat());
  // The bridge gets the two new entries alone; the stored list takes them at the front, in reply
  // order, ahead of old0.
  EXPECT_EQ(newChat->size(), 2u);
  auto list = alliance.chat();
  ASSERT_EQ(list->size(), ControlRepeatTimer::kChatLimit);
  EXPECT_EQ(list->items()[0].asObject()->get("content").toString(), "GGL10004(new0)");
  EXPECT_EQ(list->items()[2].asObject()->get("content").toString(), "old0");
  EXPECT_EQ(count("chat_jump false"), 1);
}

}  // namespace
}  // namespace game::control
