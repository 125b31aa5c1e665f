// The development server's training answers on the sample player: a point added and kept, a wash charged,
// an equipment change taking an item from another card, and formation skills re-rolled and learned.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/net/card.h"
#include "tests/support/GameServer.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;
using net::testing::GameFrame;

DevServer::Player samplePlayer() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/content/player/player.json");
  std::stringstream s;
  s << in.rdbuf();
  auto player = DevServer::Player::fromJson(s.str());
  EXPECT_TRUE(player.ok()) << player.status().toString();
  return player.ok() ? player.value() : DevServer::Player{};
}

class TrainingServerTest : public ::testing::Test {
 protected:
  TrainingServerTest() {
    // A press costs the attribute's total, from the content's card rows as the client shows it.
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
    EXPECT_TRUE(tables.ok()) << tables.status().toString();
    if (tables.ok()) server_.setTables(std::move(tables).value());
  }
  template <typename Rs, typename Rq>
  Rs ask(Rq rq) {
    auto body = rq.getByte();
    EXPECT_TRUE(body.ok());
    GameFrame frame;
    frame.id = static_cast<uint16_t>(Rq::ID);
    frame.body = body.value()->bytes();
    const auto out = server_.handle(1, net::testing::encodeFrame(frame));
    size_t used = 0;
    const auto reply = net::testing::decodeFrame(out, used);
    Rs rs;
    EXPECT_TRUE(reply.has_value());
    if (!reply) return rs;
    EXPECT_EQ(reply->id, Rs::ID);
    auto buffer = lib::CustomByteArray::create();
    buffer->setEndian(rt::Endian::Little);
    buffer->writeBytes(reply->body);
    buffer->setPosition(0);
    rs.readByte(*buffer);
    return rs;
  }
  rt::Object* card(uint32_t id) {
    const rt::Array& cards = arrayAt(server_.sample(), "cards");
    for (size_t i = 0; i < cards.size(); ++i)
      if (at(cards.get(i), "miCardID").toUint32() == id) return cards.get(i).asObject();
    return nullptr;
  }
  DevServer server_{samplePlayer()};
};

// The sample's first card shows strength 14 and magic 12 (its type's row at its level); the player has 1200 honour.
TEST_F(TrainingServerTest, APointIsAddedForTheHonourOfItsTotalAndKept) {
  net::CS_PACK_PLAYER_CARD_CULTIVATE_RQ rq;
  rq.miCardID = 50001;
  rq.miPropertyBit = 1;
  const auto rs = ask<net::SC_PACK_PLAYER_CARD_CULTIVATE_RS>(rq);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.moCardCambatBaseInfo->miStr, 1);
  EXPECT_EQ(rs.moCardCambatBaseInfo->miPotential, 29);
  EXPECT_EQ(rs.miHonour, 1200u - 14);
  EXPECT_EQ(at(card(50001)->get("moCardCambatBaseInfo"), "miStr").toNumber(), 1);
  // The next press on strength costs its new total; magic its own.
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_CARD_CULTIVATE_RS>(rq).miHonour, 1200u - 14 - 15);
  rq.miPropertyBit = 2;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_CARD_CULTIVATE_RS>(rq).miHonour, 1200u - 14 - 15 - 12);
  rq.miPropertyBit = 5;
  EXPECT_NE((ask<net::SC_PACK_PLAYER_CARD_CULTIVATE_RS>(rq).miResult), 0u);
  // Honour short of the total by one: refused, nothing taken.
  at(server_.sample(), "player").asObject()->set("miHonour", 12);
  rq.miPropertyBit = 2;
  EXPECT_NE((ask<net::SC_PACK_PLAYER_CARD_CULTIVATE_RS>(rq).miResult), 0u);
  EXPECT_EQ(at(at(server_.sample(), "player"), "miHonour").toNumber(), 12);
  rq.miPropertyBit = 1;
  at(server_.sample(), "player").asObject()->set("miHonour", 16);
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_CARD_CULTIVATE_RS>(rq).miHonour, 0u);
  // Washed back at the normal price.
  net::CS_PACK_PLAYER_WASH_POINT_RQ wash;
  wash.miCardId = 50001;
  wash.miType = 1;
  wash.miPointCount = 1;
  const auto washed = ask<net::SC_PACK_PLAYER_WASH_POINT_RS>(wash);
  EXPECT_EQ(washed.miResult, 0u);
  EXPECT_EQ(washed.moCardCambatBaseInfo->miStr, 2);
  EXPECT_EQ(washed.moCardCambatBaseInfo->miPotential, 27);
}

TEST_F(TrainingServerTest, AChangeTakesTheItemFromItsWearer) {
  net::CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ rq;
  rq.miCardID = 50002;
  *rq.miEquipIDList = {60001, 60002, 0, 0, 0, 0};
  rq.miEquipCount = 6;
  EXPECT_EQ((ask<net::SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS>(rq).miResult), 0u);
  EXPECT_EQ(card(50002)->get("moEquipIDList").asArray()->size(), 2u);
  EXPECT_EQ(card(50001)->get("moEquipIDList").asArray()->size(), 0u);
  *rq.miEquipIDList = {70001, 0, 0, 0, 0, 0};  // a material is no equipment
  EXPECT_NE((ask<net::SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS>(rq).miResult), 0u);
}

TEST_F(TrainingServerTest, AFormationSkillIsRerolledThenLearned) {
  net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ rq;
  rq.miCardID = 50001;
  rq.miType = 0;
  const auto rolled = ask<net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS>(rq);
  EXPECT_EQ(rolled.miResult, 0u);
  EXPECT_EQ(rolled.miCardID, 50001u);
  EXPECT_EQ(rolled.miAdvancedSkillLv, 6002);
  rq.miType = 1;
  const auto learned = ask<net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS>(rq);
  EXPECT_EQ(learned.miArmySkillID, 6002);
  EXPECT_EQ(learned.miAdvancedSkillLv, 0);
}

}  // namespace
}  // namespace devserver
