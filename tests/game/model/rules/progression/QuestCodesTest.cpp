/*
 * Runs the quest rules on small tables built in memory: which quest a condition code belongs to,
 * whether a condition holds for a player, what text and progress a quest shows, and where its
 * button leads. Rows go into an rt::Object tree that a ReadModel wraps, and the rules take the
 * tables from that model. Player state is passed in separately through PlayerFacts. Several checks
 * rest on the order of rows and on columns that are absent rather than zero.
 */
#include <gtest/gtest.h>

#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/QuestRules.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model {
namespace {

using O = rt::Object;
using Role = progression::ConditionRole;

using model::test::rows;

// Writes all six columns, with sign stored as 0. A test about a missing column therefore has to
// build its row by hand.
std::shared_ptr<O> cond(int task, int action, int code, int min = 0, int max = 0) {
  return O::create({{"task_id", task}, {"action_type", action}, {"sign", 0}, {"condition_type", code},
                    {"condition_value_min", min}, {"condition_value_max", max}});
}

// The open rows of a quest, as the quest engine gathers them.
std::vector<QuestConditionModel> openRows(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  // Keeps table order and repeats nothing, so the size of the result is the number of open rows.
  std::vector<QuestConditionModel> out;
  for (auto& c : table.getList("task_id", taskId))
    if (progression::openRow(c)) out.push_back(c);
  return out;
}

TEST(QuestCodesTest, MonthCardQuestAndStageReports) {
  auto tree = O::create();
  tree->set("questCondition", rt::Value(rows({cond(8, 2, 56, 1203), cond(8, 2, 19, 0, 4), cond(30, 2, 74),
                                              cond(31, 2, 74)})));
  ReadModel read(tree);
  const auto& t = read.questCondition();
  EXPECT_EQ(progression::monthCardQuest(t), std::optional<int32_t>(30));  // the second 74 row is never read

  // Quest 8 has 1203 in its first row and 0 in its second; the first row alone is compared, so
  // 1203 counts and 1204 does not.
  EXPECT_TRUE(progression::stageReportCounts(t, 8, 1203));
  EXPECT_FALSE(progression::stageReportCounts(t, 8, 1204));
  EXPECT_TRUE(progression::stageReportCounts(t, 30, 0));  // the first row's min, whatever its code
  // A quest without condition rows counts no report.
  EXPECT_FALSE(progression::stageReportCounts(t, 99, 1203));
  EXPECT_FALSE(progression::monthCardQuest(ReadModel(O::create()).questCondition()));
}

TEST(QuestCodesTest, AnExchangeRowIsMetByItsHandInAndAnOrdinaryOneByTheFirstCard) {
  progression::PlayerFacts p;
  // Both facts answer 10 where the conditions ask for 3, so the ordinary rows hold for code 1 and
  // for code 7 whatever the hand-in says.
  p.firstCardLevel = [](int32_t) -> int64_t { return 10; };
  p.firstStackCount = [](int32_t) -> int64_t { return 10; };
  std::vector<int32_t> asked;
  bool held = false;
  // Records the code of each row it is asked about and returns the current value of held, captured
  // by reference, so the test can change the answer between two calls.
  p.handInHeld = [&](const progression::ConditionValues& row) {
    asked.push_back(row.type);
    return held;
  };
  const double now = 0;
  for (int32_t code : {1, 7}) {
    SCOPED_TRACE(code);
    const progression::ConditionValues ordinary{.taskId = 5, .type = code, .min = 2001, .max = 3};
    progression::ConditionValues exchange = ordinary;
    exchange.exchange = true;
    // Both are reset for each code; otherwise the second round would start with the calls and the
    // answer of the first.
    asked.clear();
    held = false;
    EXPECT_TRUE(progression::conditionHolds(ordinary, Role::Completion, p, now));
    EXPECT_FALSE(progression::conditionHolds(exchange, Role::Completion, p, now));
    held = true;
    EXPECT_TRUE(progression::conditionHolds(exchange, Role::Completion, p, now));
    // Three checks ran but two calls arrived, both from the exchange row: the ordinary row doesn't
    // consult the hand-in.
    EXPECT_EQ(asked, (std::vector<int32_t>{code, code}));
    // Without the fact nothing is held.
    EXPECT_FALSE(progression::conditionHolds(exchange, Role::Completion, progression::PlayerFacts{}, now));
  }
}

TEST(QuestCodesTest, ConditionTextFromLastCompletionRow) {
  auto tree = O::create();
  auto a = rt::Array::create();
  int task = 0;
  // Quest ids follow the position of the code, so quest 1 has code 61, quest 5 has 71 and quest 11
  // has 45. All of them share a goal of 10.
  for (int code : {61, 62, 63, 64, 71, 73, 3, 7, 72, 4, 45}) a->push(rt::Value(cond(++task, 2, code, 10, 20)));
  a->push(rt::Value(cond(20, 2, 71, 10)));
  a->push(rt::Value(cond(20, 2, 62, 0)));  // the last row decides; a zero goal reads as full
  tree->set("questCondition", rt::Value(a));
  ReadModel read(tree);
  progression::PlayerFacts p;
  // Against the goal of 10, 5 login days give 0.5, a streak of 30 is capped at 1.0 and level 4
  // gives 0.4.
  p.loginDays = 5;
  p.loginStreak = 30;
  p.level = 4;
  using K = progression::TextKind;
  // An empty ring means that no progress is drawn, which is not the same as progress 0.
  struct Case { int task; K kind; std::optional<double> ring; };
  for (auto c : {Case{1, K::Own, {}}, Case{2, K::Own, 0.5}, Case{3, K::Own, 1.0}, Case{4, K::Own, {}},
                 Case{5, K::Own, 0.4}, Case{6, K::Own, {}}, Case{7, K::None, {}}, Case{8, K::None, {}},
                 Case{9, K::None, {}}, Case{10, K::General, {}}, Case{11, K::General, {}}, Case{20, K::Own, 1.0},
                 Case{77, K::None, {}}}) {
    auto t = progression::conditionText(read.questCondition(), c.task, 0, p);
    EXPECT_EQ(t.kind, c.kind) << c.task;
    EXPECT_EQ(t.progress, c.ring) << c.task;
  }
  // A nonzero language id takes precedence: quest 1 showed its own text with 0 and now returns the
  // id to look up.
  auto own = progression::conditionText(read.questCondition(), 1, 7788, p);
  EXPECT_EQ(own.kind, K::Language);
  EXPECT_EQ(own.languageId, 7788);
}

TEST(QuestCodesTest, TaskListClaimAllAndOpenRowsNeedAStoredSign) {
  auto tree = O::create();
  tree->set("questInfo", rt::Value(rows({O::create({{"task_id", 1}}), O::create({{"task_id", 2}, {"play_id", 3}}),
                                         O::create({{"task_id", 3}, {"play_id", 1}}),
                                         O::create({{"task_id", 4}, {"loop_type", 1}})})));
  // The list follows these rows, not the quest table, and quest 1 enters once for each of its two
  // open rows.
  tree->set("questCondition", rt::Value(rows({
      cond(1, 1, 71, 1, 99), cond(2, 1, 71), cond(3, 1, 71), cond(9, 1, 71), cond(1, 1, 62, 1),
      O::create({{"task_id", 4}, {"action_type", 1}, {"condition_type", 71}}),  // no sign column
      O::create({{"task_id", 4}, {"sign", 0}, {"condition_type", 71}}),          // no action_type column
      cond(4, 2, 10, 30),
  })));
  ReadModel read(tree);
  // Quest 3 is of an unlisted kind, 9 has no quest row; quest 1 has two open rows.
  EXPECT_EQ(progression::taskListEntries(read.questInfo(), read.questCondition()), (std::vector<int32_t>{1, 2, 1, 4}));
  // None of quest 4's three rows is open: one lacks sign, one lacks action_type and the third has
  // action type 2. The quest still has its place in the task list.
  EXPECT_TRUE(openRows(read.questCondition(), 4).empty());
  EXPECT_EQ(openRows(read.questCondition(), 1).size(), 2u);

  // The result of getItem is dereferenced unchecked, so this may be called just for ids that have
  // a row in questInfo.
  auto info = [&](int id) { return *read.questInfo().getItem("task_id", rt::Value(id)); };
  EXPECT_TRUE(progression::inClaimAll(info(1), read.questCondition()));
  EXPECT_FALSE(progression::inClaimAll(info(2), read.questCondition()));  // exchange
  EXPECT_FALSE(progression::inClaimAll(info(4), read.questCondition()));  // paid
  // Quest 4 is daily through its loop_type of 1; quest 1 has no such column and is not.
  EXPECT_TRUE(progression::dailyQuest(info(4)));
  EXPECT_FALSE(progression::dailyQuest(info(1)));

}

TEST(QuestCodesTest, TabsDestinationsAndIcons) {
  auto tree = O::create();
  tree->set("questInfo", rt::Value(rows({O::create({{"task_id", 1}}), O::create({{"task_id", 2}, {"skip", 1000}})})));
  ReadModel read(tree);
  auto first = *read.questInfo().getItem("task_id", rt::Value(1));
  // A quest without a skip value belongs to tab 0, and the value 1000 puts the other quest in tab
  // 1.
  EXPECT_EQ(progression::questTab(first), 0);
  EXPECT_TRUE(first.getObject()->has("skip"));  // the missing column was stored as 0
  EXPECT_EQ(progression::questTab(*read.questInfo().getItem("task_id", rt::Value(2))), 1);

  struct Case { int32_t skip; const char* module; const char* flow; int32_t campaign; };
  for (auto c : {Case{0, "", "", 0}, Case{1000, "", "", 0}, Case{1009, "view_index", "", 0},
                 Case{10, "view_index", "14_0", 0}, Case{30, "view_index", "12_0", 0},
                 Case{1022, "view_CopyModule", "", 3}, Case{20, "view_CopyModule", "", 1},
                 Case{26, "view_CopyModule", "7_0", 0}, Case{40, "view_friendPanel", "", 0},
                 Case{50, "view_buyRmbPanel", "", 0}, Case{52, "view_getRewardPanel", "", 0}, Case{18, "", "", 0}}) {
    auto d = progression::questDestination(c.skip);
    // The thousands carry the tab and the rest is the destination, so 1022 leads where code 22
    // does and 1000 leads nowhere. A code without a destination, such as 18, leaves the module
    // empty but still reports its code.
    EXPECT_EQ(d.code, c.skip % 1000);
    EXPECT_EQ(d.module, c.module) << c.skip;
    EXPECT_EQ(d.tutorialFlow, c.flow) << c.skip;
    EXPECT_EQ(d.campaignType, c.campaign) << c.skip;
  }
  // Negative icon ids stand for fixed pictures. An id without one, like -6, gives no picture
  // rather than a default.
  EXPECT_EQ(progression::questIconPicture(-3), std::optional<std::string>("art/icon_m_bg_yb.png"));
  EXPECT_FALSE(progression::questIconPicture(-6));
  EXPECT_FALSE(progression::questIconPicture(0));
  EXPECT_FALSE(progression::iconOpensCard(0));
  // A positive id such as 2001 is a card that can be opened, while 0 means there is nothing to
  // open.
  EXPECT_TRUE(progression::iconOpensCard(2001));
}

}  // namespace
}  // namespace model
