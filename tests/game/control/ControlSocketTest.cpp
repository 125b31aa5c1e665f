// The connection against the scripted game server on loopback: framing, the queue, routing, time-outs,
// re-sends and the one outcome every request ends with.

#include <gtest/gtest.h>

#include "engine/app/NetworkWait.h"
#include "game/control/PackageReader.h"
#include "game/net/mirror/MessageMirror.h"
#include "tests/game/control/SocketFixture.h"

// fontconfig keeps its caches until exit (the alerts lay out text).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace game::control {
namespace {

using game::net::testing::GameServer;
using testing::Outcome;
using testing::SocketFixture;
using ControlSocketTest = SocketFixture;

TEST_F(ControlSocketTest, HeaderCarriesTheTokensOfEarlierRepliesAndTheUserId) {
  server.addressToken = 0xA1B2C3D4;
  server.portToken = 0x1234;
  server.on<net::CS_PACK_USER_LOGIN_RQ, net::SC_PACK_USER_LOGIN_RS>([](const auto&, auto&) {});
  info.user().setId(0x01020304);
  Outcome &login = outcome(), &version = outcome();
  push(std::make_shared<net::CS_PACK_USER_LOGIN_RQ>(), login, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return login.ended() > 0; }));
  EXPECT_EQ(socket->saveIp(), 0xA1B2C3D4u);
  EXPECT_EQ(socket->savePort(), 0x1234);

  auto rq = std::make_shared<net::CS_PACK_CLIENT_UPDATE_CFG_RQ>();
  rq->miPlatformID = 9;
  rq->mstrVer = "1.2.36";
  const size_t before = server.bytesReceived().size();
  push(rq, version);
  ASSERT_TRUE(drive([&] { return server.received().size() == 2; }));
  const std::vector<uint8_t> sent(server.bytesReceived().begin() + static_cast<std::ptrdiff_t>(before),
                                  server.bytesReceived().end());
  const std::vector<uint8_t> want = {
      0x1A, 0x00,                    // total: 16 + 10
      0x00, 0x00,                    // reserved
      0xE6, 0x00,                    // id 230
      0xD4, 0xC3, 0xB2, 0xA1,        // address token from reply 2
      0x34, 0x12,                    // port token
      0x04, 0x03, 0x02, 0x01,        // the player's id
      0x09, 0x00,                    // miPlatformID
      0x06, 0x00, '1', '.', '2', '.', '3', '6'};
  EXPECT_EQ(sent, want);
}

// The header's tokens come from every message of their id: the first, a reply 2 to another request, is
// taken as that request's reply; those after it are dropped as nothing awaits them, and give theirs as
// much: the user id of a reply 4, the port token of each. The next request carries what came last.
TEST_F(ControlSocketTest, TheHeaderTokensComeFromEveryMessageTakenOrDropped) {
  server.onRaw(net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ::ID, [this](const auto&) {
    std::vector<uint8_t> out;
    for (auto [id, token] : {std::pair<uint16_t, uint16_t>{2, 5}, {4, 6}, {78, 7}}) {
      server.portToken = token;
      server.addressToken = id == 2 ? 0xA1B2C3D4 : 0x0BADF00D;
      server.userId = id == 4 ? 42 : 7;
      auto frame = server.frameOf(id, std::vector<uint8_t>(4, 0));
      out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
  });
  answerNews();
  Outcome &first = outcome(), &second = outcome();
  push(recharge(), first, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return first.ended() > 0; }));
  settle();
  EXPECT_EQ(first.replies, 1);
  EXPECT_EQ(first.id, 2u);
  EXPECT_EQ(socket->saveIp(), 0xA1B2C3D4u) << "from reply 2 alone";
  EXPECT_EQ(info.user().id(), 42u) << "from the reply 4 dropped";
  EXPECT_EQ(socket->savePort(), 7) << "from the message dropped last";
  push(news(), second);
  ASSERT_TRUE(drive([&] { return server.received().size() == 2; }));
  EXPECT_EQ(server.received()[1].portToken, 7);
  EXPECT_EQ(server.received()[1].addressToken, 0xA1B2C3D4u);
  EXPECT_EQ(server.received()[1].userId, 42u);
}

TEST_F(ControlSocketTest, BackToBackRequestsGoOneAfterTheOtherOnOneConnection) {
  answerRecharge(5);
  answerNews(3);
  Outcome &first = outcome(), &second = outcome();
  size_t seenByFirst = 0;
  SocketPacket record(recharge());
  record.onReply = [&](uint32_t id, auto body) {
    ++first.replies;
    first.id = id;
    seenByFirst = server.received().size();
    EXPECT_EQ(body->position(), 0u);
  };
  record.onFail = [&](bool) { ++first.failures; };
  record.flags.closeWhenDone = false;
  socket->push(std::move(record));
  push(news(), second, {.closeWhenDone = false});
  EXPECT_EQ(logCount("苦逼队列中还在发送!"), 1);
  EXPECT_TRUE(overlayShown);
  EXPECT_EQ(overlayText, " ");
  ASSERT_TRUE(drive([&] { return second.ended() > 0; }));
  EXPECT_EQ(first.replies, 1);
  EXPECT_EQ(first.id, 100u);
  EXPECT_EQ(seenByFirst, 1u);  // the second request was written only after the first reply
  EXPECT_EQ(second.replies, 1);
  EXPECT_EQ(second.id, 181u);
  EXPECT_EQ(server.accepted(), 1);
  EXPECT_FALSE(overlayShown);
}

// A manual clock waits for the reply of a request on the wire: the reply is taken between frames, by the
// network poll alone, and then nothing is awaited any more.
TEST_F(ControlSocketTest, ARequestOnTheWireIsAwaitedUntilItsReplyIsTakenBetweenFrames) {
  answerNews(3);
  Outcome& out = outcome();
  EXPECT_FALSE(rt::awaitingNetwork());
  push(news(), out, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return server.received().size() == 1; }));
  EXPECT_TRUE(rt::awaitingNetwork());
  const double before = loop().now();
  const uint64_t frames = loop().frameCount();
  for (int k = 0; k < 200 && out.replies == 0; ++k) {
    server.pump(1);
    rt::pollNetwork();
  }
  EXPECT_EQ(out.replies, 1);
  EXPECT_FALSE(rt::awaitingNetwork());
  EXPECT_EQ(loop().now(), before);
  EXPECT_EQ(loop().frameCount(), frames);
}

TEST_F(ControlSocketTest, ReplySplitOverManyReadsAndTwoRepliesInOneRead) {
  server.silent = true;
  Outcome &a = outcome();
  push(recharge(), a, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return server.received().size() == 1; }));
  const auto reply = server.replyOf<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](auto& rs) { rs.miCurMoney = 77; });
  for (size_t i = 0; i < reply.size(); ++i) {
    ASSERT_TRUE(server.send(std::span<const uint8_t>(&reply[i], 1)));
    settle(3);
    if (i + 1 < reply.size()) {
      ASSERT_EQ(a.ended(), 0) << "after byte " << i;
    }
  }
  ASSERT_TRUE(drive([&] { return a.ended() > 0; }));
  EXPECT_EQ(a.replies, 1);
  EXPECT_EQ(a.body.size(), reply.size() - kPackageHeadSize);
  int partial = 0;
  for (const auto& e : frame::g::log().entries()) partial += e->info.starts_with("↓↓↓ ID : 0 ") ? 1 : 0;
  EXPECT_EQ(partial, static_cast<int>(reply.size()) - 1) << "one line for every read that left the reply incomplete";

  // Two replies in one read: the first body is exactly its own, the second is not taken for the next request.
  Outcome &b = outcome(), &c = outcome();
  push(news(), b, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return server.received().size() == 2; }));
  auto one = server.replyOf<net::SC_PACK_NEW_MESSAGE_RS>([](auto& rs) { rs.miMessage = 1; });
  auto two = server.replyOf<net::SC_PACK_NEW_MESSAGE_RS>([](auto& rs) { rs.miMessage = 2; });
  one.insert(one.end(), two.begin(), two.end());
  ASSERT_TRUE(server.send(one));
  ASSERT_TRUE(drive([&] { return b.ended() > 0; }));
  ASSERT_EQ(b.body.size(), two.size() - kPackageHeadSize);
  EXPECT_EQ(b.body[4], 1);
  push(news(), c, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return server.received().size() == 3; }));
  settle();
  EXPECT_EQ(c.ended(), 0) << "a reply that arrived before the request was written is not its reply";
  ASSERT_TRUE(server.send(server.replyOf<net::SC_PACK_NEW_MESSAGE_RS>([](auto& rs) { rs.miMessage = 3; })));
  ASSERT_TRUE(drive([&] { return c.ended() > 0; }));
  EXPECT_EQ(c.body[4], 3);
}

TEST_F(ControlSocketTest, FourConnectAttemptsFiveSecondsApartThenFailureAtTwentySeconds) {
  const uint16_t deaf = server.listenUnanswered();
  ASSERT_NE(deaf, 0);
  sys.setServerPort(deaf);
  auto starts = [&] {
    int n = 0;
    for (const auto& e : frame::g::log().entries()) n += e->info.starts_with("Socket 已经启动 : ") ? 1 : 0;
    return n;
  };
  for (bool alert : {false, true}) {
    SCOPED_TRACE(alert ? "with the alert" : "without the alert");
    Outcome &out = outcome();
    push(recharge(), out, {.repeat = 2, .alertOnFailure = alert});
    const int first = starts();
    for (int attempt = 1; attempt <= 3; ++attempt) {
      later(4999);
      EXPECT_EQ(starts(), first + attempt - 1);
      later(1);
      EXPECT_EQ(starts(), first + attempt) << "attempt " << attempt + 1 << " at " << attempt * 5000 << " ms";
      EXPECT_EQ(out.ended(), 0);
    }
    later(4999);
    EXPECT_EQ(out.ended(), 0);
    EXPECT_EQ(alertShown(), nullptr);
    later(1);
    if (!alert) {
      EXPECT_EQ(out.failures, 1);
      EXPECT_FALSE(out.written) << "no connection opened";
      EXPECT_FALSE(overlayShown);
    } else {
      EXPECT_EQ(out.failures, 0) << "the player decides first";
      EXPECT_EQ(alertTitle(), "GWE00001");
      ASSERT_FALSE(browserVerbs.empty());
      EXPECT_EQ(browserVerbs.back(), "remove");
      press(false);
      EXPECT_EQ(out.failures, 1);
      EXPECT_EQ(alertShown(), nullptr);
    }
    later(30000);
    EXPECT_EQ(out.ended(), 1);
  }
}

TEST_F(ControlSocketTest, ReplySixForAnotherUserOpensLoginAndEndsTheRequest) {
  server.userId = 8;
  server.on<net::CS_PACK_PLAYER_ENTER_GAME_RQ, net::SC_PACK_PLAYER_ENTER_GAME_RS>([](const auto&, auto&) {});
  answerRecharge();
  info.user().setId(7);
  server.portToken = 99;
  Outcome &enter = outcome(), &next = outcome();
  push(std::make_shared<net::CS_PACK_PLAYER_ENTER_GAME_RQ>(), enter, {.repeat = 2, .closeWhenDone = false});
  push(recharge(), next, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return enter.ended() > 0; }));
  EXPECT_EQ(enter.replies, 0);
  EXPECT_EQ(enter.failures, 1);
  EXPECT_EQ(idErrors, 1);
  EXPECT_EQ(socket->savePort(), 0) << "no token from a reply for another user";
  // The queue goes on, on a fresh connection: the old one served another user.
  server.userId = 7;
  ASSERT_TRUE(drive([&] { return next.ended() > 0; }));
  EXPECT_EQ(next.replies, 1);
  EXPECT_EQ(server.accepted(), 2);
}

TEST_F(ControlSocketTest, ReplyFourGivesThePlayersIdForLaterHeaders) {
  server.userId = 42;
  server.on<net::CS_PACK_PLAYER_CREATE_RQ, net::SC_PACK_PLAYER_CREATE_RS>([](const auto&, auto&) {});
  answerRecharge();
  Outcome &create = outcome(), &next = outcome();
  push(std::make_shared<net::CS_PACK_PLAYER_CREATE_RQ>(), create, {.closeWhenDone = false});
  push(recharge(), next, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return next.ended() > 0; }));
  EXPECT_EQ(info.user().id(), 42u);
  ASSERT_EQ(server.received().size(), 2u);
  EXPECT_EQ(server.received()[0].userId, 0u);
  EXPECT_EQ(server.received()[1].userId, 42u);
}

TEST_F(ControlSocketTest, MainServerMessagesGoToTheMainServerOthersToTheZone) {
  GameServer zone;
  sys.setPartIp("127.0.0.1");
  sys.setPartPort(zone.listen());
  server.on<net::CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ, net::SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS>([](const auto&, auto&) {});
  zone.on<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ, net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](const auto&, auto&) {});
  Outcome &entry = outcome(), &role = outcome();
  push(std::make_shared<net::CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ>(), entry, {.closeWhenDone = false});
  push(recharge(), role, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] {
    zone.pump(0);
    return role.ended() > 0;
  }));
  EXPECT_EQ(entry.replies, 1);
  EXPECT_EQ(role.replies, 1);
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].id, 95);
  ASSERT_EQ(zone.received().size(), 1u);
  EXPECT_EQ(zone.received()[0].id, 99);
  EXPECT_EQ(logCount("Socket IP 发生改变,重新连接!"), 1);
}

TEST_F(ControlSocketTest, HostNameKeepsItsConnectionAndIdleConnectionsReopen) {
  sys.setServerIp("localhost");
  answerRecharge();
  Outcome &a = outcome(), &b = outcome(), &c = outcome();
  push(recharge(), a, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return a.ended() > 0; }));
  later(59000);
  push(recharge(), b, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return b.ended() > 0; }));
  EXPECT_EQ(server.accepted(), 1) << "compared with the host connected to, not the numeric address";
  later(60001);
  push(recharge(), c, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return c.ended() > 0; }));
  EXPECT_EQ(logCount("Socket 超时关闭,重新连接!"), 1);
  EXPECT_EQ(server.accepted(), 2);
}

// A reply of another id goes to the request in hand, once, for its handler's id check to decide. What the
// connection drops is what it can tell answers something else: the late answer of a request that ended
// without it, or of a write made again after its time-out, when it comes while the next request waits.
TEST_F(ControlSocketTest, AReplyOfAnotherIdReachesTheHandlerALateAnswerOfAnEarlierWriteDoesNot) {
  const auto dropped = [] {
    int n = 0;
    for (const auto& e : frame::g::log().entries()) n += e->info.starts_with("Socket 丢弃不属于当前请求的包") ? 1 : 0;
    return n;
  };
  const uint16_t rechargeId = net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ::ID, newsId = net::CS_PACK_NEW_MESSAGE_RQ::ID;
  server.onRaw(rechargeId, [this](const auto&) { return server.frameOf(155, {0, 0, 0, 0}); });
  Outcome& other = outcome();
  push(recharge(), other, {.repeat = 2, .alertOnFailure = true});
  ASSERT_TRUE(drive([&] { return other.ended() > 0; }));
  later(60000);
  EXPECT_EQ(other.replies, 1);
  EXPECT_EQ(other.id, 155u);
  EXPECT_EQ(server.received().size(), 1u) << "not sent again";
  EXPECT_EQ(alertShown(), nullptr);
  EXPECT_EQ(dropped(), 0);

  // The news poll's server sends first the late answer of the request before it, then its own.
  const auto lateThenOwn = [this](const auto&) {
    auto out = server.replyOf<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](auto& rs) { rs.miCurMoney = 9; });
    const auto own = server.replyOf<net::SC_PACK_NEW_MESSAGE_RS>([](auto& rs) { rs.miMessage = 4; });
    out.insert(out.end(), own.begin(), own.end());
    return out;
  };
  struct Case {
    const char* name;
    uint32_t repeat;  // 0: it ends at its time-out; 1: it is sent again, and the second send is answered
  };
  for (const Case& c : {Case{"ended without its answer", 0}, Case{"answered after a re-send", 1}}) {
    SCOPED_TRACE(c.name);
    server.forget(rechargeId);
    server.forget(newsId);
    server.silent = true;
    const size_t before = server.received().size();
    Outcome &first = outcome(), &next = outcome();
    push(recharge(), first, {.repeat = c.repeat, .closeWhenDone = false});
    ASSERT_TRUE(drive([&] { return server.received().size() == before + 1; }));
    later(15000);
    if (c.repeat > 0) {
      ASSERT_TRUE(drive([&] { return server.received().size() == before + 2; }));
      ASSERT_TRUE(server.send(server.replyOf<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](auto& rs) { rs.miCurMoney = 8; })));
      ASSERT_TRUE(drive([&] { return first.ended() > 0; }));
    }
    EXPECT_EQ(first.ended(), 1);
    EXPECT_EQ(first.replies, c.repeat > 0 ? 1 : 0);
    ASSERT_TRUE(socket->connected()) << "the next request goes on the same connection";
    server.silent = false;
    server.onRaw(newsId, lateThenOwn);
    const int droppedBefore = dropped();
    push(news(), next, {.closeWhenDone = false});
    ASSERT_TRUE(drive([&] { return next.ended() > 0; }));
    settle();
    EXPECT_EQ(next.replies, 1);
    EXPECT_EQ(next.id, 181u);
    EXPECT_EQ(dropped() - droppedBefore, 1);
    EXPECT_EQ(first.ended(), 1);
    EXPECT_EQ(idErrors, 0);
    socket->noRunClose();
  }
}

// The drop rules one by one: the first request (a recharge) is left as the case says, then the news poll's
// server sends the case's message ahead of the poll's own reply. A dropped message names its rule in the log.
class ControlSocketDropTest;
struct DropCase {
  const char* name;
  // Leaves the first request answered or ended as the case needs; returns the message sent ahead of the
  // poll's reply.
  std::function<std::vector<uint8_t>(ControlSocketDropTest&, Outcome& first)> arrange;
  const char* reason;  // the one drop line ends with it
  uint32_t pollGets;   // the id the poll's handler is called with
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class ControlSocketDropTest : public SocketFixture, public ::testing::WithParamInterface<DropCase> {
 public:
  using SocketFixture::answerRecharge;
  using SocketFixture::drive;
  using SocketFixture::later;
  using SocketFixture::push;
  using SocketFixture::recharge;
  using SocketFixture::server;
  using SocketFixture::settle;
};

std::vector<uint8_t> rechargeReply(const GameServer& server) {
  return server.replyOf<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](auto& rs) { rs.miCurMoney = 9; });
}

TEST_P(ControlSocketDropTest, ADroppedMessageNamesItsRuleAndAnyOtherReachesTheHandler) {
  const DropCase& c = GetParam();
  Outcome &first = outcome(), &poll = outcome();
  const std::vector<uint8_t> ahead = c.arrange(*this, first);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(first.ended(), 1);
  ASSERT_TRUE(socket->connected()) << "the poll goes on the same connection";
  server.silent = false;
  server.onRaw(net::CS_PACK_NEW_MESSAGE_RQ::ID, [this, ahead](const auto&) {
    auto out = ahead;
    const auto own = server.replyOf<net::SC_PACK_NEW_MESSAGE_RS>([](auto& rs) { rs.miMessage = 4; });
    out.insert(out.end(), own.begin(), own.end());
    return out;
  });
  push(news(), poll, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return poll.ended() > 0; }));
  settle();
  EXPECT_EQ(poll.replies, 1);
  EXPECT_EQ(poll.id, c.pollGets);
  std::vector<std::string> drops;
  for (const auto& e : frame::g::log().entries())
    if (e->info.starts_with("Socket 丢弃不属于当前请求的包")) drops.push_back(e->info);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_TRUE(drops[0].ends_with(c.reason)) << drops[0];
  EXPECT_EQ(first.ended(), 1) << "the first request ended once";
  socket->noRunClose();
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ControlSocketDropTest,
    ::testing::Values(
        DropCase{"BeganBeforeTheWrite",
                 [](ControlSocketDropTest& f, Outcome& first) {
                   f.answerRecharge();
                   f.push(ControlSocketDropTest::recharge(), first, {.closeWhenDone = false});
                   EXPECT_TRUE(f.drive([&] { return first.ended() > 0; }));
                   // Its first bytes come while nothing is awaited, the rest after the poll's write.
                   auto frame = rechargeReply(f.server);
                   const std::vector<uint8_t> head(frame.begin(), frame.begin() + 10);
                   EXPECT_TRUE(f.server.send(head));
                   f.settle();
                   return std::vector<uint8_t>(frame.begin() + 10, frame.end());
                 },
                 "写入之前开始", net::SC_PACK_NEW_MESSAGE_RS::ID},
        DropCase{"LateAnswerOfAnEarlierWrite",
                 [](ControlSocketDropTest& f, Outcome& first) {
                   f.server.silent = true;
                   f.push(ControlSocketDropTest::recharge(), first, {.closeWhenDone = false});
                   EXPECT_TRUE(f.drive([&] { return f.server.received().size() == 1; }));
                   f.later(15000);
                   EXPECT_TRUE(first.written) << "its answer was lost, not the request";
                   return rechargeReply(f.server);
                 },
                 "早先写入的迟到应答", net::SC_PACK_NEW_MESSAGE_RS::ID},
        DropCase{"CopyOfAReplyTaken",
                 [](ControlSocketDropTest& f, Outcome& first) {
                   f.server.onRaw(net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ::ID,
                                  [&f](const auto&) { return rechargeReply(f.server); });
                   f.push(ControlSocketDropTest::recharge(), first, {.closeWhenDone = false});
                   EXPECT_TRUE(f.drive([&] { return first.ended() > 0; }));
                   // However late it comes.
                   f.later(75000);
                   return rechargeReply(f.server);
                 },
                 "已收回复的副本", net::SC_PACK_NEW_MESSAGE_RS::ID},
        DropCase{"NothingAwaited",
                 [](ControlSocketDropTest& f, Outcome& first) {
                   f.server.onRaw(net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ::ID, [&f](const auto&) {
                     auto out = rechargeReply(f.server);
                     const auto extra = f.server.frameOf(77, std::vector<uint8_t>(4, 0));
                     out.insert(out.end(), extra.begin(), extra.end());
                     return out;
                   });
                   f.push(ControlSocketDropTest::recharge(), first, {.closeWhenDone = false});
                   EXPECT_TRUE(f.drive([&] { return first.ended() > 0; }));
                   f.settle();
                   return std::vector<uint8_t>();
                 },
                 "无请求等待", net::SC_PACK_NEW_MESSAGE_RS::ID},
        // The same reply of another id to two requests is each one's answer: the poll's handler takes it,
        // and the poll's own reply behind it then finds nothing awaiting it.
        DropCase{"AnotherIdAgainReachesTheHandler",
                 [](ControlSocketDropTest& f, Outcome& first) {
                   f.server.onRaw(net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ::ID,
                                  [&f](const auto&) { return f.server.frameOf(155, {0, 0, 0, 0}); });
                   f.push(ControlSocketDropTest::recharge(), first, {.closeWhenDone = false});
                   EXPECT_TRUE(f.drive([&] { return first.ended() > 0; }));
                   EXPECT_EQ(first.id, 155u);
                   return f.server.frameOf(155, {0, 0, 0, 0});
                 },
                 "无请求等待", 155}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// The session ends (the login screen came up again) with a request on the wire, one in the retry alert and
// two queued behind: none of them is heard of again, nothing more of them goes out, and the next session's
// request goes on a fresh connection.
TEST_F(ControlSocketTest, AnEndedSessionsRequestsEndUnheardAndNothingOfThemIsSent) {
  for (bool inAlert : {false, true}) {
    SCOPED_TRACE(inAlert ? "waiting in the retry alert" : "on the wire");
    server.silent = true;
    const size_t before = server.received().size();
    Outcome &hand = outcome(), &queued1 = outcome(), &queued2 = outcome(), &next = outcome();
    push(recharge(), hand, {.closeWhenDone = false, .alertOnFailure = inAlert});
    push(news(), queued1);
    push(recharge(), queued2);
    ASSERT_TRUE(drive([&] { return server.received().size() == before + 1; }));
    if (inAlert) {
      later(ControlSocket::kReplyTimeoutMs);
      ASSERT_NE(alertShown(), nullptr);
    }
    socket->endSession();
    EXPECT_EQ(alertShown(), nullptr);
    EXPECT_FALSE(socket->connected());
    EXPECT_EQ(socket->queued(), 0u);
    later(ControlSocket::kReplyTimeoutMs * 4);
    for (const Outcome* o : {&hand, &queued1, &queued2}) EXPECT_EQ(o->ended(), 0) << "no handler runs";
    EXPECT_EQ(server.received().size(), before + 1) << "nothing more of the session is sent";

    server.silent = false;
    answerNews();
    const int accepted = server.accepted();
    info.user().setId(inAlert ? 12 : 11);  // the next player entered
    push(news(), next);
    ASSERT_TRUE(drive([&] { return next.ended() > 0; }));
    EXPECT_EQ(next.replies, 1);
    EXPECT_EQ(server.accepted(), accepted + 1);
    socket->noRunClose();
  }
}

// After a session ended and before the next player entered (his id is still 0), what the ended session left
// running asks again (a count-down, a poll, a chained callback): a change ends as never written, whose
// handler says that the connection failed, anything else ends unheard, and neither goes out. The login
// road's own requests go with the id 0; once the next player entered, his requests go with his id.
TEST_F(ControlSocketTest, WhileNoPlayerIsInTheGameOnlyTheLoginRoadIsSent) {
  answerRecharge();
  answerNews();
  server.on<net::CS_PACK_ZONE_GROUP_LIST_RQ, net::SC_PACK_ZONE_GROUP_LIST_RS>([](const auto&, auto&) {});
  info.user().setId(77);
  Outcome& first = outcome();
  push(news(), first);
  ASSERT_TRUE(drive([&] { return first.ended() > 0; }));
  socket->endSession();
  info.user().setId(0);  // as clearing the player does
  const size_t before = server.received().size();

  Outcome &change = outcome(), &look = outcome(), &road = outcome(), &next = outcome();
  push(recharge(), change, {.closeWhenDone = false, .changesState = true});
  push(news(), look, {.repeat = 2, .alertOnFailure = true});
  later(ControlSocket::kReplyTimeoutMs * 2);
  EXPECT_EQ(change.failures, 1);
  EXPECT_EQ(change.replies, 0);
  EXPECT_FALSE(change.written) << "the connection knows that nothing of it went out";
  EXPECT_EQ(look.ended(), 0) << "a look of the ended session ends unheard";
  EXPECT_EQ(alertShown(), nullptr);
  EXPECT_EQ(server.received().size(), before) << "nothing is sent with the user id 0";

  push(std::make_shared<net::CS_PACK_ZONE_GROUP_LIST_RQ>(), road);
  ASSERT_TRUE(drive([&] { return road.ended() > 0; }));
  EXPECT_EQ(road.replies, 1);
  ASSERT_EQ(server.received().size(), before + 1);
  EXPECT_EQ(server.received().back().userId, 0u) << "the login road goes before a player has entered";

  info.user().setId(78);  // the next player entered
  push(recharge(), next, {.changesState = true});
  ASSERT_TRUE(drive([&] { return next.ended() > 0; }));
  EXPECT_EQ(next.replies, 1);
  ASSERT_EQ(server.received().size(), before + 2);
  EXPECT_EQ(server.received().back().userId, 78u);
}

TEST_F(ControlSocketTest, RepeatCountsBoundTheSends) {
  server.silent = true;
  struct Case {
    const char* name;
    uint32_t repeat;
    bool closeWhenDone;
  };
  const Case cases[] = {{"once, closing", 0, true}, {"three times, closing", 2, true}, {"three times, kept", 2, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const size_t sentBefore = server.received().size();
    const int acceptedBefore = server.accepted();
    Outcome &out = outcome();
    push(recharge(), out, {.repeat = k.repeat, .closeWhenDone = k.closeWhenDone});
    for (uint32_t send = 0; send <= k.repeat; ++send) {
      ASSERT_TRUE(drive([&] { return server.received().size() == sentBefore + send + 1; }));
      later(14999);
      EXPECT_EQ(out.ended(), 0);
      later(1);
    }
    settle();
    EXPECT_EQ(server.received().size(), sentBefore + k.repeat + 1);
    EXPECT_EQ(out.failures, 1) << "a final time-out tells the caller";
    // Every re-send after a time-out goes on a fresh connection, kept or not.
    EXPECT_EQ(server.accepted() - acceptedBefore, static_cast<int>(k.repeat) + 1);
    // After the final time-out a kept connection stays open, and its overlay is left to its own limit.
    EXPECT_EQ(socket->connected(), !k.closeWhenDone);
    EXPECT_EQ(overlayShown, !k.closeWhenDone);
    socket->noRunClose();
  }
}

TEST_F(ControlSocketTest, FinalFailureAlertWaitsForThePlayerRetryCanStillSucceed) {
  server.silent = true;
  Outcome &out = outcome(), &queued = outcome();
  push(recharge(), out, {.alertOnFailure = true});
  push(news(), queued);
  ASSERT_TRUE(drive([&] { return server.received().size() == 1; }));
  later(15000);
  EXPECT_EQ(alertTitle(), "0020");
  EXPECT_EQ(out.ended(), 0);
  // Yes sends the same request again; this time the server answers.
  server.silent = false;
  answerRecharge();
  answerNews();
  press(true);
  EXPECT_EQ(alertShown(), nullptr);
  ASSERT_TRUE(drive([&] { return queued.ended() > 0; }));
  EXPECT_EQ(out.replies, 1);
  EXPECT_EQ(out.failures, 0);
  EXPECT_EQ(queued.replies, 1);
}

TEST_F(ControlSocketTest, GivingUpFailsTheRequestAndTheQueueOnce) {
  const uint16_t closed = GameServer().listen();  // nothing listens there once that server is gone
  sys.setServerPort(closed);
  Outcome &out = outcome(), &queued = outcome();
  push(recharge(), out, {.repeat = 1, .alertOnFailure = true});
  push(news(), queued);
  ASSERT_TRUE(drive([&] { return alertShown() != nullptr; }));
  EXPECT_EQ(alertTitle(), "0020");
  EXPECT_EQ(logCount("Socket IO错误,超过了最大限度1次,队列将被清理!"), 1);
  EXPECT_EQ(out.failures, 0);
  press(false);
  EXPECT_EQ(out.failures, 1);
  EXPECT_EQ(queued.failures, 1);
  settle();
  later(60000);
  EXPECT_EQ(out.ended() + queued.ended(), 2);
  EXPECT_EQ(socket->queued(), 0u);
}

TEST_F(ControlSocketTest, AWaitingRequestIsNotAbandonedBeforeItsReplyTimeOut) {
  server.silent = true;
  Outcome &slow = outcome(), &next = outcome();
  push(recharge(), slow, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return server.received().size() == 1; }));
  later(6000);
  push(news(), next, {.closeWhenDone = false});
  settle();
  EXPECT_EQ(server.received().size(), 1u) << "the second waits for the first";
  // The late reply reaches its own request, then the next one goes.
  ASSERT_TRUE(server.send(server.replyOf<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](auto& rs) { rs.miCurMoney = 1; })));
  ASSERT_TRUE(drive([&] { return slow.ended() > 0; }));
  EXPECT_EQ(slow.replies, 1);
  ASSERT_TRUE(drive([&] { return server.received().size() == 2; }));
  later(15000);
  EXPECT_EQ(next.failures, 1);
  EXPECT_EQ(slow.ended() + next.ended(), 2);

  // Past the reply time-out (the loop late to notice): a new push abandons it, once, on a fresh connection.
  Outcome &stuck = outcome(), &after = outcome();
  push(recharge(), stuck, {.closeWhenDone = false});
  ASSERT_TRUE(drive([&] { return server.received().size() == 3; }));
  const int connections = server.accepted();
  advance(15001);
  push(news(), after, {.closeWhenDone = false});
  EXPECT_EQ(stuck.failures, 1);
  server.silent = false;
  answerNews();
  ASSERT_TRUE(drive([&] { return after.ended() > 0; }));
  EXPECT_EQ(after.replies, 1);
  EXPECT_EQ(server.accepted(), connections + 1);
  later(30000);
  EXPECT_EQ(stuck.ended(), 1);
}

TEST_F(ControlSocketTest, AnIncompleteReplyStillTimesOut) {
  server.silent = true;
  Outcome &out = outcome();
  push(recharge(), out, {.repeat = 1});
  ASSERT_TRUE(drive([&] { return server.received().size() == 1; }));
  auto reply = server.replyOf<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](auto&) {});
  reply.resize(reply.size() / 2);
  ASSERT_TRUE(server.send(reply));
  settle();
  later(15000);
  ASSERT_TRUE(drive([&] { return server.received().size() == 2; })) << "sent again after the time-out";
  later(15000);
  EXPECT_EQ(out.failures, 1);
  EXPECT_EQ(out.replies, 0);
}

// A request whose body is too long for the u16 length.
class HugeRequest : public net::SocketRequest {
 public:
  uint32_t bagID() const override { return 99; }
  const char* className() const override { return "HugeRequest"; }
  rt::Result<std::shared_ptr<lib::CustomByteArray>> getByte() override {
    auto body = lib::CustomByteArray::create();
    body->writeBytes(std::vector<uint8_t>(kMaxBodySize + 1, 7));
    return body;
  }
  rt::Value getObj() override { return rt::Value(); }
};

TEST_F(ControlSocketTest, RefusedRequestsFailOnceAndTheQueueMovesOn) {
  expectErrorLine("发送包错误,包体过大");
  answerRecharge();
  Outcome &huge = outcome(), &missing = outcome(), &next = outcome();
  push(std::make_shared<HugeRequest>(), huge, {.repeat = 2, .alertOnFailure = true});
  push(nullptr, missing);
  push(recharge(), next);
  ASSERT_TRUE(drive([&] { return next.ended() > 0; }));
  EXPECT_EQ(huge.failures, 1);
  EXPECT_EQ(missing.failures, 1);
  EXPECT_FALSE(huge.written) << "the failure tells that nothing was sent";
  EXPECT_FALSE(missing.written);
  EXPECT_EQ(logCount("发送包错误,包内无任何内容!"), 1);
  EXPECT_EQ(next.replies, 1);
  ASSERT_EQ(server.received().size(), 1u) << "nothing of the huge body reached the wire";
  EXPECT_EQ(server.received()[0].id, 99);
  EXPECT_EQ(alertShown(), nullptr);

  // A missing address: a log line and the failure, not a request left hanging.
  sys.setServerIp("");
  Outcome &nowhere = outcome();
  push(recharge(), nowhere);
  EXPECT_EQ(nowhere.failures, 1);
  EXPECT_FALSE(nowhere.written);
  EXPECT_EQ(logCount("ForeverSocket 配置IP错误"), 1);
}

TEST_F(ControlSocketTest, BridgesSendTheOneRecordAndClose) {
  answerRecharge(9);
  int replies = 0;
  uint32_t replyId = 0;
  auto packet = std::make_shared<SocketPacket>(recharge());
  packet->onReply = [&](uint32_t id, std::shared_ptr<lib::CustomByteArray>) {
    ++replies;
    replyId = id;
  };
  packet->flags.closeWhenDone = false;
  frame::g::event().runEventBridge(keys::kSocketSend, rt::Value(packet));
  ASSERT_TRUE(drive([&] { return replies > 0; }));
  EXPECT_EQ(replyId, 100u);
  EXPECT_TRUE(socket->connected()) << "the record's settings are read: the connection stays open";
  frame::g::event().runEventBridge(keys::kSocketClose);
  EXPECT_FALSE(socket->connected());

  // A record without a request ends at once with its failure; an argument that is no record has no handler
  // to end and is only logged.
  int failures = 0;
  auto empty = std::make_shared<SocketPacket>(nullptr);
  empty->onFail = [&](bool) { ++failures; };
  frame::g::event().runEventBridge(keys::kSocketSend, rt::Value(empty));
  EXPECT_EQ(logCount("发送包错误,包内无任何内容!"), 1);
  EXPECT_EQ(failures, 1);
  frame::g::event().runEventBridge(keys::kSocketSend, rt::Value(rt::Object::create()));
  frame::g::event().runEventBridge(keys::kSocketSend);
  EXPECT_EQ(logCount("发送包错误,不属于 ISocketAutoCreate 对象!"), 2);
  EXPECT_EQ(failures, 1);
}

TEST_F(ControlSocketTest, ASecurityErrorEndsTheRequestInsteadOfLeavingItHanging) {
  server.silent = true;
  Outcome &out = outcome();
  push(recharge(), out, {.repeat = 1});
  ASSERT_TRUE(drive([&] { return server.received().size() == 1; }));
  lastSocket->handlers.onSecurityError("sandbox");
  EXPECT_TRUE(logged("Socket X 沙箱错误 : sandbox"));
  ASSERT_TRUE(drive([&] { return server.received().size() == 2; })) << "sent again, as after an IO error";
  lastSocket->handlers.onSecurityError("sandbox");
  EXPECT_EQ(out.failures, 1);
  later(30000);
  EXPECT_EQ(out.ended(), 1);
}

TEST_F(ControlSocketTest, TheFactoryWorksOverTheNamedModels) {
  frame::g::bridge().setObjByName(keys::kAllInfo, rt::Value(allInfo));
  frame::g::bridge().setObjByName(keys::kAllSys, rt::Value(allSys));
  answerRecharge();
  auto made = createControlSocket();
  int replies = 0;
  SocketPacket record(recharge());
  record.onReply = [&](uint32_t, auto) { ++replies; };
  made->push(std::move(record));
  ASSERT_TRUE(drive([&] { return replies > 0; }));
  made->destroy();
}

TEST_F(ControlSocketTest, IoErrorOnTheMainServerSwitchesToItsSecondAddress) {
  GameServer second;
  sys.setServerIp2("127.0.0.1");
  sys.setServerPort2(second.listen());
  sys.setServerPort(GameServer().listen());  // refused
  sys.setPartIp("127.0.0.1");
  sys.setPartPort(1);
  second.on<net::CS_PACK_USER_LOGIN_RQ, net::SC_PACK_USER_LOGIN_RS>([](const auto&, auto&) {});
  Outcome &out = outcome();
  push(std::make_shared<net::CS_PACK_USER_LOGIN_RQ>(), out, {.repeat = 2});
  ASSERT_TRUE(drive([&] {
    second.pump(0);
    return out.ended() > 0;
  }));
  EXPECT_EQ(out.replies, 1);
  EXPECT_EQ(logCount("Socket 自动切换IP : serverIp -> serverIp2"), 1);
}

// ---- A hostile server: whatever it does, each request ends once: with the failure alert the player sees,
// or, where the stream can be read again, with its reply.

TEST_F(ControlSocketTest, HostileServerNeverHangsAndEndsEachRequestOnce) {
  expectErrorLine("Socket 包头长度错误");
  struct Case {
    const char* name;
    std::function<void(GameServer&)> script;
    bool recovers = false;  // the request gets its reply in the end
    bool closeWhenDone = true;
    uint32_t repeat = 1;
    uint16_t replyId = 100;  // the id of the reply it gets
    size_t sends = 2;
  };
  const auto frame = [](uint16_t total, uint16_t id, size_t bytes) {
    std::vector<uint8_t> out(bytes, 0xAB);
    out[0] = static_cast<uint8_t>(total);
    out[1] = static_cast<uint8_t>(total >> 8);
    out[4] = static_cast<uint8_t>(id);
    out[5] = static_cast<uint8_t>(id >> 8);
    return out;
  };
  // Garbage first, then good answers to every re-send.
  const auto garbageThenGood = [frame](std::vector<uint8_t> garbage) {
    return [frame, garbage](GameServer& s) {
      auto answers = std::make_shared<int>(0);
      s.onRaw(99, [&s, answers, garbage](const auto&) {
        if ((*answers)++ == 0) return garbage;
        return s.replyOf<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](auto& rs) { rs.miCurMoney = 8; });
      });
    };
  };
  const Case cases[] = {
      {"closes mid-reply",
       [](GameServer& s) {
         s.closeAfterAnswer = true;
         s.onRaw(99, [&s](const auto&) {
           auto r = s.replyOf<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>([](auto&) {});
           r.resize(10);
           return r;
         });
       }},
      {"garbage", [](GameServer& s) { s.onRaw(99, [](const auto&) { return std::vector<uint8_t>(300, 0xFF); }); }},
      {"length below 16", [frame](GameServer& s) { s.onRaw(99, [frame](const auto&) { return frame(5, 100, 40); }); }},
      {"length above what was sent",
       [frame](GameServer& s) { s.onRaw(99, [frame](const auto&) { return frame(4000, 100, 40); }); }},
      // The first is the reply, for the handler's id check; the rest are dropped, as nothing awaits them.
      {"flood of foreign messages",
       [frame](GameServer& s) {
         s.onRaw(99, [frame](const auto&) {
           std::vector<uint8_t> out;
           for (int k = 0; k < 2000; ++k) {
             auto f = frame(20, 77, 20);
             out.insert(out.end(), f.begin(), f.end());
           }
           return out;
         });
       },
       true, true, 1, 77, 1},
      {"silence", [](GameServer& s) { s.silent = true; }},
      {"closes at once",
       [](GameServer& s) {
         s.closeAfterAnswer = true;
         s.onRaw(99, [](const auto&) { return std::vector<uint8_t>(1, 0); });
       }},
      // A bogus length swallows whatever follows on that connection: the re-send must go on a new one.
      {"lost framing on a kept connection, then good replies", garbageThenGood(frame(37154, 100, 48)), true, false, 2},
      {"unreadable header on a kept connection, then good replies", garbageThenGood(frame(5, 100, 48)), true, false, 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    GameServer hostile;
    sys.setServerPort(hostile.listen());
    k.script(hostile);
    Outcome &out = outcome();
    push(recharge(), out, {.repeat = k.repeat, .closeWhenDone = k.closeWhenDone, .alertOnFailure = true});
    for (int step = 0; step < 12 && !alertShown() && out.ended() == 0; ++step) {
      drive([&] {
        hostile.pump(0);
        return alertShown() != nullptr || out.ended() > 0;
      }, 60);
      if (!alertShown() && out.ended() == 0) later(5000);
    }
    if (k.recovers) {
      EXPECT_EQ(alertShown(), nullptr);
      EXPECT_EQ(out.replies, 1);
      EXPECT_EQ(out.failures, 0);
      EXPECT_EQ(out.id, k.replyId);
      EXPECT_EQ(hostile.received().size(), k.sends) << "at most one re-send, on a new connection";
      EXPECT_EQ(hostile.accepted(), static_cast<int>(k.sends));
    } else {
      EXPECT_EQ(alertTitle(), "0020");
      EXPECT_EQ(out.ended(), 0);
      press(false);
      EXPECT_EQ(out.failures, 1);
      EXPECT_EQ(out.replies, 0);
    }
    later(60000);
    drive([&] {
      hostile.pump(0);
      return false;
    }, 20);
    EXPECT_EQ(out.ended(), 1);
    EXPECT_EQ(alertShown(), nullptr);
    socket->noRunClose();
  }
}

}  // namespace
}  // namespace game::control
