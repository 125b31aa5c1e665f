// The login road end to end through a fake connection controller: the request bytes of each login mode,
// the reply appliers (one saved account, at most two recent zones, the zone address, the player record,
// the card team, the bag, the tasks), the check order of replies, each call's own outcome and the final
// failures.

#include "game/handle/LoginManager.h"

#include "game/handle/ZoneVO.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/handle/LoginHandlers.h"
#include "tests/game/handle/FakeNeighbours.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

using namespace game::net;
using Bytes = std::vector<uint8_t>;

// Wire pieces for hand-written fixtures.
Bytes u8(uint32_t v) { return {static_cast<uint8_t>(v)}; }
// Lowest byte first, the order the fixture's reply writer also uses: u64(256) gives 00 01 followed
// by six zero bytes.
Bytes u64(uint64_t v) {
  Bytes b;
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return b;
}
// A two-byte length, low byte first, then the raw bytes without a terminator: str("ab") is 02 00
// 61 62. A text longer than 65535 bytes would lose the upper part of its length here.
Bytes str(const std::string& s) {
  Bytes b{static_cast<uint8_t>(s.size()), static_cast<uint8_t>(s.size() >> 8)};
  b.insert(b.end(), s.begin(), s.end());
  return b;
}
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class LoginManagerTest : public testing::HandleTest {
 protected:
  model::SystemModel& sys() { return all().sys(); }
  model::InfoModel& info() { return all().info(); }
  // The zone is only built here. A test has to call publish() on it before the login code can take
  // it as the chosen zone.
  static ZoneVO zone(uint32_t id, const std::string& name) {
    ZoneVO z;
    z.zoneID = id;
    z.zoneName = name;
    z.zoneGroupID = 1;
    return z;
  }
  // Logs in with the zone published and answers with result 0.
  void loginTo(const ZoneVO& z, const std::string& name = "acc", uint32_t replyMode = 1) {
    // Publishing comes before the login because the reply carries no zone: the recent zones and
    // the saved account take theirs from the published one.
    z.publish();
    LoginManager::login(1, 3, name, "pw", [this] { ++successes; }, [this] { ++failures; });
    SC_PACK_USER_LOGIN_RS rs;
    // The result is left at its default, so the reply counts as a success. The mode in the reply
    // is set apart from the mode sent, which is 1 in this helper.
    rs.miAccountID = 77;
    rs.mstrAccountName = name;
    rs.miLoginMode = replyMode;
    socket->answer(rs);
  }
  // Gives the ids in stored order, so a test can check which zone is the most recent as well as
  // which ones are kept.
  std::vector<uint32_t> recentZoneIds() {
    std::vector<uint32_t> out;
    for (const auto& v : sys().userZoneIdList()->items()) out.push_back(v.asObject()->get("zoneID").toUint32());
    return out;
  }

  // The tests' callbacks add to these two counters. A sum of 0 therefore means that the caller was
  // told nothing at all.
  int successes = 0, failures = 0;
};

// The table covers where the name comes from when none is typed: a MAC that parses wins, written
// in decimal (0x100 becomes "256"), and otherwise the device id is used. A MAC beside a typed name
// still fills the leading number but leaves the name alone.
TEST_F(LoginManagerTest, LoginRequestBytesInEachMode) {
  const std::string qq = R"({"access_token":"T","pay_token":"P","pf":"F","pfkey":"K"})";
  struct Case {
    const char* name;
    int32_t mode, platform;
    std::string account, password, newPassword, mac, udid;
    // The expected body in wire order: MAC as a 64-bit number, account, password, mode byte, an
    // extra text, platform byte. The extra text holds the old password on a change, the device id
    // on a guest binding and the joined token parts for a split QQ token.
    Bytes want;
  } cases[] = {
      {"typed account", 1, 3, "ab", "pw", "", "", "", cat({u64(0), str("ab"), str("pw"), u8(1), str(""), u8(3)})},
      {"name from the MAC", 9, 3, "", "pw", "", "0x000000000100", "u1",
       cat({u64(256), str("256"), str("pw"), u8(9), str(""), u8(3)})},
      {"MAC kept beside a typed name", 1, 3, "ab", "pw", "", "0x0A0B0C0D0E0F", "",
       cat({u64(0x0A0B0C0D0E0Full), str("ab"), str("pw"), u8(1), str(""), u8(3)})},
      {"MAC that is no number", 9, 3, "", "pw", "", "-", "u1",
       cat({u64(0), str("u1"), str("pw"), u8(9), str(""), u8(3)})},
      {"password change", 5, 3, "ab", "P", "N", "", "", cat({u64(0), str("ab"), str("N"), u8(5), str("P"), u8(3)})},
      {"guest binding without MAC", 3, 3, "", "pw", "", "", "u1",
       cat({u64(0), str("u1"), str("pw"), u8(3), str("u1"), u8(3)})},
      {"guest by device id", 0, 3, "", "", "", "", "u1", cat({u64(0), str("u1"), str(""), u8(0), str(""), u8(3)})},
      {"QQ token split", 1, 142, "ab", qq, "", "", "", cat({u64(0), str("ab"), str("T"), u8(1), str("P,F,K"), u8(142)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both device values are set for every case, the empty ones too, because the system model
    // outlives a case and an earlier MAC would otherwise supply the name.
    sys().setMAC(c.mac);
    sys().setOpenUDID(c.udid);
    LoginManager::login(c.mode, c.platform, c.account, c.password, {}, {}, c.newPassword);
    ASSERT_EQ(socket->sent.size(), 1u);
    EXPECT_EQ(socket->frontBytes(), c.want);
    const auto& s = socket->sent.front();
    EXPECT_EQ(s.flags.repeat, 2u);
    EXPECT_FALSE(s.flags.closeWhenDone);
    EXPECT_TRUE(s.flags.alertOnFailure);
    EXPECT_TRUE(s.flags.showWaiting);
    // The request is dropped unanswered, so the next case finds its own request at the front and
    // the size check above stays at 1.
    socket->sent.clear();
  }
}

// Platform 142 makes the login try to split the password as a token. The text "{secret" does not
// parse, so it goes out whole with an empty extra text, and the log may give its length, 7, but
// not its content.
TEST_F(LoginManagerTest, BadQQTokenKeepsThePasswordAndLogsOnlyItsLength) {
  expectErrorLine("拆分腾讯平台参数出错 (7 bytes)");
  LoginManager::login(1, 142, "ab", "{secret", {}, {});
  EXPECT_EQ(socket->frontBytes(), cat({u64(0), str("ab"), str("{secret"), u8(1), str(""), u8(142)}));
  EXPECT_TRUE(logged("拆分腾讯平台参数出错 (7 bytes)"));
  // Looks through all logged lines rather than just the expected one, so that the password showing
  // up in some other message fails the test too.
  for (const auto& line : logInfos()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

// Mode 0 with no typed name, no MAC and no device id leaves nothing to log in as. The login stops
// before a request is built.
TEST_F(LoginManagerTest, GuestWithoutAnyNameSendsNothing) {
  LoginManager::login(0, 3, "", "", [this] { ++successes; }, [this] { ++failures; });
  EXPECT_TRUE(socket->sent.empty());
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "[GLEW0002]");
  EXPECT_EQ(alerts[0].content, "[GLT000026]");
  EXPECT_EQ(alerts[0].exit->text, "[GLEW0003]");
  // The alert is the whole outcome here: a caller that waits for one of its callbacks would wait
  // in vain.
  EXPECT_EQ(successes + failures, 0);
}

TEST_F(LoginManagerTest, LoginReplyKeepsOneAccountAndAtMostTwoRecentZones) {
  auto accounts = sys().userAccountList();
  // Both accounts carry the same password, so the check further down shows that a saved password
  // survives, not which of the two accounts it came from.
  for (const char* n : {"old1", "old2"}) {
    model::UserAccount a;
    a.setUserName(n);
    a.setPassword("kept");
    accounts.addItem(a);
  }
  const ZoneVO a = zone(1, "A"), b = zone(2, "B"), c = zone(3, "C");
  loginTo(a);
  EXPECT_EQ(recentZoneIds(), (std::vector<uint32_t>{1}));
  // The same zone again must not add a second entry.
  loginTo(a);
  EXPECT_EQ(recentZoneIds(), (std::vector<uint32_t>{1}));
  loginTo(b);
  // Zone 1 is already in the list behind zone 2. Logging in to it moves it to the front, giving 1,
  // 2 instead of a third entry.
  loginTo(a);
  EXPECT_EQ(recentZoneIds(), (std::vector<uint32_t>{1, 2}));
  // A third zone pushes out the oldest: from 1, 2 the list becomes 3, 1.
  loginTo(c, "typed");
  EXPECT_EQ(recentZoneIds(), (std::vector<uint32_t>{3, 1}));
  EXPECT_EQ(successes, 5);

  auto saved = sys().userAccountList().getAll();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].userName(), "typed");
  // The logins were made with "pw", yet the password already stored stays. The reply updates the
  // name, zone and account id around it.
  EXPECT_EQ(saved[0].password(), "kept");
  EXPECT_EQ(saved[0].zoneId(), 3u);
  EXPECT_EQ(saved[0].zoneName(), "C");
  EXPECT_EQ(saved[0].accountID(), 77u);
  EXPECT_EQ(info().accountID(), 77u);
  EXPECT_EQ(LoginManager::getLocalAccount()->userName(), "typed");

  // A guest edition's guest login keeps no name.
  sys().platform().setLoginMode(0);
  loginTo(c, "guest", 0);
  EXPECT_EQ(LoginManager::getLocalAccount()->userName(), "");
  // The edition's login mode is still 0 and the request is the same as before. The reply's mode 1
  // alone makes the difference, so the name is dropped when both modes are 0.
  loginTo(c, "guest", 1);
  EXPECT_EQ(LoginManager::getLocalAccount()->userName(), "guest");
}

TEST_F(LoginManagerTest, RepliesAreCheckedByIdThenResultBeforeAnythingChanges) {
  zone(1, "A").publish();
  // Another message id: the login window reopens, nothing is stored, no callback.
  expectErrorLine("Socket 6!=2");
  // The id is compared first. This reply has a good result and an account id of 5, and still
  // nothing of it may be stored because it arrives under id 6 instead of 2.
  LoginManager::login(1, 3, "ab", "pw", [this] { ++successes; }, [this] { ++failures; });
  SC_PACK_USER_LOGIN_RS rs;
  rs.miAccountID = 5;
  socket->answer(rs, 6);
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_loginview"}));
  // A failure result: the server's alert.
  LoginManager::login(1, 3, "ab", "pw", [this] { ++successes; }, [this] { ++failures; });
  // Now the id is right and the result is not. The value is negative as a signed number,
  // 0x80000001 in bits, and the account id 5 is still in the record to show that it is ignored.
  rs.miResult = -2147483647;
  socket->answer(rs);
  EXPECT_EQ(socket->windows.back(), "view_gameAlert");
  EXPECT_EQ(info().accountID(), 0u);
  EXPECT_TRUE(sys().userAccountList().getAll().empty());
  // Neither a wrong id nor a refusal reaches the caller. Code that waits on these callbacks must
  // not count on hearing about such replies.
  EXPECT_EQ(successes + failures, 0);
  // The final failure: the road's alert, then the failure callback once.
  LoginManager::login(1, 3, "ab", "pw", [this] { ++successes; }, [this] { ++failures; });
  // A final failure brings no reply to check, and it is the one outcome of the three here that
  // runs the failure callback.
  socket->fail();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].content, "[GLT000027]");
  EXPECT_EQ(failures, 1);
}

TEST_F(LoginManagerTest, EachCallEndsInItsOwnOutcome) {
  struct Heard {
    int ok = 0, failed = 0;
  } first, second, third;
  // Three equal requests are open at once and the middle one fails. If the callbacks were kept in
  // one shared place, a later call would overwrite those of an earlier one and the counts would
  // land on the wrong caller.
  LoginManager::getRoleCardList([&] { ++first.ok; }, [&] { ++first.failed; });
  LoginManager::getRoleCardList([&] { ++second.ok; }, [&] { ++second.failed; });
  LoginManager::getRoleCardList([&] { ++third.ok; }, [&] { ++third.failed; });
  socket->answer(SC_PACK_PLAYER_CARD_LIST_RS());
  socket->fail();
  socket->answer(SC_PACK_PLAYER_CARD_LIST_RS());
  EXPECT_EQ(first.ok, 1);
  EXPECT_EQ(first.failed, 0);
  EXPECT_EQ(second.ok, 0);
  EXPECT_EQ(second.failed, 1);
  EXPECT_EQ(third.ok, 1);
  EXPECT_EQ(third.failed, 0);

  // The same for the main-server requests that used to share one slot.
  int groupsFirst = 0, groupsSecond = 0;
  LoginManager::getZoneGroupList([&] { ++groupsFirst; }, {});
  LoginManager::getZoneGroupList([&] { ++groupsSecond; }, {});
  SC_PACK_ZONE_GROUP_LIST_RS groups;
  // One group is needed for a success, since a list without groups is answered with an alert
  // instead of the callback.
  groups.moZoneGroupList->push_back(std::make_shared<Stru_ZONE_GROUP>());
  socket->answer(groups);
  socket->answer(groups);
  EXPECT_EQ(groupsFirst, 1);
  EXPECT_EQ(groupsSecond, 1);
}

TEST_F(LoginManagerTest, WithoutAControllerTheCallerHearsAFailure) {
  // Takes away the fake's bridge, so no one accepts the request. The failure has to come from the
  // sending side, and within the call itself, as the loop is not run before the check.
  frame::g::event().removeEventBridge(rt::Value(), "Socket.发送");
  LoginManager::enterGame([this] { ++successes; }, [this] { ++failures; });
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
}

TEST_F(LoginManagerTest, EntryAddressStoresTheZoneServerAndEmptiesTheLists) {
  zone(12, "L").publish();
  info().setAccountID(40);
  sys().setClientVer("1.2");
  sys().setInpotID(99);  // not a debug run: ignored
  info().props().addItem(model::PropsModel());
  // The saved account starts with zone 3, a value none of the cases expects, so a reply that
  // leaves the account untouched shows up at once.
  model::UserAccount acc;
  acc.setZoneId(3);
  sys().userAccountList().addItem(acc);

  // The number before the first comma of the tips names the zone. "12,notice" gives 12 and "15"
  // gives 15, while 0, an empty text and a negative number leave the zone at 12.
  struct Case {
    const char* tips;
    uint32_t zone;
  } cases[] = {{"12,notice", 12}, {"0,x", 12}, {"", 12}, {"-4", 12}, {"15", 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tips);
    LoginManager::getZoneEntry([this] { ++successes; }, {});
    // The account id takes four bytes and the zone id two, both low byte first, followed by the
    // client version as a text.
    EXPECT_EQ(socket->frontBytes(), cat({Bytes{40, 0, 0, 0}, Bytes{12, 0}, str("1.2")}));
    SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS rs;
    rs.miEntryIP = 0x01020304;
    rs.miEntryPort = 8001;
    rs.mstrTips = c.tips;
    socket->answer(rs);
    EXPECT_EQ(sys().partIp(), "1.2.3.4");
    EXPECT_EQ(sys().partPort(), 8001u);
    EXPECT_EQ(LoginManager::getLocalAccount()->zoneId(), c.zone);
  }
  EXPECT_EQ(successes, 5);
  EXPECT_TRUE(info().props().getAll().empty());

  // In a debug run the id set above replaces the account id 40. This happens while the request is
  // made, so no answer is needed before the check.
  sys().setDebug(true);
  LoginManager::getZoneEntry({}, {});
  EXPECT_EQ(info().accountID(), 99u);
}

TEST_F(LoginManagerTest, EnterGameAppliesThePlayerRecordAndFlags) {
  std::vector<std::string> order;
  std::vector<rt::Value> records;
  uint32_t resetIn = 0;
  auto reset = std::make_shared<testing::FakeDailyReset>();
  reset->called = [&](uint32_t s) { resetIn = s; };
  game::control::HandlerNeeds needs;
  needs.dailyReset = reset;
  // These handlers are created with the fake daily reset and held in a local, which keeps them
  // alive until the test ends.
  auto handlers = LoginHandlers::create(needs);
  frame::g::event().addEventBridge(rt::Value(socket), "Socket.处理特定块", rt::makeFunction([&](rt::Args a) {
    records.push_back(a[0]);
    return rt::Value();
  })).release();
  LoginManager::enterGame([&] {
    order.push_back("success");
    // The answered request has already left the queue, so an empty queue here proves that no
    // follow-up request was sent before the caller heard of the success.
    EXPECT_TRUE(socket->sent.empty());
  }, [&] { order.push_back("failure"); });
  SC_PACK_PLAYER_ENTER_GAME_RS rs;
  rs.moPlayerInfo->mstrPlayerName = "Rin";
  rs.moPlayerInfo->miCaptainCardID = 501;
  rs.moPlayerInfo->miTimeDifference = 3600;
  // The sum is 21, with bits 1, 4 and 16 set and 2 and 8 clear. The checks below expect three
  // flags true and two false, so mixing up a set bit with a clear one fails.
  rs.miOperationType = 1 | 4 | 16;
  socket->answer(rs);
  EXPECT_EQ(order, (std::vector<std::string>{"success"}));
  // The lottery cool-downs are asked for right after the caller heard of the entry.
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(socket->sent.front().request->bagID(), 186u);
  EXPECT_EQ(resetIn, 3600u);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].asObject()->get("mstrPlayerName").toString(), "Rin");
  auto user = info().user();
  // The captain's card becomes the first team member. The card list reply later builds the rest of
  // the team around it.
  EXPECT_EQ(info().team().item1(), 501u);
  EXPECT_TRUE(user.examFinished());
  EXPECT_FALSE(user.examGoldFinished());
  EXPECT_TRUE(user.examRewarded());
  EXPECT_FALSE(user.PVPRewarded());
  EXPECT_TRUE(user.BangZhanIng());
}

TEST_F(LoginManagerTest, LostLoginOnEnterGameReachesTheSharedHandlerAndTheCaller) {
  int resets = 0;
  auto reset = std::make_shared<testing::FakeDailyReset>();
  reset->called = [&](uint32_t) { ++resets; };
  game::control::HandlerNeeds needs;
  needs.dailyReset = reset;
  auto handlers = LoginHandlers::create(needs);
  LoginManager::enterGame([this] { ++successes; }, [this] { ++failures; });
  SC_PACK_PLAYER_ENTER_GAME_RS rs;
  // This result stands for a lost login and is treated unlike other refusals: the caller's failure
  // callback runs, and no daily reset is started.
  rs.miResult = 0x80004E22u;
  rs.moPlayerInfo->miCaptainCardID = 9;
  socket->answer(rs);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  // The record in the refused reply names card 9 as captain. The team slot staying 0 shows that
  // the result is checked before the record is applied.
  EXPECT_EQ(info().team().item1(), 0u);
  EXPECT_EQ(resets, 0);
  // The shared handler's alert, then the login window again.
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_gameAlert", "view_loginview"}));

  // Another failure result closes the connection and shows the server's text.
  LoginManager::enterGame([this] { ++successes; }, [this] { ++failures; });
  rs.miResult = 0x80000005u;
  socket->answer(rs);
  EXPECT_EQ(socket->closes, 1);
  // An ordinary refusal with a complete body still starts the daily reset, but the failure count
  // stays at 1 because the caller is not told.
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(failures, 1);
}

TEST_F(LoginManagerTest, ARefusalOfEnterGameCutAfterItsCodeStartsNoDailyReset) {
  expectErrorLine("解二进制包readByte出错");
  std::vector<uint32_t> resets;
  auto reset = std::make_shared<testing::FakeDailyReset>();
  reset->called = [&](uint32_t s) { resets.push_back(s); };
  game::control::HandlerNeeds needs;
  needs.dailyReset = reset;
  auto handlers = LoginHandlers::create(needs);
  LoginManager::enterGame([this] { ++successes; }, [this] { ++failures; });
  SC_PACK_PLAYER_ENTER_GAME_RS rs;
  rs.miResult = 0x80000005u;
  rs.moPlayerInfo->miTimeDifference = 3600;
  // Four bytes hold just the result code. The 3600 set above is cut off, so a handler that read
  // the record anyway would see a count-down of 0.
  socket->answerCut(rs, 4);
  // A count-down of 0 would fire the daily reset at once.
  EXPECT_TRUE(resets.empty());
  EXPECT_EQ(socket->closes, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_gameAlert"}));
}

TEST_F(LoginManagerTest, CardsReplyFillsTheCardsTeamAndFormation) {
  constexpr uint32_t C = 11, X = 12, Y = 13, B1 = 21, B3 = 23;
  // Every card gets a leadership cost of 2, which makes the two sums at the end easy to check.
  for (uint32_t id : {C, X, Y, B1, B3}) row("cardRole", {{"card_id", id}, {"Cleadership", 2}});
  // The captain must be known before the cards arrive, as it is after entering the game, because
  // the team is built around the first slot.
  info().team().setItem1(C);
  LoginManager::getRoleCardList([this] { ++successes; }, {});
  SC_PACK_PLAYER_CARD_LIST_RS rs;
  for (uint32_t id : {C, X, Y, B1, B3}) {
    auto card = std::make_shared<Stru_CARD_DISPLAY_INFO>();
    card->miCardID = id;
    card->miCardTypeID = id;
    rs.moCards->push_back(card);
  }
  *rs.moCombatCards = {C, 0, X, 0, Y, 0, B1, 0, B3};
  socket->answer(rs);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(info().roleCard().getAll().size(), 5u);
  auto team = info().team();
  // Of the nine combat slots the first six hold the fighters, with gaps: C, X and Y close up into
  // items 1 to 3. The last three map by position to items 6 to 8, so the empty slot between B1 and
  // B3 stays 0.
  EXPECT_EQ((std::vector<uint32_t>{team.item1(), team.item2(), team.item3(), team.item6(), team.item7(), team.item8()}),
            (std::vector<uint32_t>{C, X, Y, B1, 0, B3}));
  auto war = info().teamWar();
  // The formation records which team position stands in each slot. Slots 0, 2 and 4 are filled and
  // get 1, 2 and 3, the empty slots 1, 3 and 5 get 9, 4 and 5, and the last three keep 6, 7 and 8.
  EXPECT_EQ((std::vector<uint32_t>{war.size0(), war.size1(), war.size2(), war.size3(), war.size4(), war.size5(),
                                   war.size6(), war.size7(), war.size8()}),
            (std::vector<uint32_t>{1, 9, 2, 4, 3, 5, 6, 7, 8}));
  // Three fighters at 2 each make 6.
  EXPECT_EQ(info().user().consumption(), 6);
  // The two substitutes B1 and B3 make 4; the empty place costs nothing.
  EXPECT_EQ(info().user().TB_consumption(), 4);
}

TEST_F(LoginManagerTest, BagReplyReplacesTheItems) {
  // This item is there to be removed: the count of 1 after the reply shows that the list is
  // replaced, not extended.
  info().props().addItem(model::PropsModel());
  LoginManager::getGoodsList([this] { ++successes; }, {});
  EXPECT_TRUE(socket->sent.front().flags.alertOnFailure) << "a bag that never comes ends in the connection's alert";
  SC_PACK_PLAYER_PROPS_LIST_RS rs;
  auto item = std::make_shared<Stru_PROPS_INST_INFO>();
  item->miPropsID = 8;
  item->miPropsTypeID = 300;
  item->miPropsType = 3;
  item->miCount = 4;
  item->miProtect = 2;
  rs.moProps->push_back(item);
  socket->answer(rs);
  auto props = info().props().getAll();
  ASSERT_EQ(props.size(), 1u);
  EXPECT_EQ(props[0].serverId(), 8u);
  EXPECT_EQ(props[0].count(), 4u);
  EXPECT_TRUE(props[0].protect());
  // Its final failure closes the connection first.
  LoginManager::getGoodsList({}, [this] { failures += socket->closes; });
  socket->fail();
  EXPECT_EQ(failures, 1);
}

TEST_F(LoginManagerTest, ProgressReplySetsTheCurrentSectAndGuildTasks) {
  expectErrorLine("服务器传过的任务没找到玩法类型 类型为:2");
  // The limit for sect tasks. A task with a count of 2 is below it and gets checked, one with a
  // count of 3 is not.
  var("sectCount", "3");
  std::vector<std::string> calls;
  auto campaign = std::make_shared<testing::FakeCampaign>();
  // The fakes and the success callback write to one list, so the comparison below covers the order
  // between them and not just the fact that they ran.
  campaign->called = [&] { calls.push_back("stages"); };
  auto quests = std::make_shared<testing::FakeQuests>();
  quests->called = [&](const std::string& what) { calls.push_back(what); };
  game::control::HandlerNeeds needs;
  needs.quests = quests;
  needs.campaign = campaign;
  auto handlers = LoginHandlers::create(needs);
  LoginManager::getCopyList([&] { calls.push_back("success"); }, {});
  SC_PACK_PLAYER_PROGRESS_DATA_RS1 rs;
  // The second number decides how a task is handled: 1 is a sect task, 4 a guild task, and 2
  // matches no kind and ends in the log line.
  auto task = [](uint32_t id, uint32_t state, uint32_t count) {
    auto t = std::make_shared<Stru_CL_TASK_DATA>();
    t->miTaskID = id;
    t->miTaskState = state;
    t->miTaskCompleteCount = count;
    return t;
  };
  *rs.moTypeTasks = {task(5, 1, 2), task(6, 1, 3), task(9, 4, 40), task(7, 2, 0)};
  socket->answer(rs);
  EXPECT_EQ(calls, (std::vector<std::string>{"stages", "tasks", "sect 5", "guild 9", "success"}));
  EXPECT_EQ(info().sect().cur_task_id(), 6u);  // at the limit: current, but not checked
  // Of two sect tasks in one reply the later one stays current, here task 6 with its count of 3.
  EXPECT_EQ(info().sect().sect_task_num(), 3u);
  EXPECT_EQ(info().indexTemp().alliance_task_id(), 9);
  EXPECT_EQ(info().indexTemp().alliance_task_num(), 40);
  EXPECT_TRUE(logged("服务器传过的任务没找到玩法类型 类型为:2"));

  // Role creation takes the sect task only and passes over the other kinds without a word.
  calls.clear();
  // The line was already logged by the first half of the test, so its mere presence proves
  // nothing. Counting it before and after shows whether a new one was added.
  auto unknownKinds = [this] {
    const auto infos = logInfos();
    return std::count(infos.begin(), infos.end(), "服务器传过的任务没找到玩法类型 类型为:2");
  };
  const auto before = unknownKinds();
  // Clears the guild task set by the first reply; otherwise the old 9 would hide whether the next
  // one was applied.
  info().indexTemp().setAlliance_task_id(0);
  *rs.moTypeTasks = {task(9, 4, 41), task(7, 2, 0), task(5, 1, 1)};
  // Called directly with a record, without a request, so no success entry can appear in the list.
  LoginManager::applyProgress(rs, LoginManager::ProgressOf::RoleCreation);
  EXPECT_EQ(calls, (std::vector<std::string>{"stages", "tasks", "sect 5"}));
  EXPECT_EQ(info().sect().cur_task_id(), 5u);
  EXPECT_EQ(info().indexTemp().alliance_task_id(), 0);
  EXPECT_EQ(unknownKinds(), before);
}

TEST_F(LoginManagerTest, ZoneGroupsAndZonesFillTheStore) {
  sys().platform().setPlatformID(7);
  LoginManager::getZoneGroupList([this] { ++successes; }, {});
  EXPECT_EQ(socket->frontBytes(), (Bytes{7, 0}));
  SC_PACK_ZONE_GROUP_LIST_RS rs;
  for (auto [id, name] : {std::pair{1u, "East"}, {2u, "West"}}) {
    auto g = std::make_shared<Stru_ZONE_GROUP>();
    g->miZoneGroupID = id;
    g->mstrGroupName = name;
    rs.moZoneGroupList->push_back(g);
  }
  // The same record serves as the recommended zone here and as the zone list's entry later. Its
  // group 2 is the group asked for in that second request.
  auto rec = std::make_shared<Stru_ZONE_CFG>();
  rec->miZoneID = 30;
  rec->mstrZoneName = "Z30";
  rec->miGroupID = 2;
  rec->miStatus = 1;
  rs.moRecommendSvrList->push_back(rec);
  socket->answer(rs);
  EXPECT_EQ(successes, 1);
  ASSERT_EQ(ZoneGroupManager::zonelist()->size(), 2u);
  ASSERT_EQ(ZoneGroupManager::recommendZoneList()->size(), 1u);
  // The zone record sets no platform. The 7 comes from the system model, which also supplied it
  // for the request.
  EXPECT_EQ(ZoneGroupManager::recommendZoneList()->at(0).platformID, 7u);

  uint32_t asked = 0;
  // The reply is matched to its group through the call: the success callback is handed the 2
  // passed in here.
  LoginManager::getZoneList([&](uint32_t group) { asked = group; }, {}, 2);
  SC_PACK_ZONE__LIST_RS zones;
  zones.moZoneList->push_back(rec);
  socket->answer(zones);
  EXPECT_EQ(asked, 2u);
  const ZoneVO* z = ZoneGroupManager::getZoneGroupByID(2)->getZoneByID(30);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->zoneName, "Z30");
  EXPECT_EQ(z->status, 1u);
  EXPECT_EQ(z->platformID, 7u);
}

TEST_F(LoginManagerTest, ZoneGroupFailuresOfferTheRequestAgain) {
  LoginManager::getZoneGroupList([this] { ++successes; }, [this] { ++failures; });
  SC_PACK_ZONE_GROUP_LIST_RS rs;
  rs.miResult = 1;
  socket->answer(rs);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].content, "[GLT000029]");
  alerts[0].exit->run();  // the button sends again, for the same callers
  ASSERT_EQ(socket->sent.size(), 1u);
  rs.miResult = 0;
  // The result is good, but a list without groups is useless to the player and ends in an alert
  // with another text.
  socket->answer(rs);  // no group
  EXPECT_EQ(alerts.back().content, "[GLT000028]");
  // A reply of another id: the wrong-id text.
  LoginManager::getZoneGroupList([this] { ++successes; }, [this] { ++failures; });
  socket->answer(rs, 72);
  // The received id stands before the expected one, in front of the language text.
  EXPECT_EQ(alerts.back().content, "Socket 72!=121[GLT000030]");
  socket->sent.clear();
  LoginManager::getZoneGroupList([this] { ++successes; }, [this] { ++failures; });
  socket->fail();
  // The replies above ended in alerts without touching the counters. The single failure counted
  // comes from the connection giving up on the last request.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
}

TEST_F(LoginManagerTest, ZoneListIsSkippedWhenRowsExistAndRetriedWhenEmpty) {
  LoginManager::getServerZone([this] { ++successes; }, [this] { ++failures; });
  // No zone, and a count below 0 (on the wire: the reply record writes its list's size): the same alert,
  // whose button asks again; the login does not go on.
  for (int16_t count : {0, -1}) {
    // The body is the count alone, low byte first: 0 is 00 00 and -1 is FF FF. A count taken as
    // unsigned would read the latter as 65535 zones.
    socket->answerBytes(SC_PACK_PLAYER_GET_ZONE_LIST_RS::ID,
                        {static_cast<uint8_t>(count & 0xFF), static_cast<uint8_t>((count >> 8) & 0xFF)});
    ASSERT_EQ(alerts.size(), 1u) << count;
    EXPECT_EQ(alerts[0].content, "[GLT000028]") << count;
    EXPECT_EQ(successes, 0) << count;
    // Pressing the button puts a new request in the queue. The next pass, and after the loop the
    // good reply, depend on it having something to answer.
    alerts[0].exit->run();
    alerts.clear();
  }
  SC_PACK_PLAYER_GET_ZONE_LIST_RS rs;
  rs.miZoneCount = 1;
  auto zone = std::make_shared<Stru_ZONE_CFG>();
  zone->miZoneID = 4;
  zone->mstrZoneName = "Four";
  rs.moZoneList->push_back(zone);
  socket->answer(rs);
  EXPECT_EQ(successes, 1);
  ASSERT_EQ(info().zoneCfg().getAll().size(), 1u);
  EXPECT_EQ(info().zoneCfg().getAll()[0].mstrZoneName(), "Four");
  // The rows stored by the last reply make a second request unnecessary, so success is reported
  // within the call.
  LoginManager::getServerZone([this] { ++successes; }, {});
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(successes, 2);
}

TEST_F(LoginManagerTest, RoleListAndDeleteRole) {
  const SC_PACK_ACCOUNT_USER_LIST_RS* seen = nullptr;
  uint32_t roles = 0;
  info().setAccountID(3);
  LoginManager::getRolelist([&](const SC_PACK_ACCOUNT_USER_LIST_RS& rs) {
    // The reply is counted inside the callback. Afterwards the pointer is compared with null and
    // not followed, since the record need not outlive the call.
    seen = &rs;
    roles = static_cast<uint32_t>(rs.moUserList->size());
  }, {});
  EXPECT_EQ(socket->frontBytes(), (Bytes{3, 0, 0, 0}));
  SC_PACK_ACCOUNT_USER_LIST_RS rs;
  rs.moUserList->push_back(std::make_shared<Stru_USER_MINI_DISPLAY_INFO>());
  socket->answer(rs);
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(roles, 1u);
  // As with the bag, the sum of closes shows that the connection is closed before the caller hears
  // of the failure.
  LoginManager::getRolelist({}, [this] { failures += socket->closes; });
  socket->fail();
  EXPECT_EQ(failures, 1);

  LoginManager::sendDelRole(55, [this] { ++successes; }, {});
  EXPECT_EQ(socket->frontBytes(), (Bytes{55, 0, 0, 0}));
  // Unlike the login request, deleting a role asks for the connection to be closed once it is
  // done.
  EXPECT_TRUE(socket->sent.front().flags.closeWhenDone);
  // A refusal shows the server's text, another id the login window: neither ends silently.
  SC_PACK_PLAYER_DELETA_USER_RS del;
  del.miResult = 1;
  socket->answer(del);
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_gameAlert"}));
  LoginManager::sendDelRole(55, [this] { ++successes; }, {});
  expectErrorLine("Socket 9!=229");
  socket->answer(SC_PACK_PLAYER_DELETA_USER_RS(), 9);
  EXPECT_EQ(socket->windows.back(), "view_loginview");
  LoginManager::sendDelRole(55, [this] { ++successes; }, {});
  socket->answer(SC_PACK_PLAYER_DELETA_USER_RS());
  // Three deletions were sent and one counts: the refusal and the wrong id both left the success
  // callback alone.
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace handle
