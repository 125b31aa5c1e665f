/*
 * Checks guild rights, post changes, ticket prices and building lists, then quest conditions by
 * role and code. Each test fills an object tree with named tables and reads it through a
 * ReadModel, whose typed tables go to the progression rules. The quest test also changes a
 * PlayerFacts between checks, so the order of its steps matters. It sets the process's time zone
 * for the time window and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/model/read/ReadModel.h"
#include "game/model/rules/GoodsKinds.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/rules/progression/QuestRules.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model {
namespace {

using model::test::rows;
using O = rt::Object;

// The open rows of a quest, as the quest engine gathers them, and whether every row holds.
std::vector<QuestConditionModel> openRows(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  // Collects copies in table order, so the result stays valid apart from the table.
  std::vector<QuestConditionModel> out;
  for (auto& c : table.getList("task_id", taskId))
    if (progression::openRow(c)) out.push_back(c);
  return out;
}
// An empty list holds, so a quest without open rows counts as open. Each row is tested against the
// same facts on its own; amounts asked by several rows are not added up here.
bool allHold(const std::vector<QuestConditionModel>& rows, progression::ConditionRole role,
             const progression::PlayerFacts& p, double nowMs) {
  for (const auto& c : rows)
    if (!progression::conditionHolds(progression::valuesOf(c), role, p, nowMs)) return false;
  return true;
}

TEST(GuildRulesTest, RightsPostsPricesAndBuildings) {
  auto tree = O::create();
  tree->set("bangpaizhiwei", rt::Value(rows({O::create({{"id", 7}, {"shengji", 1}, {"mrenwu", 2}}),
                                             O::create({{"id", 5}, {"shengji", 2}, {"mrenwu", 0}})})));
  tree->set("bangpaidengji", rt::Value(rows({O::create({{"lv", 2}, {"renwu_max", 5}}),
                                             O::create({{"lv", 3}, {"renwu_max", 4}, {"tangzhu", 1}}),
                                             O::create({{"lv", 4}, {"renwu_max", 5}, {"mairenwu_max", 3}}),
                                             O::create({{"lv", 5}, {"renwu_max", 0}})})));
  tree->set("bangpaizhanjiage", rt::Value(rows({O::create({{"num", 1}, {"price", 20}}), O::create({{"num", 2}, {"price", -20}}),
                                                O::create({{"num", 3}, {"price", -2147483648.0}})})));
  tree->set("bangpaijianzhu", rt::Value(rows({O::create({{"id", 1}, {"display", 1}}), O::create({{"id", 2}, {"display", 0}}),
                                              O::create({{"id", 3}, {"display", 1}})})));
  ReadModel read(tree);
  using R = progression::PostRight;
  // The post id may come as a number or as text, and both find the row of post 7. Post 5 has a
  // nonzero cell, 2, and still gets neither right. A post without a row, 9, has no right.
  EXPECT_TRUE(progression::postHasRight(read.bangpaizhiwei(), rt::Value(7), R::Upgrade));
  EXPECT_TRUE(progression::postHasRight(read.bangpaizhiwei(), rt::Value(std::string("7")), R::BuyTasks));
  EXPECT_FALSE(progression::postHasRight(read.bangpaizhiwei(), rt::Value(5), R::Upgrade));
  EXPECT_FALSE(progression::postHasRight(read.bangpaizhiwei(), rt::Value(5), R::BuyTasks));
  EXPECT_FALSE(progression::postHasRight(read.bangpaizhiwei(), rt::Value(9), R::Announcement));

  using P = progression::PostChange;
  // The first number picks the row with lv 3. Post 7 can hand on its own post, while 6 cannot give
  // 7 away. Giving a member the post they already hold is Same, whether 7 or 4 asks.
  EXPECT_EQ(progression::postChange(read.bangpaidengji(), 3, 7, 2, 7, 0), P::Abdicate);
  EXPECT_EQ(progression::postChange(read.bangpaidengji(), 3, 6, 2, 7, 0), P::NotAllowed);
  EXPECT_EQ(progression::postChange(read.bangpaidengji(), 3, 7, 4, 4, 0), P::Same);
  // The last argument is how many already hold the post. The lv 3 row allows one in tangzhu, so 0
  // held gives Send and 1 held gives Full on the next line.
  EXPECT_EQ(progression::postChange(read.bangpaidengji(), 3, 7, 2, 4, 0), P::Send);
  EXPECT_EQ(progression::postChange(read.bangpaidengji(), 3, 7, 2, 4, 1), P::Full);
  EXPECT_EQ(progression::postChange(read.bangpaidengji(), 3, 7, 2, 3, 0), P::Full);  // quota 0
  EXPECT_EQ(progression::postChange(read.bangpaidengji(), 3, 4, 4, 4, 0), P::Same);

  EXPECT_EQ(progression::warTicketPrice(read.bangpaizhanjiage(), 1), std::optional<int32_t>(20));
  EXPECT_EQ(progression::warTicketPrice(read.bangpaizhanjiage(), 2), std::optional<int32_t>(20));
  // The sign of a price is dropped, but 2147483648 does not fit in an int32_t, so the result stops
  // at 2147483647. A number without a row gives no price at all, which differs from a price of 0.
  EXPECT_EQ(progression::warTicketPrice(read.bangpaizhanjiage(), 3), std::optional<int32_t>(2147483647));
  EXPECT_FALSE(progression::warTicketPrice(read.bangpaizhanjiage(), 4));
  auto listed = progression::listedBuildings(read.bangpaijianzhu());
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].id(), 3);
}

TEST(QuestRulesTest, ConditionsByRoleAndCode) {
  auto tree = O::create();
  tree->set("questCondition", rt::Value(rows({
      O::create({{"task_id", 1}, {"action_type", 1}, {"sign", 0}, {"condition_type", 71}, {"condition_value_min", 10}, {"condition_value_max", 20}}),
      O::create({{"task_id", 1}, {"action_type", 2}, {"condition_type", 10}, {"condition_value_min", 30}}),
      O::create({{"task_id", 1}, {"action_type", 2}, {"condition_type", 10}, {"condition_value_min", 20}}),
      O::create({{"task_id", 1}, {"action_type", 2}, {"sign", 2}, {"condition_type", 4}, {"condition_value_min", 5}}),
      O::create({{"task_id", 2}, {"action_type", 1}, {"sign", 0}, {"condition_type", 31}, {"condition_value_min", 2023010110}, {"condition_value_max", 3}}),
  })));
  ReadModel read(tree);
  EXPECT_EQ(openRows(read.questCondition(), 1).size(), 1u);
  // The row with sign 2 is kept apart: it shows up among the sect task's conditions and not among
  // these two. The paid price adds both completion rows, 30 + 20 = 50.
  EXPECT_EQ(progression::completionConditions(read.questCondition(), 1).size(), 2u);
  EXPECT_EQ(progression::sectTaskConditions(read.questCondition(), 1).size(), 1u);
  EXPECT_EQ(progression::paidQuestPrice(read.questCondition(), 1), 50);

  progression::PlayerFacts p;
  // Level 15 lies within the open row's 10 to 20. The 25 held covers the row asking 20 but not the
  // one asking 30, so completion fails.
  p.level = 15;
  p.held[model::rules::GoodsType::YUANBAO] = 25;
  using Role = progression::ConditionRole;
  EXPECT_TRUE(allHold(openRows(read.questCondition(), 1), Role::Open, p, 0));
  EXPECT_FALSE(allHold(progression::completionConditions(read.questCondition(), 1), Role::Completion, p, 0));
  // Silver is an open-only code of quests; a sect task's gold check takes it.
  p.held[model::rules::GoodsType::YINLIANG] = 100;
  const auto gold = progression::sectTaskConditions(read.questCondition(), 1)[0];
  EXPECT_FALSE(progression::conditionHolds(progression::valuesOf(gold), Role::Completion, p, 0));
  EXPECT_TRUE(progression::sectConditionHolds(gold, p));
  p.held[model::rules::GoodsType::YINLIANG] = 4;
  EXPECT_FALSE(progression::sectConditionHolds(gold, p));

  // The text is copied before setenv runs, because the pointer from getenv may no longer be valid
  // after it.
  const char* savedTz = std::getenv("TZ");
  std::string saved = savedTz ? savedTz : "";
  // The window's start is written as a local hour, so the zone is fixed to make the expected times
  // the same on every machine. Keep to EXPECT until the zone is restored: a failing ASSERT would
  // return early and leave UTC set for later tests.
  setenv("TZ", "UTC", 1);
  tzset();
  const double start = 1672567200000.0;  // 2023-01-01 10:00 UTC, in milliseconds
  // The row's minimum reads as year, month, day and hour, and its maximum, 3, as a length in
  // hours. The start itself is outside the window and the end is inside: one millisecond after
  // 10:00 holds, 13:00 exactly holds, and one millisecond later does not.
  auto window = openRows(read.questCondition(), 2);
  EXPECT_FALSE(allHold(window, Role::Open, p, start));
  EXPECT_TRUE(allHold(window, Role::Open, p, start + 1));
  EXPECT_TRUE(allHold(window, Role::Open, p, start + 3 * 3'600'000.0));
  EXPECT_FALSE(allHold(window, Role::Open, p, start + 3 * 3'600'000.0 + 1));
  // A variable that was not set is removed again, since an empty TZ is not the same as none. The
  // second tzset makes the restored zone take effect.
  if (savedTz) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace model
