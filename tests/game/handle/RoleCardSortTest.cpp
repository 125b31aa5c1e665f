// The seven multi-key card orders on one card list, the two in-place orders and the card-team ids.

#include "game/handle/RoleCardSort.h"

#include "tests/game/handle/CardFixture.h"

namespace handle {
namespace {

class RoleCardSortTest : public testing::CardTest {
 protected:
  RoleCardSortTest() {
    cardType(101, 5, 3);
    cardType(102, 3, 0);
    cardType(103, 5, 4);
    cardType(104, 14, 0);
    // Slots 1, 2, 6 and 9.
    slot(1, 1);
    slot(2, 2);
    slot(6, 3);
    slot(9, 8);
  }
  static rt::Value card(uint32_t id, uint32_t plan, uint32_t level, uint32_t attack, bool protect = false) {
    return rt::Value(rt::Object::create(
        {{"serverId", id}, {"planId", plan}, {"level", level}, {"attack", attack}, {"protect", protect}}));
  }
  static std::vector<uint32_t> order(const std::vector<rt::Value>& cards) {
    std::vector<uint32_t> out;
    for (const auto& c : cards) out.push_back(c.asObject()->get("serverId").toUint32());
    return out;
  }
  static std::vector<uint32_t> order(const std::vector<model::InfoRoleCardModel>& cards) {
    std::vector<uint32_t> out;
    for (const auto& c : cards) out.push_back(c.serverId());
    return out;
  }
  static model::InfoRoleCardModel model(uint32_t id, uint32_t plan, uint32_t level) {
    model::InfoRoleCardModel c;
    c.setServerId(id);
    c.setPlanId(plan);
    c.setLevel(level);
    c.setAttack(10);
    return c;
  }
};

TEST_F(RoleCardSortTest, SevenOrders) {
  // 4 and 9 are equal in every key; 7 has no type row; 3 (quality 14) is in the card team, 4 and 9 not.
  const std::vector<rt::Value> cards = {card(1, 101, 10, 10), card(2, 102, 20, 10), card(3, 104, 1, 10),
                                        card(4, 104, 1, 10),  card(5, 101, 10, 100), card(6, 101, 10, 50, true),
                                        card(7, 999, 30, 10), card(8, 103, 5, 10),  card(9, 104, 1, 10)};
  using Sort = std::vector<rt::Value> (*)(const std::vector<rt::Value>&);
  struct Case {
    const char* name;
    Sort sort;
    std::vector<uint32_t> want;
  } cases[] = {
      {"sortQualityObj", RoleCardSort::sortQualityObj, {1, 2, 3, 8, 4, 9, 5, 6, 7}},
      {"sortQualityTeamObj", RoleCardSort::sortQualityTeamObj, {1, 2, 3, 8, 5, 6, 7}},
      {"sortQualityObjReverse", RoleCardSort::sortQualityObjReverse, {7, 6, 5, 4, 9, 8, 3, 2, 1}},
      {"sortQualitySale", RoleCardSort::sortQualitySale, {7, 5, 4, 9, 6, 8, 3, 2, 1}},
      {"sortQualityObjReverseNoTeam", RoleCardSort::sortQualityObjReverseNoTeam, {7, 2, 1, 6, 5, 8, 3, 4, 9}},
      {"sortQualityObjNoTeam", RoleCardSort::sortQualityObjNoTeam, {3, 4, 9, 8, 5, 6, 1, 2, 7}},
      {"sortLvObj", RoleCardSort::sortLvObj, {7, 2, 5, 6, 1, 8, 3, 4, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(order(c.sort(cards)), c.want);
    EXPECT_TRUE(c.sort({}).empty());
  }
  EXPECT_EQ(order(cards), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "the input is not changed";
  EXPECT_EQ(RoleCardSort::getTeamArr(), (std::vector<uint32_t>{1, 2, 3, 8}));
}

TEST_F(RoleCardSortTest, InPlaceOrders) {
  std::vector<model::InfoRoleCardModel> typed = {model(2, 102, 20), model(1, 101, 10), model(8, 103, 5)};
  RoleCardSort::sortQuality(typed);
  EXPECT_EQ(order(typed), (std::vector<uint32_t>{8, 1, 2}));
  std::vector<model::InfoRoleCardModel> untyped = {model(2, 102, 20), model(7, 999, 30), model(1, 101, 10),
                                                   model(8, 103, 5)};
  RoleCardSort::sortQuality(untyped);
  EXPECT_EQ(order(untyped), (std::vector<uint32_t>{2, 7, 8, 1})) << "no card passes one without a type row";

  std::vector<model::InfoRoleCardModel> list = {model(9, 102, 1), model(8, 103, 1), model(7, 102, 1),
                                                model(3, 104, 1), model(2, 102, 1), model(1, 101, 1)};
  RoleCardSort::sortTeam(list);
  EXPECT_EQ(order(list), (std::vector<uint32_t>{1, 2, 3, 8, 9, 7}));
}

}  // namespace
}  // namespace handle
