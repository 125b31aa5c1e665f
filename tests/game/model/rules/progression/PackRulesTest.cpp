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
  auto packs = progression::rewardPacks(read.jianglipipei(), 30, {5, 4}, true);
  ASSERT_EQ(packs, (std::vector<int32_t>{1, 2}));
  auto lines = progression::packLines(read.libao(), packs);
  EXPECT_EQ(types(lines), (std::vector<int32_t>{4, 12, 15, 3, 1, 25, 2}));
  EXPECT_TRUE(progression::packLines(read.libao(), {77}).empty());

  EXPECT_EQ(types(progression::taskRewardLines(lines, false)), (std::vector<int32_t>{4, 12, 15, 1, 25, 2}));
  EXPECT_EQ(types(progression::taskRewardLines(lines, true)), (std::vector<int32_t>{4, 2}));

  struct Case { int64_t power; bool blocked; };
  for (auto c : {Case{234, false}, Case{235, true}, Case{0, false}})
    EXPECT_EQ(progression::sectClaimBlockedByPower(lines, c.power), c.blocked) << c.power;
  EXPECT_FALSE(progression::sectClaimBlockedByPower(progression::packLines(read.libao(), {1}), 500));  // no power line

  auto exam = progression::examReward(lines, 12);
  EXPECT_EQ(exam.silver, 1200);
  EXPECT_EQ(exam.honour, 84);

  using K = progression::GiftLineKind;
  struct KindCase { int type; K kind; };
  for (auto c : {KindCase{1, K::Named}, KindCase{2, K::Named}, KindCase{8, K::Named}, KindCase{4, K::Amount},
                 KindCase{17, K::Amount}, KindCase{9, K::Hidden}, KindCase{13, K::Hidden}, KindCase{24, K::Hidden},
                 KindCase{25, K::Hidden}, KindCase{99, K::Hidden}})
    EXPECT_EQ(progression::giftLineKind(c.type), c.kind) << c.type;
}

TEST(PackRulesTest, DrawsSharesNoticesAndGroups) {
  auto tree = O::create();
  tree->set("lotteryTypeData", rt::Value(rows({O::create({{"bigtype", 1}}), O::create({{"bigtype", 2}}),
                                               O::create({{"bigtype", 4}})})));
  tree->set("fenxiangneirong", rt::Value(rows({O::create({{"task_id", 999}, {"share", 1}}),
                                               O::create({{"task_id", 998}})})));
  tree->set("tongzhitishi", rt::Value(rows({O::create({{"notice_id", 1}, {"lv", 1}}),
                                            O::create({{"notice_id", 2}, {"lv", 20}}),
                                            O::create({{"notice_id", 3}})})));
  tree->set("wushentanzuming", rt::Value(rows({O::create({{"group_id", 3}, {"group_name", std::string("GRP3")}})})));
  ReadModel read(tree);
  auto draws = read.lotteryTypeData().getAll();
  EXPECT_EQ(progression::drawReportCode(draws[0]), std::optional<int32_t>(51));
  EXPECT_EQ(progression::drawReportCode(draws[1]), std::optional<int32_t>(52));
  EXPECT_FALSE(progression::drawReportCode(draws[2]));

  auto entries = progression::shareEntries(read.fenxiangneirong(), false);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].taskId, 998);
  EXPECT_STREQ(entries[0].button, "GVPBT0003");
  EXPECT_STREQ(progression::shareEntries(read.fenxiangneirong(), true)[0].button, "GVPBT0004");
  struct Case { bool answered; int32_t state; bool pending; };
  for (auto c : {Case{true, 1, true}, Case{true, 2, true}, Case{true, 3, false}, Case{true, 0, false},
                 Case{false, 1, false}})
    EXPECT_EQ(progression::sharePending(read.fenxiangneirong(), c.answered, c.state), c.pending);
  ReadModel empty(O::create());
  EXPECT_FALSE(progression::sharePending(empty.fenxiangneirong(), true, 1));
  EXPECT_TRUE(progression::shareEntries(empty.fenxiangneirong(), false).empty());
  EXPECT_EQ(progression::afterShare(false), progression::AfterShare::SendCompletion);
  EXPECT_EQ(progression::afterShare(true), progression::AfterShare::Toast);

  EXPECT_EQ(progression::dueNotices(read.tongzhitishi(), 19).size(), 2u);  // lv 1 and the row without lv
  EXPECT_EQ(progression::dueNotices(read.tongzhitishi(), 20).size(), 3u);

  EXPECT_EQ(progression::groupNameByText(read.wushentanzuming(), "3"), "GRP3");
  for (const char* bad : {"", "4", "3x", " 3", "-"})
    EXPECT_EQ(progression::groupNameByText(read.wushentanzuming(), bad), "") << bad;
  EXPECT_EQ(progression::tableRank(1), 0);
}

}  // namespace
}  // namespace model
