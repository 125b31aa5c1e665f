// Month card, sect tasks, the sale tab and task rows.

#include "game/model/rules/DailyRecords.h"

#include "game/model/rules/progression/TaskChain.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

class DailyRecordsTest : public testing::PlayerFixture {};

TEST_F(DailyRecordsTest, MonthCardCountsDownAndExpires) {
  const double day = kDaySeconds, t0 = 1'000'000;
  auto card = info.monthCard();
  setMonthCardDays(card, 5, t0);
  monthCardDailyReset(card, t0 + day);
  EXPECT_EQ(card.monthCardDays(), 4);
  setMonthCardDays(card, 1, t0);
  monthCardDailyReset(card, t0 + day / 2);
  EXPECT_EQ(card.monthCardDays(), 1);
  EXPECT_TRUE(monthCardRunning(card, t0 + day - 1));
  EXPECT_FALSE(monthCardRunning(card, t0 + day));
  EXPECT_EQ(card.monthCardDays(), 0);
  setMonthCardDays(card, 0, t0);
  EXPECT_FALSE(monthCardRunning(card, t0));
}

TEST_F(DailyRecordsTest, SectAllowanceIsTheClientVariable) {
  struct Case {
    std::optional<std::string> var;
    uint32_t allowance;
  } cases[] = {{std::nullopt, 20}, {"25", 25}, {"-3", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowance);
    rows.clear("clientVarsConfig");
    if (c.var) rows.var("sectCount", *c.var);
    EXPECT_EQ(progression::sectAllowance(read().clientVarsConfig()), c.allowance);
  }
}

TEST_F(DailyRecordsTest, SaleTabOutsideTheThreeIsTheFirst) {
  auto vars = info.sessionVars();
  vars.setSaleCardSelectType(7);
  EXPECT_EQ(saleTab(vars), 1u);
  EXPECT_EQ(vars.SaleCardSelectType(), 1u);
  vars.setSaleCardSelectType(3);
  EXPECT_EQ(saleTab(vars), 3u);
}

TEST_F(DailyRecordsTest, TaskStates) {
  auto tasks = info.allTaskList();
  for (uint32_t id : {10u, 11u, 10u}) {
    TasksModel row;
    row.setId(id);
    tasks.addItem(row);
  }
  EXPECT_TRUE(setTaskState(tasks, 10, 2, 1));
  EXPECT_TRUE(setTaskState(tasks, 11, 2, 0));
  EXPECT_FALSE(setTaskState(tasks, 11, 9, 0));
  EXPECT_FALSE(setTaskState(tasks, 12, 1, 0));
  EXPECT_EQ(tasks.getAll()[2].model(), 0u);  // only the first row of an id moves
}

}  // namespace
}  // namespace model::rules
