// The development server keeps a line-up change in the sample player: the card list of the next login
// hands it back; a line-up the player cannot have is refused and changes nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/net/card.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"

namespace devserver {
namespace {

namespace net = game::net;

// Loads the sample from under CLIENT_SOURCE_DIR, or the working directory when that is unset. A
// parse failure is recorded as a test failure and an empty player returned, so the fixture can
// still be built.
DevServer::Player samplePlayer() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/content/player/player.json");
  std::stringstream s;
  s << in.rdbuf();
  auto player = DevServer::Player::fromJson(s.str());
  EXPECT_TRUE(player.ok()) << player.status().toString();
  return player.ok() ? player.value() : DevServer::Player{};
}

class LineupTest : public ::testing::Test {
 protected:
  // Sends one request through the server's whole path, encoding a frame, handling it and decoding
  // the reply, so the tests see what a client would. With no reply it records a failure and
  // returns a default RS, since ASSERT macros cannot be used in a function that returns a value.
  template <typename RS, typename RQ>
  RS ask(RQ rq) {
    auto body = rq.getByte();
    EXPECT_TRUE(body.ok());
    const auto frame = net::testing::encodeFrame({static_cast<uint16_t>(RQ::ID), 0, 0, 0, body.value()->bytes()});
    const std::vector<uint8_t> out = server.handle(1, frame);
    size_t used = 0;
    auto reply = net::testing::decodeFrame(out, used);
    RS rs;
    EXPECT_TRUE(reply.has_value());
    if (!reply) return rs;
    EXPECT_EQ(reply->id, RS::ID);
    auto in = lib::CustomByteArray::create();
    in->writeBytes(std::span<const uint8_t>(reply->body));
    // Reading has to start at the first byte of the body just written.
    in->setPosition(0);
    rs.readByte(*in);
    EXPECT_TRUE(rs.decodedWhole());
    return rs;
  }
  // Asks the server instead of looking into its data, so a kept change is proved by the next
  // reply.
  std::vector<uint32_t> cardListTeam() {
    auto rs = ask<net::SC_PACK_PLAYER_CARD_LIST_RS>(net::CS_PACK_PLAYER_CARD_LIST_RQ{});
    return *rs.moCombatCards;
  }
  // Places are given in order, with the captain first and 0 for an empty place; a valid list has
  // nine.
  net::SC_PACK_PLAYER_SELECT_ARMY_RS selectArmy(std::vector<uint32_t> places) {
    net::CS_PACK_PLAYER_SELECT_ARMY_RQ rq;
    *rq.miMembers = std::move(places);
    return ask<net::SC_PACK_PLAYER_SELECT_ARMY_RS>(rq);
  }

  // GoogleTest builds a new fixture for each test, so one test's line-up never reaches another.
  DevServer server{samplePlayer()};
};

TEST_F(LineupTest, ALineUpChangeIsKeptForTheNextCardList) {
  const std::vector<uint32_t> sample = cardListTeam();
  ASSERT_EQ(sample, (std::vector<uint32_t>{50001, 50002, 50003, 50004, 50005, 0, 50006, 0, 0}));

  EXPECT_EQ(selectArmy({50001, 50003, 50002, 0, 0, 0, 50004, 50005, 0}).miResult, 0u);
  EXPECT_EQ(cardListTeam(), (std::vector<uint32_t>{50001, 50003, 50002, 0, 0, 0, 50004, 50005, 0}));

  // Refused, and nothing changes: an unowned card, a card twice, no captain, eight places.
  for (const auto& bad : std::vector<std::vector<uint32_t>>{{50001, 99999, 0, 0, 0, 0, 0, 0, 0},
                                                            {50001, 50002, 50002, 0, 0, 0, 0, 0, 0},
                                                            {0, 50002, 0, 0, 0, 0, 0, 0, 0},
                                                            {50001, 50002, 0, 0, 0, 0, 0, 0}})
    EXPECT_NE(selectArmy(bad).miResult, 0u);
  // Compared with the accepted line-up, not the sample's, so a refusal that reset the team would
  // fail too.
  EXPECT_EQ(cardListTeam(), (std::vector<uint32_t>{50001, 50003, 50002, 0, 0, 0, 50004, 50005, 0}));
}

TEST_F(LineupTest, TheCaptainChoiceSwapsWithAMemberOrReplacesTheCaptain) {
  net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ rq;
  rq.miCardID = 50003;
  auto rs = ask<net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS>(rq);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miNewCaptainID, 50003u);
  EXPECT_EQ(rs.miOldCaptainID, 50001u);
  // 50003 stood at index 2 of the sample's team, so 50001 moves there and 50002 keeps index 1.
  EXPECT_EQ(rs.miOldCaptainIdx, 2);
  EXPECT_EQ(cardListTeam(), (std::vector<uint32_t>{50003, 50002, 50001, 50004, 50005, 0, 50006, 0, 0}));

  rq.miCardID = 12345;  // not owned
  EXPECT_NE(ask<net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS>(rq).miResult, 0u);
  EXPECT_EQ(cardListTeam().front(), 50003u);
}

}  // namespace
}  // namespace devserver
