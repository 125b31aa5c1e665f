#include "game/model/rules/FriendRules.h"

#include <gtest/gtest.h>

#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

using testing::PlayerFixture;

class FriendRulesTest : public PlayerFixture {
 protected:
  FriendModel friendOf(uint32_t id, uint32_t relation, uint32_t status) {
    FriendModel f;
    f.setId(id);
    f.setRelation(relation);
    f.setStatus(status);
    return f;
  }
  PropsModel own(uint32_t serverId, uint32_t planId, uint32_t kind, uint32_t count) {
    auto p = addItem(serverId, planId, 1, kind);
    p.setCount(count);
    return p;
  }
};

TEST_F(FriendRulesTest, CloseFriendsOnlineComeFirstAndEqualFriendsKeepTheirOrder) {
  // A friend appended to the list goes where the whole order would put it: after every row not below it.
  const std::vector<FriendKey> rows = {{1, 1}, {1, 1}, {1, 0}, {0, 1}, {0, 0}};
  struct Case {
    FriendKey added;
    size_t at;
  } cases[] = {{{1, 1}, 2}, {{1, 0}, 3}, {{0, 1}, 4}, {{0, 0}, 5}, {{2, 0}, 0}};
  for (const auto& c : cases) EXPECT_EQ(friendPlace(rows, c.added), c.at) << c.added.relation << c.added.status;
  EXPECT_EQ(friendPlace({}, {1, 1}), 0u);
}

TEST(FriendRules, TheCollectionOpensADayAfterTheLastAndShowsWholeHoursRaised) {
  struct Case {
    uint32_t swapPropTime;
    uint32_t left;
    int64_t hours;
  } cases[] = {
      {86400, 0, 0}, {90000, 0, 0}, {86399, 1, 1}, {0, 86400, 24}, {82800, 3600, 1}, {82799, 3601, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.swapPropTime);
    EXPECT_EQ(collectionSecondsLeft(c.swapPropTime), c.left);
    EXPECT_EQ(hoursUp(collectionSecondsLeft(c.swapPropTime)), c.hours);
  }
}

TEST(FriendRules, CooldownsCountFromTheWholeSecondAndPaymentFollowsVipAndPoints) {
  EXPECT_EQ(cooldownLeft(1001, 1000999.0), 1);
  EXPECT_EQ(hoursUp(cooldownLeft(1001, 1000999.0)), 1);
  EXPECT_LE(cooldownLeft(1000, 1000999.0), 0);
  struct Case {
    uint32_t vip;
    double points;
    ClearingKind kind;
  } cases[] = {
      {4, 1999, ClearingKind::Premium},
      {4, 2000, ClearingKind::Points},
      {3, 0, ClearingKind::Points},
      {10, 0, ClearingKind::Premium},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vip * 100000 + c.points);
    EXPECT_EQ(clearingKind(c.vip, c.points, 2000), c.kind);
  }
}

TEST_F(FriendRulesTest, OwnGoodsQualifyWhenTheirUnitValueDividesTheOfferAndTheyHoldEnough) {
  rows.add("itemData", {{"Itemid", 501}, {"value", 5}});
  rows.add("itemData", {{"Itemid", 510}, {"value", 10}});
  rows.add("itemData", {{"Itemid", 530}, {"value", 30}});
  rows.add("itemData", {{"Itemid", 500}, {"value", 0}});
  rows.add("fragmentCompose", {{"Itemid", 20025}, {"Type", 1}, {"Sell", 25}});
  // The offer: 20 pieces of unit value 5, worth 100.
  ASSERT_EQ(offerValue(read(), {kGoodsMaterial, 501, 20}), 100);
  own(1, 20025, kGoodsFragment, 4);  // a fragment first in the bag still comes after the materials
  own(2, 510, kGoodsMaterial, 12);
  own(3, 510, kGoodsMaterial, 9);    // 90 < 100
  own(4, 530, kGoodsMaterial, 50);   // 100 leaves 10
  own(5, 500, kGoodsMaterial, 99);   // worth nothing
  own(6, 510, 2, 99);                // equipment never takes part
  own(7, 999, kGoodsMaterial, 99);   // no row
  own(8, 510, kGoodsMaterial, 10);   // exactly enough
  const auto found = swapCandidates(read(), info.props(), 100);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].serverId, 2u);
  EXPECT_EQ(found[0].give, 10u);
  EXPECT_EQ(found[1].serverId, 8u);
  EXPECT_EQ(found[1].give, 10u);
  EXPECT_EQ(found[2].serverId, 1u);
  EXPECT_EQ(found[2].give, 4u);
  EXPECT_EQ(found[2].type, kGoodsFragment);
}

TEST_F(FriendRulesTest, AnOfferWithoutValueOrPastTheRequestsFieldListsNothing) {
  rows.add("itemData", {{"Itemid", 501}, {"value", 1}});
  rows.add("itemData", {{"Itemid", 502}, {"value", 70000}});
  own(1, 501, kGoodsMaterial, 100000);
  EXPECT_FALSE(offerValue(read(), {kGoodsMaterial, 999, 20}));
  EXPECT_FALSE(offerValue(read(), {2, 501, 20}));
  EXPECT_TRUE(swapCandidates(read(), info.props(), 0).empty());
  EXPECT_TRUE(swapCandidates(read(), info.props(), -5).empty());
  // 65,535 pieces fit the request; 65,536 would be cut.
  EXPECT_EQ(swapCandidates(read(), info.props(), 65535).size(), 1u);
  EXPECT_TRUE(swapCandidates(read(), info.props(), 65536).empty());
  // The value is a 64-bit product: 70,000 × 65,535 stays whole.
  EXPECT_EQ(offerValue(read(), {kGoodsMaterial, 502, 65535}), int64_t{70000} * 65535);
}

TEST(FriendRules, RandomGoodsFollowTheirTypeIds) {
  struct Case {
    uint32_t id;
    Goods good;
  } cases[] = {
      {301, {3, 301, 3}},   {312, {3, 312, 3}},   {309, {3, 309, 20}},  {311, {3, 311, 20}},
      {410, {3, 410, 20}},  {20023, {7, 20023, 1}}, {20066, {7, 20066, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const Goods g = randomGood(c.id);
    EXPECT_EQ(g.type, c.good.type);
    EXPECT_EQ(g.planId, c.good.planId);
    EXPECT_EQ(g.count, c.good.count);
  }
  EXPECT_EQ(gainLine("#FFFFFF", "a&amp;b", 3), "<font color=\"#FFFFFF\">a&amp;b</font> x3 \n");
}

}  // namespace
}  // namespace model::rules
