// The development server's campaign fight: a start request gets a one-wave victory whose rounds strike the
// sample's first enemy down, all in the start reply.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/net/combat.h"
#include "lib/data/CustomByteArray.h"
#include "tests/support/GameServer.h"
#include "tools/devserver/DevServer.h"

namespace devserver {
namespace {

namespace net = game::net;

TEST(BattleAnswerTest, AStartIsAnsweredWithAWonFightHeldWhole) {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/content/player/player.json");
  std::stringstream text;
  text << in.rdbuf();
  auto player = DevServer::Player::fromJson(text.str());
  ASSERT_TRUE(player.ok());
  DevServer server(player.value());

  net::CS_PACK_PLAYER_START_COMBAT_RQ1 rq;
  rq.miInstID = 101;
  rq.miPosCount = 9;
  *rq.moPosSet = std::vector<uint32_t>(9, 0);
  const auto bytes = net::testing::encodeFrame({net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID, 0, 0, 7, rq.getByte().value()->bytes()});
  const auto reply = server.handle(1, bytes);
  size_t used = 0;
  auto frame = net::testing::decodeFrame(reply, used);
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->id, net::SC_PACK_PLAYER_START_COMBAT_RS1::ID);
  net::SC_PACK_PLAYER_START_COMBAT_RS1 rs;
  auto body = lib::CustomByteArray::create();
  body->writeBytes(std::span<const uint8_t>(frame->body));
  body->setPosition(0);
  rs.readByte(*body);
  ASSERT_TRUE(rs.decodedWhole());
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miCombatResult, 3);
  ASSERT_EQ(rs.moOpposites->size(), 6u);
  EXPECT_EQ((*rs.moOpposites)[0]->miCardTypeID, 1004);
  EXPECT_EQ(rs.miRoundCount, rs.miTotalRoundCount);
  ASSERT_EQ(rs.moRound->size(), 3u);
  int32_t dealt = 0;
  for (const auto& round : *rs.moRound) {
    const auto& action = (*round->moActions)[0];
    EXPECT_EQ(action->miActionPos, 0);
    const auto& target = (*action->moTargets)[0];
    EXPECT_EQ(target->miTargetPos, 128);
    dealt -= (*target->moChgPropertyList)[1]->miTargetValue;
  }
  EXPECT_GE(dealt, 400);
}

}  // namespace
}  // namespace devserver
