/*
 * Sends evolve requests for a card and for an equipment piece to an in-process server loaded with
 * the sample player, then checks both the reply and the server's own data. Replies come through
 * ask, while card, item and silver read the live sample, so a test can tell whether materials and
 * silver were really taken. The fixture is built anew for each test, so what one test consumes is
 * still there for the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/net/card.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

constexpr auto sample = testing::samplePlayer;

class EvolutionServerTest : public ::testing::Test {
 protected:
  template <typename RS, typename RQ>
  RS ask(RQ rq) {
    return testing::ask<RS>(server, rq);
  }
  // Scans the live sample by instance id, not type id; nullptr means the card is gone.
  rt::Object* card(uint32_t id) {
    const rt::Array& cards = arrayAt(server.sample(), "cards");
    for (size_t i = 0; i < cards.size(); ++i)
      if (at(cards.get(i), "miCardID").toUint32() == id) return cards.get(i).asObject();
    return nullptr;
  }
  double silver() { return at(at(server.sample(), "player"), "miGold").toNumber(); }
  rt::Object* item(uint32_t id) {
    const rt::Array& props = arrayAt(server.sample(), "props");
    for (size_t i = 0; i < props.size(); ++i)
      if (at(props.get(i), "miPropsID").toUint32() == id) return props.get(i).asObject();
    return nullptr;
  }

  DevServer server{sample()};
};

TEST_F(EvolutionServerTest, TheReadyCardEvolvesAndItsMaterialsLeaveTheSample) {
  // Read before the request, which changes the sample in place.
  const double before = silver();
  net::CS_PACK_PLAYER_EVOLVE_CARD_RQ rq;
  rq.miCardID = 50101;
  // Set by hand to the length of the list, which mixes an item id and a card id.
  rq.moConsumPropCount = 2;
  *rq.moConsumPropsIDList = {70002, 50009};
  auto rs = ask<net::SC_PACK_PLAYER_EVOLVE_CARD_RS>(rq);
  EXPECT_EQ(rs.miResult, 0u);
  // The card keeps its instance id; only its type changes.
  EXPECT_EQ(rs.moCard->miCardID, 50101u);
  EXPECT_EQ(rs.moCard->miCardTypeID, 1016u);
  EXPECT_EQ(rs.moCard->miCardLv, 50u);
  EXPECT_EQ(card(50009), nullptr);
  EXPECT_EQ(item(70002), nullptr);  // the whole stack of 3
  EXPECT_EQ(silver(), before - 5000);
  // Again: the recipe of the new type is not served, nor are materials gone or in the line-up.
  EXPECT_NE(ask<net::SC_PACK_PLAYER_EVOLVE_CARD_RS>(rq).miResult, 0u);
}

TEST_F(EvolutionServerTest, AnEquipmentPieceEvolvesOnItsStack) {
  net::CS_PACK_PLAYER_EVOLVE_EQUIP_RQ rq;
  rq.miEquipID = 60001;
  rq.moConsumPropCount = 1;
  *rq.moConsumPropsIDList = {70001};
  auto rs = ask<net::SC_PACK_PLAYER_EVOLVE_EQUIP_RS>(rq);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miEquipInfo->miPropsTypeID, 2004u);
  // Three of the 12 pieces are used, so the stack stays with 9.
  EXPECT_EQ(at(rt::Value(item(70001)->shared_from_this()), "miCount").toUint32(), 9u);
  *rq.moConsumPropsIDList = {50001};  // a line-up card
  EXPECT_NE(ask<net::SC_PACK_PLAYER_EVOLVE_EQUIP_RS>(rq).miResult, 0u);
}

}  // namespace
}  // namespace devserver
