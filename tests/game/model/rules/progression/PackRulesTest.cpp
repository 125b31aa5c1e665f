/*
 * Checks the path from a player's level to the rewards shown: matching rows name the packs, the
 * packs give their lines, and the lines are filtered for display or tested against the power cap.
 * The tables are built in memory and read through a ReadModel, and one set of lines feeds the
 * later checks.
 */
#include <gtest/gtest.h>

#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/PackRules.h"
#include "game/model/rules/progression/TableRules.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model {
namespace {

using O = rt::Object;

using model::test::rows;
std::shared_ptr<O> line(int gift, int type, int value, int id = 0) {
  return O::create({{"gift_id", gift}, {"award_type", type}, {"award_id", id}, {"award_value", value}});
}
std::vector<int32_t> types(const std::vector<LiBaoModel>& lines) {
  std::vector<int32_t> out;
  for (const auto& l : lines) out.push_back(l.award_type());
  return out;
}

TEST(PackRulesTest, MatchedPacksAndTheirLines) {
  auto tree = O::create();
  tree->set("jianglipipei", rt::Value(rows({O::create({{"level", 30}, {"award", 4}, {"gift_id", 2}}),
                                            O::create({{"level", 30}, {"award", 5}, {"gift_id", 1}}),
                                            O::create({{"level", 30}, {"award", 4}, {"gift_id", 0}})})));
  tree->set("libao", rt::Value(rows({line(1, 4, 100), line(2, 15, 6), line(1, 12, 7), line(2, 3, 1, 900),
                                     line(2, 1, 1, 2001), line(2, 25, 50), line(2, 2, 1, 3001)})));
  ReadModel read(tree);
  // The rows name packs 2, 1 and 0. Pack 0 is dropped and the others come back in ascending order,
  // whatever the order of the rows or of the awards asked for.
  auto packs = progression::rewardPacks(read.jianglipipei(), 30, {5, 4}, true);
  ASSERT_EQ(packs, (std::vector<int32_t>{1, 2}));
  // Lines are grouped by pack and keep table order inside each: 4 and 12 from pack 1, then the
  // five of pack 2.
  auto lines = progression::packLines(read.libao(), packs);
  EXPECT_EQ(types(lines), (std::vector<int32_t>{4, 12, 15, 3, 1, 25, 2}));
  EXPECT_TRUE(progression::packLines(read.libao(), {77}).empty());

  // The task view leaves out type 3, and the flag narrows it further to types 4 and 2.
  EXPECT_EQ(types(progression::taskRewardLines(lines, false)), (std::vector<int32_t>{4, 12, 15, 1, 25, 2}));
  EXPECT_EQ(types(progression::taskRewardLines(lines, true)), (std::vector<int32_t>{4, 2}));

  struct Case { int64_t power; bool blocked; };
  // The type 15 line brings 6 power: 234 + 6 = 240 is still allowed, 235 + 6 = 241 is blocked.
  for (auto c : {Case{234, false}, Case{235, true}, Case{0, false}})
    EXPECT_EQ(progression::sectClaimBlockedByPower(lines, c.power), c.blocked) << c.power;
  EXPECT_FALSE(progression::sectClaimBlockedByPower(progression::packLines(read.libao(), {1}), 500));  // no power line
}

}  // namespace
}  // namespace model
