#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/net/card.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

constexpr auto sample = testing::samplePlayer;

class StrengthenServerTest : public ::testing::Test {
 protected:
  template <typename RS, typename RQ>
  RS ask(RQ rq) {
    return testing::ask<RS>(server, rq);
  }
  rt::Object* card(uint32_t id) {
    const rt::Array& cards = arrayAt(server.sample(), "cards");
    for (size_t i = 0; i < cards.size(); ++i)
      if (at(cards.get(i), "miCardID").toUint32() == id) return cards.get(i).asObject();
    return nullptr;
  }
  double silver() { return at(at(server.sample(), "player"), "miGold").toNumber(); }

  StrengthenServerTest() {
    // The price comes from the content's card rows and client variables, as the client's preview.
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
    EXPECT_TRUE(tables.ok()) << tables.status().toString();
    if (tables.ok()) server.setTables(std::move(tables).value());
  }

  DevServer server{sample()};
};

TEST_F(StrengthenServerTest, ARoleCardGainsLevelsAndItsMaterialsLeaveTheSample) {
  const double before = silver();
  net::CS_PACK_PLAYER_UPGRADE_CARD_RQ rq;
  rq.miCardID = 50001;
  rq.miConsumCardCount = 2;
  *rq.miConsumCards = {50009, 50010};
  auto rs = ask<net::SC_PACK_PLAYER_UPGRADE_CARD_RS>(rq);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.moCard->miCardID, 50001u);
  // Level 5 of a type capped at 30 fed 4084 and 6632 experience: the cap, the rest lost.
  EXPECT_EQ(rs.moCard->miCardLv, 30u);
  EXPECT_EQ(rs.moCard->miCardExp, 0u);
  EXPECT_EQ(rs.moCard->miAdvSkillLv, 1u);  // the sample's one skill level a strengthening
  EXPECT_EQ(card(50009), nullptr);
  EXPECT_EQ(card(50010), nullptr);
  EXPECT_EQ(at(rt::Value(card(50001)->shared_from_this()), "miCardLv").toUint32(), 30u);
  // Level 5 x 10 x two materials x the factor 2 of the card's quality 1, as the client prices it.
  EXPECT_EQ(silver(), before - 5 * 10 * 2 * 2);

  // A consumed card, a team card or the main card itself is refused and changes nothing.
  for (uint32_t bad : {50009u, 50002u, 50001u}) {
    SCOPED_TRACE(bad);
    *rq.miConsumCards = {bad};
    rq.miConsumCardCount = 1;
    EXPECT_EQ(ask<net::SC_PACK_PLAYER_UPGRADE_CARD_RS>(rq).miResult, kMalformed);
  }
  EXPECT_EQ(silver(), before - 5 * 10 * 2 * 2);
}

// The level and the experience within it come from the client's experience table and material rule: a
// material's experience is its quality's start plus 70 % of its total plus its level times its offer.
TEST_F(StrengthenServerTest, TheLevelReachedAndTheExperienceLeftFollowTheExperienceTable) {
  struct Case {
    uint32_t material;
    uint32_t level, exp;
  };
  for (const Case& c : {Case{50007, 25, 60}, Case{50009, 21, 84}, Case{50008, 30, 0}}) {
    SCOPED_TRACE(c.material);
    DevServer fresh{sample()};
    fresh.setTables(server.tables());
    net::CS_PACK_PLAYER_UPGRADE_CARD_RQ rq;
    rq.miCardID = 50001;
    rq.miConsumCardCount = 1;
    *rq.miConsumCards = {c.material};
    const auto rs = testing::ask<net::SC_PACK_PLAYER_UPGRADE_CARD_RS>(fresh, rq);
    ASSERT_EQ(rs.miResult, 0u);
    EXPECT_EQ(rs.moCard->miCardLv, c.level);
    EXPECT_EQ(rs.moCard->miCardExp, c.exp);
  }
}

TEST_F(StrengthenServerTest, AnEquipmentPieceRisesByItsStepUpToItsRowsCapAtTheClientsPrice) {
  const double before = silver();
  net::CS_PACK_PLAYER_UPGRADE_EQUIP_EX_RQ rq;
  rq.miEquipID = 60001;
  rq.miUpgradeLv = 10;
  auto rs = ask<net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS>(rq);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miEquipInfo->miPropsID, 60001u);
  EXPECT_EQ(rs.miEquipInfo->miPropsLv, 13u);
  // The piece's cost class 11 reads cardExp's zexp6: from level 3 (180) to 13 (4,680), as the client previews it.
  EXPECT_EQ(silver(), before - 4500);
  // The row's cap of 30, as the client previews it, not the sample's rule for rowless pieces.
  rs = ask<net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS>(rq);
  rs = ask<net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS>(rq);
  EXPECT_EQ(rs.miEquipInfo->miPropsLv, 30u);
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS>(rq).miResult, kMalformed) << "at its cap";
  rq.miUpgradeLv = 3;  // only 1 or 10
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS>(rq).miResult, kMalformed);
  rq.miEquipID = 70001;  // not equipment
  rq.miUpgradeLv = 1;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS>(rq).miResult, kMalformed);
}

}  // namespace
}  // namespace devserver
