// The request road over the real connection and the scripted server: every call ends in exactly one of
// accepted, refused or failed; a dead owner hears nothing; a request that changes state is sent once.

#include "game/control/Request.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "tests/game/control/SocketFixture.h"

namespace game::control::testing {
namespace {

using net::CS_PACK_NEW_MESSAGE_RQ;
using net::SC_PACK_NEW_MESSAGE_RS;

// What one call heard.
struct Heard {
  int accepted = 0;
  int faults = 0;
  uint32_t message = 0;
  RequestFault fault;
  int ended() const { return accepted + faults; }
};

class RequestTest : public SocketFixture {
 protected:
  void send(Heard& heard, RequestOptions options = {}, RequestOwner owner = nullptr) {
    request(
        std::make_shared<CS_PACK_NEW_MESSAGE_RQ>(), options, std::move(owner),
        [&heard](SC_PACK_NEW_MESSAGE_RS& rs) {
          ++heard.accepted;
          heard.message = rs.miMessage;
        },
        [&heard](const RequestFault& fault) {
          ++heard.faults;
          heard.fault = fault;
        });
  }
  // Until the call has ended or `ms` of silence have passed, in steps of the reply time-out.
  void wait(const Heard& heard, double ms = 15000) {
    drive([&] { return heard.ended() > 0; }, 100);
    for (double t = 0; t < ms && heard.ended() == 0; t += 5000) later(5000);
    settle();
  }
};

TEST_F(RequestTest, EachCallEndsInExactlyOneOutcome) {
  expectErrorLine("解二进制包readByte出错");
  struct Case {
    const char* name;
    std::function<void(GameServer&)> script;
    std::optional<RequestFailure> want;  // none: accepted
    uint32_t result = 0;
  };
  const Case cases[] = {
      {"accepted", [](GameServer& s) { s.on<CS_PACK_NEW_MESSAGE_RQ, SC_PACK_NEW_MESSAGE_RS>(
                                           [](const auto&, auto& rs) { rs.miMessage = 4; }); },
       std::nullopt},
      {"refused with the server's code",
       [](GameServer& s) {
         s.on<CS_PACK_NEW_MESSAGE_RQ, SC_PACK_NEW_MESSAGE_RS>([](const auto&, auto& rs) { rs.miResult = 0x80004E21u; });
       },
       RequestFailure::Refused, 0x80004E21u},
      {"result 0 cut off before its last field",
       [](GameServer& s) {
         s.onRaw(CS_PACK_NEW_MESSAGE_RQ::ID, [&s](const auto&) { return s.frameOf(181, {0, 0, 0, 0, 4}); });
       },
       RequestFailure::ShortBody},
      // A bare header is not yet a whole message: the call ends at its time-out.
      {"an empty body", [](GameServer& s) { s.onRaw(CS_PACK_NEW_MESSAGE_RQ::ID, [&s](const auto&) { return s.frameOf(181, {}); }); },
       RequestFailure::NoReply},
      // The connection hands a reply of another id to the call, which reads nothing of it.
      {"a reply of another id",
       [](GameServer& s) { s.onRaw(CS_PACK_NEW_MESSAGE_RQ::ID, [&s](const auto&) { return s.frameOf(155, {0, 0, 0, 0}); }); },
       RequestFailure::WrongId},
      {"no reply", [](GameServer& s) { s.silent = true; }, RequestFailure::NoReply},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.forget(CS_PACK_NEW_MESSAGE_RQ::ID);
    server.silent = false;
    c.script(server);
    Heard heard;
    send(heard);
    wait(heard);
    later(60000);  // nothing more comes later
    EXPECT_EQ(heard.ended(), 1);
    if (!c.want) {
      EXPECT_EQ(heard.accepted, 1);
      EXPECT_EQ(heard.message, 4u);
    } else {
      EXPECT_EQ(heard.faults, 1);
      EXPECT_EQ(heard.fault.why, *c.want);
      EXPECT_EQ(heard.fault.result, c.result);
      EXPECT_EQ(heard.fault.expectedId, SC_PACK_NEW_MESSAGE_RS::ID);
      if (c.want == RequestFailure::WrongId) {
        EXPECT_EQ(heard.fault.replyId, 155u);
      }
    }
    socket->noRunClose();
  }
}

TEST_F(RequestTest, NoConnectionIsAFailure) {
  sys.setServerPort(GameServer().listen());  // nothing listens there once that server is gone
  Heard heard;
  send(heard);
  wait(heard, 60000);
  EXPECT_EQ(heard.ended(), 1);
  EXPECT_EQ(heard.fault.why, RequestFailure::NoReply);
}

TEST_F(RequestTest, WithoutAConnectionAnsweringTheCallFailsAtOnce) {
  frame::g::event().removeEventBridge(rt::Value(), keys::kSocketSend);
  Heard heard;
  send(heard);
  EXPECT_EQ(heard.ended(), 1);
  EXPECT_EQ(heard.fault.why, RequestFailure::NoReply);
}

TEST_F(RequestTest, ADeadOwnerHearsNothing) {
  answerNews(4);
  Heard replied, failed;
  auto owner = std::make_shared<int>(0);
  send(replied, {}, owner);
  owner.reset();
  ASSERT_TRUE(drive([&] { return server.received().size() == 1; }));
  settle();
  EXPECT_EQ(replied.ended(), 0);

  server.silent = true;
  auto second = std::make_shared<int>(0);
  std::weak_ptr<int> weak = second;
  send(failed, {}, weak);
  second.reset();
  later(15000);
  settle();
  EXPECT_EQ(failed.ended(), 0);
}

TEST_F(RequestTest, ARequestThatChangesStateIsNeverSentAgainOnItsOwn) {
  server.silent = true;
  struct Case {
    const char* name;
    RequestOptions options;
    size_t sends;
  };
  const Case cases[] = {{"a read repeats", {.repeat = 2}, 3},
                        {"a change does not, whatever the repeat asked", {.changesState = true, .repeat = 2}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = server.received().size();
    Heard heard;
    send(heard, c.options);
    // Each re-send follows a time-out and a new connection: wait for it before moving the clock again.
    for (size_t k = 1; k <= c.sends; ++k) {
      ASSERT_TRUE(drive([&] { return server.received().size() == before + k; })) << k;
      later(15000);
    }
    wait(heard, 60000);
    EXPECT_EQ(server.received().size() - before, c.sends);
    EXPECT_EQ(heard.ended(), 1);
    EXPECT_EQ(heard.fault.why, RequestFailure::NoReply);
    socket->noRunClose();
  }

  // Nor is it offered again in the connection's retry alert, which would not say that the first may have
  // gone through: the call ends at its time-out, for its one message that the outcome is unknown.
  const size_t before = server.received().size();
  Heard heard;
  send(heard, {.changesState = true, .alertOnFailure = true});
  ASSERT_TRUE(drive([&] { return server.received().size() == before + 1; }));
  later(15000);
  settle();
  EXPECT_EQ(alertShown(), nullptr);
  EXPECT_EQ(heard.ended(), 1);
  EXPECT_EQ(heard.fault.why, RequestFailure::NoReply);
  EXPECT_TRUE(heard.fault.outcomeUnknown());
  later(60000);
  EXPECT_EQ(server.received().size(), before + 1);
}

// The reading itself, for what the connection never hands over (another id) and the replies without a
// result field.
TEST_F(RequestTest, ReadingClassifiesAReplyByIdBodyAndResult) {
  expectErrorLine("解二进制包readByte出错");
  auto body = [](std::vector<uint8_t> bytes) {
    lib::CustomByteArray b;
    b.setEndian(rt::Endian::Little);
    b.assign(bytes, 0);
    return b;
  };
  struct Case {
    const char* name;
    uint32_t id;
    std::vector<uint8_t> bytes;
    std::optional<RequestFailure> want;
    uint32_t result = 0;
    bool fieldsHandedOn = false;
  };
  const Case cases[] = {
      {"whole, result 0", 181, {0, 0, 0, 0, 4, 0, 0, 0, 9}, std::nullopt},
      {"another id", 155, {0, 0, 0, 0, 4, 0, 0, 0, 9}, RequestFailure::WrongId},
      {"cut off", 181, {0, 0, 0, 0, 4}, RequestFailure::ShortBody},
      {"a whole refusal", 181, {5, 0, 0, 0, 4, 0, 0, 0, 9}, RequestFailure::Refused, 5, true},
      // Its code is known, but the fields it never carried are not handed on as zeros.
      {"a refusal that carries only its code", 181, {5, 0, 0, 0}, RequestFailure::Refused, 5},
      {"a refusal cut off inside its fields", 181, {5, 0, 0, 0, 4}, RequestFailure::Refused, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = body(c.bytes);
    SC_PACK_NEW_MESSAGE_RS rs;
    const auto fault = readReply(c.id, b, rs);
    ASSERT_EQ(fault.has_value(), c.want.has_value());
    if (!fault) continue;
    EXPECT_EQ(fault->why, *c.want);
    EXPECT_EQ(fault->result, c.result);
    EXPECT_EQ(fault->replyId, c.id);
    EXPECT_EQ(fault->refusedReply<SC_PACK_NEW_MESSAGE_RS>() != nullptr, c.fieldsHandedOn);
  }
  // The zone list has no result field: accepted once whole, a failure when cut off.
  auto whole = body({0, 0});
  net::SC_PACK_PLAYER_GET_ZONE_LIST_RS zones;
  EXPECT_FALSE(readReply(72, whole, zones).has_value());
  auto cut = body({1, 0, 4});
  net::SC_PACK_PLAYER_GET_ZONE_LIST_RS cutZones;
  EXPECT_EQ(readReply(72, cut, cutZones)->why, RequestFailure::ShortBody);
}

// The shared reaction takes a reply of another id only: its line with both ids, at the kind asked for, and
// the login window; every other ending is left to the caller, which `lost()` splits from a refusal.
TEST_F(RequestTest, OnlyAReplyOfAnotherIdTakesTheSharedReaction) {
  struct Case {
    RequestFailure why;
    bool taken, lost;
  } cases[] = {{RequestFailure::WrongId, true, false},
               {RequestFailure::Refused, false, false},
               {RequestFailure::ShortBody, false, true},
               {RequestFailure::NoReply, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.why));
    const RequestFault fault{c.why, 5, 72, 121};
    const size_t lines = frame::g::log().entries().size();
    int logins = 0;
    EXPECT_EQ(reactToWrongId(fault, {}, "poll: ", [&logins] { ++logins; }, frame::LogType::_System), c.taken);
    EXPECT_EQ(logins, c.taken ? 1 : 0);
    EXPECT_EQ(fault.lost(), c.lost);
    const auto& entries = frame::g::log().entries();
    ASSERT_EQ(entries.size(), lines + (c.taken ? 1 : 0));
    if (!c.taken) continue;
    EXPECT_EQ(entries.back()->info, "poll: 72!=121");
    EXPECT_EQ(entries.back()->type, frame::LogType::_System);
  }
  // Without a way back to the login window the line is still written.
  expectErrorLine("no login: 72!=121");
  EXPECT_TRUE(reactToWrongId(RequestFault{RequestFailure::WrongId, 0, 72, 121}, {}, "no login: ", {}));
}

}  // namespace
}  // namespace game::control::testing
