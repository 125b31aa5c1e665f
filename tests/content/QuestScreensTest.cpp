// The quest screens on the running program, tapped as a player taps them, against the development server:
// a finished quest claimed from the top bar's reward screen, and a sect task answered from the home screen.

#include "tests/content/ProgramFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

#include <algorithm>
#include <memory>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/home/Index.h"
#include "game/view/mainstage/MenuTop.h"
#include "game/view/quest/GetPrizePanel.h"
#include "game/view/quest/PrizeBar.h"
#include "game/view/quest/SectTaskPanel.h"

namespace {

using namespace program_testing;
using QuestScreensTest = ProgramTest;

// The claim is proved on the client's own task list, not on the screen: the id of the tapped row's
// task is kept, and that task must reach state 3.
TEST_F(QuestScreensTest, AFinishedQuestIsClaimedFromTheTopBar) {
  homeStanding();
  auto top = onStage<view::MenuTop>();
  ASSERT_TRUE(top);
  tapAt(*top, 470 + 44, 47 + 44);  // the quest button
  std::shared_ptr<view::quest::GetPrizePanel> panel;
  // The lambda stores the panel on every poll, and the && keeps the rows from being read while
  // there is no panel. The wait is bounded by kRoadFrames, so the same condition is asserted after
  // it.
  runUntil([&] { return (panel = onStage<view::quest::GetPrizePanel>()) && !view::testing::cells<view::quest::PrizeBar>(*panel, "quests").empty(); }, kRoadFrames);
  ASSERT_TRUE(panel && !view::testing::cells<view::quest::PrizeBar>(*panel, "quests").empty()) << "the reward screen's quests";
  settled(*panel);
  // The claim-all stands beside the return button, its round art whole on the stage.
  auto claimAll = view::testing::named<view::components::DisplayButton>(*panel, "claimAll");
  ASSERT_TRUE(claimAll);
  EXPECT_EQ(claimAll->x(), 590);
  EXPECT_EQ(claimAll->y(), 37);
  ASSERT_TRUE(claimAll->background());
  // Measured in the stage's coordinates, art cut off at the top shows as a negative y. With the
  // panel at the stage's origin and unscaled, a button at 37 whose art reached 50 above it would
  // give -13.
  EXPECT_GE(claimAll->background()->getBounds(&shell_->stage()).y, 0);
  std::shared_ptr<view::quest::PrizeBar> finished;
  // The loop runs over every row, but the check on `finished` keeps the first open one.
  for (const auto& r : view::testing::cells<view::quest::PrizeBar>(*panel, "quests"))
    if (r->isOpen() && !finished) finished = r;
  ASSERT_TRUE(finished) << "a finished quest";
  const int32_t id = finished->data()->task_id();
  tapAt(*finished, 300, view::quest::PrizeBar::kHeight / 2);
  // The task is looked up anew on each call. A task gone from the list reads as 99, so it can
  // never pass for a claimed one.
  auto state = [&] {
    auto t = info().allTaskList().getItem("id", rt::Value(id));
    return t ? t->model() : 99u;
  };
  runUntil([&] { return state() == 3; }, kRoadFrames);
  EXPECT_EQ(state(), 3u);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "222"), 1) << "the claim is sent once";
  EXPECT_EQ(errors(), "");
}

TEST_F(QuestScreensTest, ASectTaskIsAnsweredFromTheHomeScreen) {
  start(guildPlayer());  // level 20: the sect tasks are open
  loginRoad();
  untilRequested("61");
  frames(10);
  auto index = onStage<view::home::Index>();
  ASSERT_TRUE(index && index->topButton(3));
  const uint32_t ended = info().sect().sect_task_num(), current = info().sect().cur_task_id();
  // Zero would leave no question to answer, and the later check that the task id changed would
  // mean little.
  ASSERT_NE(current, 0u) << "the sample is on a sect task";
  tapMiddle(*index->topButton(3));
  std::shared_ptr<view::quest::SectTaskPanel> sect;
  // The panel can stand before its question does, so the wait also needs the child named "answer".
  runUntil([&] { return (sect = onStage<view::quest::SectTaskPanel>()) && view::testing::named(*sect, "answer"); }, kRoadFrames);
  ASSERT_TRUE(sect && view::testing::named(*sect, "answer")) << "the sect task's question";
  settled(*sect);
  tapMiddle(*view::testing::named(*sect, "answer"));
  runUntil([&] { return info().sect().sect_task_num() > ended; }, kRoadFrames);
  // The wait ends on any rise, but only a rise of one passes: from 4, a count of 6 ends the wait
  // and fails here.
  EXPECT_EQ(info().sect().sect_task_num(), ended + 1);
  EXPECT_NE(info().sect().cur_task_id(), current);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "108"), 1) << "the answer is sent once";
  EXPECT_EQ(errors(), "");
}

}  // namespace
