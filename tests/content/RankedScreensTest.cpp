// The ranked activities on the running program against the development server: the arena's line-up
// comparison of a top player, and an imperial exam sat from the lobby to its award and back.

#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>

#include "frame/event/EventManage.h"
#include "game/model/info_arena.h"
#include "game/view/imperial/ImperialExamPanel.h"
#include "game/view/imperial/ImperialPanel.h"
#include "game/view/imperial/ImperialSelectBar.h"
#include "game/view/imperial/ImperialSelectPanel.h"
#include "game/view/imperial/StartExamBar.h"
#include "game/view/pvp/PVPRoleComponents.h"
#include "game/view/pvp/PvpPanel.h"
#include "game/view/pvp/WuShenTan.h"
#include "game/view/pvp/ZhenRongCompare.h"
#include "game/view/pvp/ZhenRongComponent.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/Alert.h"

namespace {

using namespace program_testing;

// The ladder, found by the name the screen gives it.
std::shared_ptr<view::pvp::WuShenTan> arenaOf(const view::pvp::PvpPanel& panel) {
  return view::testing::named<view::pvp::WuShenTan>(panel, "arena");
}
using RankedScreensTest = ProgramTest;


// The comparison is proved by cells in both columns and by request "110" standing in the log
// exactly once.
TEST_F(RankedScreensTest, ATopPlayerOfTheArenaIsComparedWithTheOwnLineUp) {
  homeStanding();
  // The sample player is below the arena tab's level; the daily panel's go-to row opens it the same way.
  frame::g::event().runEventBridge("场景.切换模块", std::string("view_pvp_panel"), false);
  std::shared_ptr<view::pvp::PvpPanel> panel;
  // An open panel is not enough, since its ladder may still be empty; the rows are needed for the
  // search for a top player below.
  runUntil([&] { return (panel = onStage<view::pvp::PvpPanel>()) && !view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList").empty(); }, kRoadFrames);
  // The message is built only on failure. It prints 1 or 0 for whether the panel came, then the
  // requests sent so far, which shows how far the program got.
  ASSERT_TRUE(panel && !view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList").empty()) << "the ladder " << (panel != nullptr) << " " << [this] {
    std::string out;
    for (const auto& r : requests()) out += r + " ";
    return out;
  }();
  settled(*panel);
  // The rank reward waits: its notice stands over the screen; the player puts it away.
  runUntil([&] { return static_cast<bool>(onStage<ui::Alert>()); }, 60);
  // Each pass takes one notice off its parent and asks the stage again, so several notices go one
  // after another. The wait before it is not asserted, so a run without a notice goes on as well.
  while (auto notice = onStage<ui::Alert>())
    if (notice->parent()) notice->parent()->removeChild(notice);
  frames(10);
  std::shared_ptr<view::pvp::PVPRoleComponents> top;
  // The rows are read only after the notices are gone, and the first top player is kept.
  for (const auto& r : view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList"))
    if (r->type() == view::pvp::PVPRoleComponents::TOP_PLAYER && !top) top = r;
  ASSERT_TRUE(top) << "a top player";
  tapAt(*top, 300, 40);
  std::shared_ptr<view::pvp::ZhenRongCompare> compare;
  // The comparison can stand before the other player's army is in it, so the wait goes on until
  // that column has cells.
  runUntil([&] {
    compare = onStage<view::pvp::ZhenRongCompare>();
    return compare && !view::testing::cells<view::pvp::ZhenRongComponent>(*compare, "otherColumn").empty();
  }, kRoadFrames);
  // Only the panel itself is required here. If it came but the army did not, the test goes on and
  // the check of "otherColumn" fails instead.
  ASSERT_TRUE(compare) << "the comparison " << [this] {
    std::string out;
    for (const auto& r : requests()) out += r + " ";
    return out;
  }();
  EXPECT_FALSE(view::testing::cells<view::pvp::ZhenRongComponent>(*compare, "ownColumn").empty());
  EXPECT_FALSE(view::testing::cells<view::pvp::ZhenRongComponent>(*compare, "otherColumn").empty());
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "110"), 1) << "the army is fetched once";
  EXPECT_EQ(errors(), "");
}

TEST_F(RankedScreensTest, AnExamIsSatFromTheLobbyToItsAwardAndBack) {
  homeStanding();
  frame::g::event().runEventBridge("场景.切换模块", std::string("view_imperialPanel"), false);
  std::shared_ptr<view::imperial::ImperialPanel> lobby;
  runUntil([&] { return (lobby = onStage<view::imperial::ImperialPanel>()) && !lobby->rankingRows().empty(); }, kRoadFrames);
  ASSERT_TRUE(lobby && !lobby->rankingRows().empty()) << "the lobby with the ranking";
  settled(*lobby);
  auto start = view::testing::named(*lobby, "startExam");
  ASSERT_TRUE(start) << "the start row";
  tapAt(*start, 300, 40);
  std::shared_ptr<view::imperial::ImperialSelectPanel> kinds;
  // The wait asks for exactly three kinds, so a list still being filled does not end it.
  runUntil([&] { return (kinds = onStage<view::imperial::ImperialSelectPanel>()) && view::testing::cells<view::imperial::ImperialSelectBar>(*kinds, "kinds").size() == 3; }, kRoadFrames);
  ASSERT_TRUE(kinds) << "the kind choice";
  settled(*kinds);
  tapAt(*view::testing::cells<view::imperial::ImperialSelectBar>(*kinds, "kinds")[0], 300, 40);
  std::shared_ptr<view::imperial::ImperialExamPanel> quiz;
  using State = view::imperial::ImperialExamPanel::State;
  runUntil([&] { return (quiz = onStage<view::imperial::ImperialExamPanel>()) && quiz->state() == State::Question; }, kRoadFrames);
  ASSERT_TRUE(quiz && quiz->state() == State::Question) << "the first question";
  // The loop below is written for these twelve questions, so another count is reported here first.
  EXPECT_EQ(quiz->questionCount(), 12u);
  for (uint32_t q = 0; q < 12; ++q) {
    // The count alone would not do: after the first commit it is already 1, just what the second
    // round waits for. The Question state tells that the next question is up.
    runUntil([&] { return quiz->state() == State::Question && quiz->answered() == q; }, kRoadFrames);
    ASSERT_EQ(quiz->answered(), q);
    // The button is looked up anew for each question, so the test does not rely on the panel
    // keeping the same one.
    auto commit = view::testing::named(*quiz, "commit");
    ASSERT_TRUE(commit) << "the commit button";
    const auto& button = *commit;
    // The bounds are taken in the button's own space, so the middle is right even when its art
    // does not start at 0: x -40 and width 80 give 0.
    const rt::Rectangle b = button.getBounds(&button);
    tapAt(button, b.x + b.width / 2, b.y + b.height / 2);
    // The count must have risen by the time the tap returns, with no further wait. No answer is
    // picked first, and whether it was right is not checked.
    ASSERT_EQ(quiz->answered(), q + 1) << "question " << q + 1;
  }
  // Settled, the award shown, the progress fetched: back in the lobby with the free try used.
  runUntil([&] { return info().exam().FreeNum() == 1 && onStage<view::imperial::ImperialPanel>(); }, kRoadFrames * 3);
  // FreeNum counts tries used, so one exam makes it 1. The wait had three times the usual frames,
  // as it spans the settling, the award and the way back.
  EXPECT_EQ(info().exam().FreeNum(), 1u);
  auto all = requests();
  // The start and the settle share the id "136", so a commit that sent it too would push the count
  // above two.
  EXPECT_EQ(std::count(all.begin(), all.end(), "136"), 2) << "the start and the settle";
  // A lower bound is enough here, as the lobby may ask for its data again on the return.
  EXPECT_GE(std::count(all.begin(), all.end(), "67"), 2) << "the lobby's data and the progress";
  EXPECT_EQ(errors(), "");
}

}  // namespace
