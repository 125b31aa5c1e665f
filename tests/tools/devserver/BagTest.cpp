#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>
#include <sstream>

#include "game/net/card.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/Resolver.h"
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


// A bag grown past what the card list's one-byte count carries is refused at once, never left unanswered.
TEST_F(BagServerTest, ACardListTheWireCannotCarryIsRefusedAtOnce) {
  rt::Array* cards = at(server.sample(), "cards").asArray();
  ASSERT_NE(cards, nullptr);
  const rt::Value first = cards->get(0);
  while (cards->size() < 255) cards->push(first);
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_CARD_LIST_RS>(net::CS_PACK_PLAYER_CARD_LIST_RQ{}).moCards->size(), 255u);
  cards->push(first);
  const auto rs = ask<net::SC_PACK_PLAYER_CARD_LIST_RS>(net::CS_PACK_PLAYER_CARD_LIST_RQ{});
  EXPECT_EQ(rs.miResult, kTooMany);
  EXPECT_TRUE(rs.moCards->empty());
}

// The lock: kept on the card or the item it names, refused for what the player does not hold.
TEST_F(BagServerTest, TheLockIsKeptOnTheCardOrItemItNames) {
  propsListed();
  const rt::Array& cards = arrayAt(server.sample(), "cards");
  ASSERT_GT(cards.size(), 0u);
  const uint32_t cardId = at(cards.get(0), "miCardID").toUint32();
  uint32_t itemId = 0;
  const rt::Array& props = arrayAt(server.sample(), "props");
  for (size_t i = 0; i < props.size() && itemId == 0; ++i)
    if (at(props.get(i), "miPropsType").toUint32() == 2) itemId = at(props.get(i), "miPropsID").toUint32();
  ASSERT_NE(itemId, 0u) << "the sample holds equipment";
  auto lock = [&](uint32_t id, uint8_t on, uint8_t kind) {
    net::CS_PACK_PLAYER_CARD_PROTECT_RQ rq;
    rq.miPropsID = id;
    rq.miPropsProtect = on;
    rq.miPropsType = kind;
    return ask<net::SC_PACK_PLAYER_CARD_PROTECT_RS>(rq).miResult;
  };
  EXPECT_EQ(lock(cardId, 1, 1), 0u);
  EXPECT_EQ(card(cardId)->get("moCardProtect").toUint32(), 1u);
  EXPECT_EQ(lock(itemId, 1, 2), 0u);
  EXPECT_EQ(stack(itemId)->get("miProtect").toUint32(), 1u);
  EXPECT_EQ(lock(cardId, 0, 1), 0u);
  EXPECT_EQ(card(cardId)->get("moCardProtect").toUint32(), 0u);
  EXPECT_EQ(lock(cardId, 1, 2), kMalformed) << "a card is no item";
  EXPECT_EQ(lock(999999, 1, 1), kMalformed);
  EXPECT_EQ(lock(cardId, 1, 3), kMalformed);
}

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

TEST_F(BagServerTest, EquipmentFragmentsBecomeAPieceAndABreakdownGivesUniversalFragmentsWithoutTables) {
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

// With the content's tables a card breaks down into the goods of the decompose row its "Cfenjie" names, the
// goods its confirmation text promises (强化石×2、突破符×1), added to the stacks of the bag.
TEST_F(BagServerTest, ABreakdownGivesTheGoodsOfTheCardsDecomposeRow) {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok());
  server.setTables(tables.value());
  propsListed();
  net::CS_PACK_PLAYER_RESOLVE_RQ resolve;
  resolve.miCardid = 50008;
  auto done = ask<net::SC_PACK_PLAYER_RESOLVE_RS>(resolve);
  ASSERT_EQ(done.miResult, 0u);
  ASSERT_EQ(done.moAward->moPropsList->size(), 2u);
  EXPECT_EQ(done.moAward->miPropsCount, 2u);
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> gained;
  for (const auto& p : *done.moAward->moPropsList) {
    gained.emplace_back(p->miPropsType, p->miPropsTypeID, p->miCount);
    // The award names the stack the goods joined.
    ASSERT_NE(stack(p->miPropsID), nullptr);
    EXPECT_EQ(at(rt::Value(stack(p->miPropsID)->shared_from_this()), "miPropsTypeID").toUint32(), p->miPropsTypeID);
  }
  EXPECT_EQ(gained, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{3, 3001, 2}, {3, 3003, 1}}));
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

// Card-bag room: each purchase charges the price of the player's VIP row in ingots and counts one more, up to
// the row's number of purchases; too few ingots or no room left refuse and change nothing; the server keeps
// the count for the next login. Without tables the sample's own offer stands (the content's VIP 1 row).
TEST_F(BagServerTest, BagRoomChargesIngotsAndCountsUpToTheVipLimit) {
  rt::Object& player = *at(server.sample(), "player").asObject();
  auto ingots = [&] { return player.get("miMoney").toNumber(); };
  auto bought = [&] { return player.get("miCardBagBoughtCount").toNumber(); };
  auto buy = [&](uint32_t type = 3) {
    net::CS_PACK_PLAYER_BOUGHT_RQ rq;
    rq.miBoughtType = type;
    return ask<net::SC_PACK_PLAYER_BOUGHT_RS>(rq);
  };
  ASSERT_EQ(ingots(), 300);
  for (int i = 1; i <= 5; ++i) {
    const auto rs = buy();
    ASSERT_EQ(rs.miResult, 0u) << i;
    EXPECT_EQ(rs.miBoughtType, 3u);
    EXPECT_EQ(ingots(), 300 - 50 * i);
    EXPECT_EQ(bought(), i);
  }
  EXPECT_EQ(buy().miResult, 0x80002761u);  // VIP 1 buys five times
  EXPECT_EQ(ingots(), 50);
  EXPECT_EQ(bought(), 5);

  struct Case {
    double vip, money, count;
    uint32_t type, result;
  };
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok());
  server.setTables(tables.value());
  for (const Case& c : {Case{1, 49, 0, 3, 0x80002760u},  // too few ingots
                        Case{1, 50, 0, 3, 0},            // exactly the price
                        Case{3, 500, 5, 3, 0},           // VIP 3 buys fifteen times (its table row)
                        Case{3, 500, 15, 3, 0x80002761u}, Case{1, 500, 0, 4, kMalformed}}) {
    SCOPED_TRACE(c.vip * 1000 + c.count);
    player.set("miVIPLv", c.vip);
    player.set("miMoney", c.money);
    player.set("miCardBagBoughtCount", c.count);
    EXPECT_EQ(buy(c.type).miResult, c.result);
    const bool sold = c.result == 0;
    EXPECT_EQ(ingots(), sold ? c.money - 50 : c.money);
    EXPECT_EQ(bought(), sold ? c.count + 1 : c.count);
  }
}

// A power or energy refill: the day's n-th purchase costs what the client's VIP rule prices it at, adds the
// maximum of the player's level (12: 72 power, 22 energy) and counts one more; the VIP row's number of refills
// a day, too few ingots and a server without its tables refuse and change nothing.
TEST_F(BagServerTest, RefillsChargeTheVipPriceAndFillTheLevelsMaximum) {
  rt::Object& player = *at(server.sample(), "player").asObject();
  auto buy = [&](uint32_t type) {
    net::CS_PACK_PLAYER_BOUGHT_RQ rq;
    rq.miBoughtType = type;
    return ask<net::SC_PACK_PLAYER_BOUGHT_RS>(rq);
  };
  EXPECT_EQ(buy(1).miResult, kMalformed);  // no level table to fill from
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok());
  server.setTables(tables.value());
  struct Case {
    const char* name;
    uint32_t type;
    double vip, money, bought;
    uint32_t result;
  };
  const Case cases[] = {
      {"the first power refill", 1, 1, 52, 0, 0},
      {"the second, the last of VIP 1", 1, 1, 52, 1, 0},
      {"a third at VIP 1", 1, 1, 500, 2, 0x80002763u},
      {"too few ingots", 1, 1, 19, 0, 0x80002760u},
      {"an energy refill", 2, 1, 20, 0, 0},
      {"a third energy refill at VIP 2", 2, 2, 100, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool energy = c.type == 2;
    const char* count = energy ? "miEnergyBoughtTimers" : "miSpiritBoughtTimers";
    const char* value = energy ? "miEnergy" : "miSpirit";
    player.set("miVIPLv", c.vip);
    player.set("miMoney", c.money);
    player.set(count, c.bought);
    player.set(value, 5);
    const auto rs = buy(c.type);
    EXPECT_EQ(rs.miResult, c.result);
    EXPECT_EQ(rs.miBoughtType, c.type);
    const bool sold = c.result == 0;
    EXPECT_EQ(player.get("miMoney").toNumber(), sold ? c.money - 20 : c.money);
    EXPECT_EQ(player.get(count).toNumber(), sold ? c.bought + 1 : c.bought);
    EXPECT_EQ(player.get(value).toNumber(), sold ? 5 + (energy ? 22 : 72) : 5);
  }
}

// An inheritance: the main card takes the higher level and active-skill level (with the content's tables as
// the preview caps them) and, by the kind asked, the material card's passive and formation skills; the material card goes (its equipment stays in the bag);
// the price of the pair's rule is charged. What the client may not ask is refused and changes nothing.
TEST_F(BagServerTest, AnInheritanceConsumesTheMaterialCardAndChargesItsRule) {
  rt::Object& player = *at(server.sample(), "player").asObject();
  card(50007)->set("miAdvSkillLv", 4);
  card(50007)->set("moArmySkillID", 9001);
  card(50007)->set("moEquipIDList", rt::Value(rt::Array::create({rt::Value(60002.0)})));
  auto inherit = [&](uint32_t main, uint32_t material, int32_t kind) {
    net::CS_PACK_CARD_CULTURAL_RQ rq;
    rq.miCardId = main;
    rq.miMatCardId = material;
    rq.miInheritanceType = kind;
    return ask<net::SC_PACK_CARD_CULTURAL_RS>(rq);
  };
  const size_t cards = arrayAt(server.sample(), "cards").size();
  struct Refused {
    uint32_t main, material;
    int32_t kind;
  };
  for (const Refused& r : {Refused{50003, 50002, 3},   // the material card stands in the line-up
                           Refused{50003, 50003, 3},   // itself
                           Refused{50003, 59999, 3},   // not owned
                           Refused{50003, 50007, 4}})  // no such kind
    EXPECT_EQ(inherit(r.main, r.material, r.kind).miResult, kMalformed) << r.material << " " << r.kind;
  player.set("miGold", 999);
  EXPECT_EQ(inherit(50003, 50007, 3).miResult, 0x80002762u);
  EXPECT_EQ(arrayAt(server.sample(), "cards").size(), cards);
  EXPECT_EQ(player.get("miGold").toNumber(), 999);

  player.set("miGold", 5000);
  const auto rs = inherit(50003, 50007, 2);  // the formation skill only
  ASSERT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miCardInfo->miCardID, 50003u);
  EXPECT_EQ(rs.miCardInfo->miCardTypeID, 1023u);
  EXPECT_EQ(rs.miCardInfo->miCardLv, 11u);
  EXPECT_EQ(rs.miCardInfo->miAdvSkillLv, 4u);
  EXPECT_EQ(rs.miCardInfo->moArmySkillID, 9001u);
  EXPECT_EQ(*rs.miCardInfo->moSkillIDList, (std::vector<uint32_t>{4003}));  // its own passives
  EXPECT_EQ(card(50007), nullptr);
  EXPECT_NE(stack(60002), nullptr);
  EXPECT_EQ(arrayAt(server.sample(), "cards").size(), cards - 1);
  EXPECT_EQ(player.get("miGold").toNumber(), 4000);

  // With the content's tables the price is the rule of the two cards' tiers; the passives pass with kind 1.
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok());
  server.setTables(tables.value());
  const auto again = inherit(50003, 50004, 1);
  ASSERT_EQ(again.miResult, kMalformed) << "50004 stands in the line-up";
  const auto passives = inherit(50003, 50010, 1);  // type 1020, tier 0 as 1023
  ASSERT_EQ(passives.miResult, 0u);
  EXPECT_EQ(*passives.miCardInfo->moSkillIDList, (std::vector<uint32_t>{4010}));
  EXPECT_EQ(passives.miCardInfo->miCardLv, 14u);
  EXPECT_EQ(player.get("miGold").toNumber(), 3000);

  // The card becomes what the screen's preview promised: a quality-4 card at stage 0 stops at level 60 and its
  // active skill at its Lvmax (10), however far the material card went.
  card(50008)->set("miCardLv", 70);
  card(50008)->set("miAdvSkillLv", 25);
  const auto capped = inherit(50003, 50008, 0);
  ASSERT_EQ(capped.miResult, 0u);
  EXPECT_EQ(capped.miCardInfo->miCardTypeID, 1023u);
  EXPECT_EQ(capped.miCardInfo->miCardLv, 60u);
  EXPECT_EQ(capped.miCardInfo->miAdvSkillLv, 10u);
}

}  // namespace
}  // namespace devserver
