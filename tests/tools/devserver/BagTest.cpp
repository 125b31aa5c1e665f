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

class BagServerTest : public ::testing::Test {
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
  rt::Object* stack(uint32_t id) {
    const rt::Array& props = arrayAt(server.sample(), "props");
    for (size_t i = 0; i < props.size(); ++i)
      if (at(props.get(i), "miPropsID").toUint32() == id) return props.get(i).asObject();
    return nullptr;
  }
  size_t propsListed() { return ask<net::SC_PACK_PLAYER_PROPS_LIST_RS>(net::CS_PACK_PLAYER_PROPS_LIST_RQ{}).moProps->size(); }
  double silver() { return at(at(server.sample(), "player"), "miGold").toNumber(); }

  DevServer server{sample()};
};


TEST_F(BagServerTest, TheStartingStacksJoinTheBagOnceAndAStackWithUniversalFragmentsComposesACard) {
  const size_t first = propsListed();
  EXPECT_EQ(propsListed(), first);  // joined once
  ASSERT_NE(stack(71002), nullptr);
  const size_t cards = arrayAt(server.sample(), "cards").size();

  net::CS_PACK_PLAYER_PATCH_COMBINING_RQ1 rq;
  rq.miPropsID = 71002;  // 16 own of 20, 5 universal held
  rq.miPropsCount = 16;
  rq.miUniversalPropsCount = 4;
  auto rs = ask<net::SC_PACK_PLAYER_PATCH_COMBINING_RS1>(rq);
  ASSERT_EQ(rs.miResult, 0u);
  ASSERT_EQ(rs.moAward->moCardList->size(), 1u);
  EXPECT_EQ(rs.moAward->moCardList->at(0)->miCardTypeID, 1023u);
  EXPECT_EQ(arrayAt(server.sample(), "cards").size(), cards + 1);
  EXPECT_EQ(stack(71002), nullptr);  // used whole
  EXPECT_EQ(at(rt::Value(stack(71004)->shared_from_this()), "miCount").toUint32(), 1u);

  // Shares that do not add up to the need, or more universal fragments than held, change nothing.
  rq.miPropsID = 71001;
  for (auto [own, universal] : {std::pair{19, 0}, std::pair{18, 2}}) {
    rq.miPropsCount = static_cast<uint16_t>(own);
    rq.miUniversalPropsCount = static_cast<uint16_t>(universal);
    EXPECT_EQ(ask<net::SC_PACK_PLAYER_PATCH_COMBINING_RS1>(rq).miResult, kMalformed);
  }
  EXPECT_NE(stack(71001), nullptr);
}

TEST_F(BagServerTest, EquipmentFragmentsBecomeAPieceAndABreakdownGivesUniversalFragments) {
  propsListed();
  net::CS_PACK_PLAYER_PATCH_COMBINING_RQ rq;
  rq.miPropsID = 71005;  // 25 of 20
  auto rs = ask<net::SC_PACK_PLAYER_PATCH_COMBINING_RS>(rq);
  ASSERT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miType, 2u);
  EXPECT_EQ(rs.miPatchProps->miCount, 5u);
  EXPECT_EQ(rs.miEquipInfo->miPropsTypeID, 2001u);
  EXPECT_NE(stack(rs.miEquipInfo->miPropsID), nullptr);

  net::CS_PACK_PLAYER_RESOLVE_RQ resolve;
  resolve.miCardid = 50002;  // in the team
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_RESOLVE_RS>(resolve).miResult, kMalformed);
  resolve.miCardid = 50008;
  auto done = ask<net::SC_PACK_PLAYER_RESOLVE_RS>(resolve);
  ASSERT_EQ(done.miResult, 0u);
  EXPECT_EQ(card(50008), nullptr);
  EXPECT_EQ(done.moAward->moPropsList->at(0)->miCount, 2u);
  EXPECT_EQ(at(rt::Value(stack(71004)->shared_from_this()), "miCount").toUint32(), 7u);
}

TEST_F(BagServerTest, SalesCreditTheSilverOfTheSoldItemsAndRefuseTeamAndWornOnes) {
  propsListed();
  const double before = silver();
  net::CS_PACK_PLAYER_SELL_CARD_RQ rq;
  *rq.moCards = {50009, 50010};  // types 1009 (400) at level 13 and 1020 (600) at level 14
  rq.miCardCount = 2;
  auto rs = ask<net::SC_PACK_PLAYER_SELL_CARD_RS>(rq);
  ASSERT_EQ(rs.miResult, 0u);
  EXPECT_EQ(silver(), before + 400 * 23 + 600 * 24);
  EXPECT_EQ(card(50009), nullptr);
  *rq.moCards = {50001};  // the leader
  rq.miCardCount = 1;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_SELL_CARD_RS>(rq).miResult, kMalformed);

  net::CS_PACK_PLAYER_SELL_EQUIP_RQ equip;
  *equip.miEquipList = {60001};  // worn by 50001
  equip.miCount = 1;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_SELL_EQUIP_RS>(equip).miResult, kMalformed);
  *equip.miEquipList = {60002};
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_SELL_EQUIP_RS>(equip).miResult, 0u);

  const double beforeMaterials = silver();
  net::CS_PACK_PLAYER_SELL_MATERIAL_RQ material;
  *material.miMaterialList = {71006};  // 7 of type 3006 at 120
  material.miCount = 1;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_SELL_MATERIAL_RS>(material).miResult, 0u);
  EXPECT_EQ(silver(), beforeMaterials + 7 * 120);
  EXPECT_EQ(stack(71006), nullptr);
}

}  // namespace
}  // namespace devserver
