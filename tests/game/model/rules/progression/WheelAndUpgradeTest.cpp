/*
 * Fills small config tables in an in-memory object tree, wraps the tree in a ReadModel and checks
 * the progression rules against it: bag capacity, wheel availability and the guild upgrade flow.
 * The tests set their rows before the ReadModel is built over the tree, then hand the rules either
 * the model or the tables read from it. In the guild test the result of upgradeView feeds
 * upgradeCheck and afterUpgrade, so a change to the rows at its top shifts the expectations
 * further down.
 */
#include <gtest/gtest.h>

#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/model/rules/progression/WheelRules.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model {
namespace {

using O = rt::Object;

using model::test::rows;

TEST(BagAndVipTest, EquipmentBag) {
  auto tree = O::create();
  tree->set("userExp", rt::Value(rows({O::create({{"lv", 10}, {"equip_max", 40}, {"role_max", 30}})})));
  tree->set("official", rt::Value(rows({O::create({{"official_id", 2}, {"equip_max", 5}})})));
  tree->set("vipLevel", rt::Value(rows({O::create({{"vip_lv", 2}, {"money", 100}}),
                                        O::create({{"vip_lv", 3}, {"money", 500}})})));
  ReadModel read(tree);
  // The capacity is the sum of two separate lookups: 40 from the level 10 row plus 5 from the
  // official_id 2 row. A lookup that finds no row adds 0 and leaves the other part in place.
  EXPECT_EQ(progression::equipBagCount(read, 10, 2), 45);
  EXPECT_EQ(progression::equipBagCount(read, 10, 0), 40);  // no title row
  EXPECT_EQ(progression::equipBagCount(read, 11, 2), 5);   // no level row
}

TEST(WheelRulesTest, OfferedAtALevelWithARowWhenEnabled) {
  auto tree = O::create();
  tree->set("zhuanpanchoujiang", rt::Value(rows({O::create({{"lv", 10}}), O::create({{"lv", 20}})})));
  ReadModel read(tree);
  EXPECT_TRUE(progression::wheelOffered(read.zhuanpanchoujiang(), 20, true));
  EXPECT_FALSE(progression::wheelOffered(read.zhuanpanchoujiang(), 20, false));
  // 15 lies between the rows for 10 and 20, so the level has to match a row exactly; the rows are
  // not lower bounds.
  EXPECT_FALSE(progression::wheelOffered(read.zhuanpanchoujiang(), 15, true));
}

TEST(GuildUpgradeTest, OpenCompareAndCheck) {
  auto tree = O::create();
  tree->set("bangpaidengji", rt::Value(rows({
      O::create({{"lv", 1}, {"lvup_cost", 1000}, {"man_max", 20}, {"tangzhu", 1}, {"renwu_max", 5}, {"judian_max", 1}}),
      O::create({{"lv", 2}, {"lvup_cost", -1}, {"man_max", 20}, {"tangzhu", 2}, {"jinyin", 3}, {"renwu_max", 5},
                 {"judian_max", 2}, {"choujiang", 1}}),
      O::create({{"lv", 3}, {"lvup_cost", -1}}),
  })));
  tree->set("bangpaizhiwei", rt::Value(rows({O::create({{"id", 7}, {"shengji", 1}}), O::create({{"id", 6}, {"shengji", 2}})})));
  ReadModel read(tree);
  using U = progression::UpgradeOpen;
  EXPECT_EQ(progression::upgradeOpen(read.bangpaidengji(), read.bangpaizhiwei(), 1, rt::Value(7)), U::Open);
  // Level 3 is the last row, and that decides the answer although position 7 may upgrade at level
  // 1.
  EXPECT_EQ(progression::upgradeOpen(read.bangpaidengji(), read.bangpaizhiwei(), 3, rt::Value(7)), U::AtMaxLevel);
  EXPECT_EQ(progression::upgradeOpen(read.bangpaidengji(), read.bangpaizhiwei(), 1, rt::Value(6)), U::NoRight);
  // Position 4 has no row at all and is treated like position 6, whose shengji is 2 rather than 1.
  EXPECT_EQ(progression::upgradeOpen(read.bangpaidengji(), read.bangpaizhiwei(), 1, rt::Value(4)), U::NoRight);

  auto v = progression::upgradeView(read.bangpaidengji(), 1);
  EXPECT_EQ(v.nextLevel, 2);
  EXPECT_EQ(v.cost, std::optional<int32_t>(1000));
  // man_max is 20 in both rows, while tangzhu goes from 1 to 2, so only the second pair counts as
  // a change.
  EXPECT_TRUE(v.members.same());
  EXPECT_FALSE(v.hallMasters.same());
  EXPECT_EQ(v.elites.current, 0);  // a column the row lacks
  EXPECT_EQ(v.elites.next, 3);
  EXPECT_EQ(v.strongholds.next, 2);
  EXPECT_TRUE(v.lotteryLine);
  using C = progression::UpgradeCheck;
  EXPECT_EQ(progression::upgradeCheck(v, 999), C::FundsShort);
  // Funds equal to the cost are enough; 999 is one short.
  EXPECT_EQ(progression::upgradeCheck(v, 1000), C::Send);
  auto after = progression::afterUpgrade(v, 1, 1500);
  EXPECT_EQ(after.level, 2);
  EXPECT_EQ(after.funds, 500);

  auto top = progression::upgradeView(read.bangpaidengji(), 2);
  EXPECT_FALSE(top.cost);  // -1: cannot be raised
  EXPECT_FALSE(top.lotteryLine);
  // The level 3 row exists but has no man_max, so the next value reads as 0.
  EXPECT_EQ(top.members.next, 0);
  EXPECT_EQ(progression::upgradeCheck(top, 1'000'000), C::CannotRaise);
  // Without a cost the level stays as it was passed in.
  EXPECT_EQ(progression::afterUpgrade(top, 2, 10).level, 2);
  // A level without a row still yields a view, with no cost and zero counts, instead of a failure.
  auto missing = progression::upgradeView(read.bangpaidengji(), 7);
  EXPECT_FALSE(missing.cost);
  EXPECT_EQ(missing.members.current, 0);
}

}  // namespace
}  // namespace model
