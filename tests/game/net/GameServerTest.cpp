// The scripted game server answers a framed request over loopback with a framed reply.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Status.h"
#include "game/net/login.h"
#include "lib/data/CustomByteArray.h"
#include "tests/support/FrameTest.h"
#include "tests/support/GameServer.h"

namespace game::net {
namespace {

using testing::GameFrame;
using testing::GameServer;

// Drives the scripted server in two ways: through a real loopback socket, where a request is
// encoded, sent and its reply collected while the server is pumped, and through direct calls that
// feed it raw bytes. Handlers are registered per request and reply type before any bytes arrive,
// and requests the server cannot answer end up in its refused list.
class GameServerTest : public frame::testing::FrameTest {};

TEST_F(GameServerTest, AnswersAFramedRequestOverLoopback) {
  GameServer server;
  server.portToken = 4321;
  server.on<CS_PACK_ZONE__LIST_RQ, SC_PACK_ZONE__LIST_RS>([](const CS_PACK_ZONE__LIST_RQ& rq, SC_PACK_ZONE__LIST_RS& rs) {
    auto zone = std::make_shared<Stru_ZONE_CFG>();
    zone->miZoneID = 12;
    // Echoing the requested group lets the final check for 3 prove that the request body was
    // decoded.
    zone->miGroupID = rq.miGroupID;
    zone->mstrZoneName = "一区";
    rs.moZoneList->push_back(zone);
  });
  uint16_t port = server.listen();
  ASSERT_NE(port, 0);

  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);

  CS_PACK_ZONE__LIST_RQ rq;
  rq.miGroupID = 3;
  auto body = rq.getByte();
  ASSERT_TRUE(body.ok());
  auto wire = testing::encodeFrame(GameFrame{static_cast<uint16_t>(rq.bagID()), 0, 0, 0, body.value()->bytes()});
  ASSERT_EQ(::send(fd, wire.data(), wire.size(), 0), static_cast<ssize_t>(wire.size()));

  // Kept outside the predicate because TCP may deliver the reply in pieces; decoding is retried
  // over everything gathered so far.
  std::vector<uint8_t> got;
  std::optional<GameFrame> reply;
  size_t used = 0;
  ASSERT_TRUE(server.pumpUntil([&] {
    pollfd p{fd, POLLIN, 0};
    // A zero timeout keeps the predicate from blocking in recv when no data is there, so pumping
    // can go on.
    if (::poll(&p, 1, 0) > 0) {
      uint8_t buffer[1024];
      ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
      if (n > 0) got.insert(got.end(), buffer, buffer + n);
    }
    reply = testing::decodeFrame(got, used);
    return reply.has_value();
  }));
  ::close(fd);

  EXPECT_EQ(server.received().size(), 1u);
  EXPECT_TRUE(server.refused().empty());
  EXPECT_EQ(reply->id, SC_PACK_ZONE__LIST_RS::ID);
  EXPECT_EQ(reply->portToken, 4321);
  // The length is stored low byte first: a frame of 300 bytes would start with 44 and 1, giving 44
  // + 256. Equality also shows that nothing followed the frame.
  EXPECT_EQ(got[0] | (got[1] << 8), static_cast<int>(got.size()));  // the length counts the header
  auto buffer = lib::CustomByteArray::create();
  buffer->writeBytes(std::span<const uint8_t>(reply->body));
  buffer->setPosition(0);
  SC_PACK_ZONE__LIST_RS rs;
  rs.readByte(*buffer);
  EXPECT_TRUE(rs.decodedWhole());
  ASSERT_EQ(rs.moZoneList->size(), 1u);
  EXPECT_EQ(rs.moZoneList->at(0)->miGroupID, 3u);
  EXPECT_EQ(rs.moZoneList->at(0)->mstrZoneName, "一区");
}

TEST_F(GameServerTest, RefusesUnscriptedAndShortRequests) {
  GameServer server;
  server.on<CS_PACK_ZONE__LIST_RQ, SC_PACK_ZONE__LIST_RS>([](const auto&, auto&) {});
  // This id has a handler, so its refusal comes from the one-byte body; the login request below is
  // refused for having none.
  auto shortBody = testing::encodeFrame(GameFrame{CS_PACK_ZONE__LIST_RQ::ID, 0, 0, 0, {3}});
  auto unknown = testing::encodeFrame(GameFrame{CS_PACK_USER_LOGIN_RQ::ID, 0, 0, 0, {}});
  shortBody.insert(shortBody.end(), unknown.begin(), unknown.end());
  // Fed in two pieces, split inside the first header.
  EXPECT_TRUE(server.handle(std::span<const uint8_t>(shortBody.data(), 5)).empty());
  EXPECT_TRUE(server.handle(std::span<const uint8_t>(shortBody.data() + 5, shortBody.size() - 5)).empty());
  // Refusals keep arrival order, and the first does not stop the second frame from being handled.
  EXPECT_EQ(server.refused(), (std::vector<uint16_t>{122, 1}));
}

}  // namespace
}  // namespace game::net
