// Month card, sect tasks, sale selections, task rows and the opposing side of a battle.

#include "game/model/rules/DailyRecords.h"

#include "game/model/rules/Opponents.h"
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
  auto sect = info.sect();
  struct Case {
    std::optional<int64_t> var;
    uint32_t allowance;
  } cases[] = {{std::nullopt, 20}, {25, 25}, {3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowance);
    rows.clear("clientVarsConfig");
    if (c.var) rows.var("sectCount", std::to_string(*c.var));
    sectDailyReset(sect);
    for (uint32_t i = 0; i < c.allowance + 2; ++i) handInSectTask(sect, 40 + i, read());
    EXPECT_EQ(sect.sect_task_num(), c.allowance);
    EXPECT_EQ(sectTasksLeft(sect, read()), 0u);
    EXPECT_EQ(sect.cur_task_state(), 0);
  }
  sect.setSect_task_num(1);
  EXPECT_EQ(sectTasksLeft(sect, read()), 2u);
}

TEST_F(DailyRecordsTest, SaleSelections) {
  auto vars = info.sessionVars();
  vars.setSaleCardSelectType(7);
  EXPECT_EQ(saleTab(vars), 1u);
  EXPECT_EQ(vars.SaleCardSelectType(), 1u);
  vars.setSaleCardSelectType(3);
  EXPECT_EQ(saleTab(vars), 3u);

  SessionVarsModel a, b;
  toggleSelection(a.currentSaleRoleCardArr(), 5);
  toggleSelection(a.currentSaleRoleCardArr(), 6);
  toggleSelection(a.currentSaleRoleCardArr(), 5);
  EXPECT_EQ(ids(a.currentSaleRoleCardArr()), std::vector<uint32_t>{6});
  EXPECT_TRUE(b.currentSaleRoleCardArr()->empty());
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
  EXPECT_EQ(finishableTasks(tasks), 2u);
}

TEST_F(DailyRecordsTest, TaskRowsProgressAndHandIn) {
  auto tasks = info.allTaskList();
  createTaskRows(tasks, {{1, 0u}, {2, 1u}, {3, 3u}, {4, std::nullopt}, {5, 0u}, {6, 0u}, {7, 0u}});
  ASSERT_EQ(tasks.getAll().size(), 5u);
  for (const auto& row : tasks.getAll()) EXPECT_EQ(row.model(), 0u);
  auto finishes = [](uint32_t id) { return id == 3 || id == 6; };
  applyTaskProgress(tasks, {{1, 3, 2}, {3, 1, 0}, {5, 1, 0}, {2, 1, 0}, {6, 7, 0}}, finishes);
  auto state = [&tasks](uint32_t id) { return tasks.getItem("id", id)->model(); };
  EXPECT_EQ(state(1), 3u);
  EXPECT_EQ(state(3), 2u);
  EXPECT_EQ(state(5), 1u);
  EXPECT_EQ(state(6), 0u);  // a state past 3 is refused
  EXPECT_FALSE(tasks.getItem("id", 2));

  applyHandIn(tasks, 3, {5}, {1, 6, 7, 99}, finishes);
  EXPECT_EQ(state(3), 3u);
  EXPECT_EQ(state(5), 0u);
  EXPECT_EQ(state(1), 1u);  // done, named again as a next task
  EXPECT_EQ(state(6), 2u);
  EXPECT_EQ(state(7), 1u);

  markMonthCardTask(tasks, 3, true);
  EXPECT_EQ(state(3), 3u);
  markMonthCardTask(tasks, 5, false);
  EXPECT_EQ(state(5), 0u);
  markMonthCardTask(tasks, 5, true);
  EXPECT_EQ(state(5), 2u);
}

TEST_F(DailyRecordsTest, OpposingSide) {
  using game::model::OppositeInfo;
  std::vector<OppositeInfo> side = {{5, 1, 3000, 10000, 0}, {0, 0, 0, 0, 0}, {6, 0, 50, 0, 1},
                                    {7, 1, 10, 0, 0}};
  EXPECT_DOUBLE_EQ(healthFraction(side[0]), 0.3);
  EXPECT_DOUBLE_EQ(healthFraction(side[2]), 1.0);
  EXPECT_DOUBLE_EQ(healthFraction(side[1]), 0.0);
  EXPECT_EQ(occupiedPositions(side), 3u);
  EXPECT_EQ(bossesOfRow(side, false), std::vector<uint32_t>{128});
  EXPECT_EQ(bossesOfRow(side, true), std::vector<uint32_t>{131});
  EXPECT_FALSE(opponentAt(side, 127));
  EXPECT_FALSE(opponentAt(side, 133));
}

}  // namespace
}  // namespace model::rules
