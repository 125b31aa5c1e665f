// The task reward screen as a player meets it: opened by the top bar's quest button, its tabs with their
// badges, a finished quest claimed by a tap on its row, a quest in progress with its go picture, and a PNG
// of the list with pixel probes.

#include "game/view/quest/GetPrizePanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "frame/event/EventManage.h"
#include "game/control/Scene.h"
#include "frame/g.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/quest/CircleProgress.h"
#include "game/view/quest/PrizeBar.h"
#include "game/view/quest/PrizeFlow.h"
#include "tests/game/view/quest/QuestFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::quest::testing {
namespace {
using view::testing::named;


constexpr uint32_t kClaimableColour = 0xFF7A4A22, kOpenColour = 0xFF405060, kBadgeColour = 0xFFE02020,
                   kGoColour = 0xFF20C040;

class GetPrizePanelTest : public QuestFixture {
 protected:
  GetPrizePanelTest() {
    stage->setColor(0x000000);
    // Row grounds are stored at half size and drawn doubled.
    art["art/barbg_3.png"] = {305, 55, kClaimableColour};
    art["art/barbg_2.png"] = {305, 55, kOpenColour};
    art["art/num_g.png"] = {30, 30, kBadgeColour};
    art["art/go.png"] = {80, 60, kGoColour};
    useTexts({{"GGQ00001", "Daily"}, {"GGQ00008", "Growth"}, {"GGQ00009", "Exchange"}, {"GGQ00019", "All"},
              {"GGQ00003", "%s"}, {"GGQ00004", "%s"}, {"GGQ00006", "Claim"}, {"GGQ00016", "%s"},
              {"400001", "First"}, {"400009", "Ninth"}, {"410001", "Do it"}});
    quest(1);
    quest(9, 0, 1012);
    quest(2, 3);
    task(1, 2);
    task(9, 1);
    task(2, 1);
  }
  std::shared_ptr<GetPrizePanel> open() {
    auto d = push("view_quest_getPrizePanel");
    settle();
    return std::dynamic_pointer_cast<GetPrizePanel>(d);
  }
  // The task ids of the rows the selected tab shows, top first.
  static std::vector<int32_t> shownIds(const GetPrizePanel& panel) {
    std::vector<int32_t> ids;
    for (const auto& row : view::testing::cells<view::quest::PrizeBar>(panel, "quests")) ids.push_back(row->data()->task_id());
    return ids;
  }
  void tapRow(const PrizeBar& row, double x) {
    const rt::Rectangle box = row.getBounds(stage.get());
    stage->injectMouseDown(box.x + x, box.y + 57);
    loop().runFrame();
    stage->injectMouseUp(box.x + x, box.y + 57);
    loop().runFrame();
  }
};

TEST_F(GetPrizePanelTest, TabsShowTheirQuestsAndBadges) {
  auto panel = open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->currentTab(), 0);
  EXPECT_EQ(shownIds(*panel), std::vector<int32_t>{1});
  EXPECT_TRUE(panel->badge(0));
  EXPECT_FALSE(panel->badge(1));  // the second tab's quest is still in progress
  EXPECT_TRUE(panel->badge(2));   // an open exchange quest counts
  tapOn(*panel->tabButton(1));
  EXPECT_EQ(panel->currentTab(), 1);
  EXPECT_EQ(shownIds(*panel), std::vector<int32_t>{9});
  auto rows = view::testing::cells<view::quest::PrizeBar>(*panel, "quests");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(named(*rows[0], "go"));
  EXPECT_FALSE(named(*rows[0], "claim"));
  EXPECT_EQ(rows[0]->skipNumber(), 1012);
}

TEST_F(GetPrizePanelTest, ATapOnAFinishedQuestClaimsItAndTheListFollows) {
  auto panel = open();
  auto rows = view::testing::cells<view::quest::PrizeBar>(*panel, "quests");
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0]->isOpen());
  ASSERT_TRUE(view::testing::tapRowPart(*stage, *panel, "quests", 0, std::string(kit::kIconPart)));
  loop().runFrame();
  EXPECT_TRUE(sends.empty());  // the icon area never claims
  ASSERT_TRUE(view::testing::tapRowPart(*stage, *panel, "quests", 0, "claim"));
  loop().runFrame();
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentIds(0), std::vector<uint32_t>{1});
  answer(reply());
  EXPECT_EQ(stateOf(1), 3u);
  EXPECT_TRUE(shownIds(*panel).empty());
  EXPECT_FALSE(panel->badge(0));
}

// The second tap of a double tap on 领取 lands on the row that moved up under the finger: it claims nothing.
TEST_F(GetPrizePanelTest, ADoubleTapOnAClaimLeavesTheRowThatMovedUpUnderIt) {
  quest(3);
  task(3, 2);
  auto panel = open();
  ASSERT_EQ(shownIds(*panel), (std::vector<int32_t>{1, 3}));
  auto top = [&] { return view::testing::cells<view::quest::PrizeBar>(*panel, "quests").at(0); };
  tapRow(*top(), 300);
  answer(reply());
  advanceWithFrames(100);
  ASSERT_EQ(shownIds(*panel), (std::vector<int32_t>{3}));
  tapRow(*top(), 300);
  EXPECT_EQ(sends.size(), 1u);
  EXPECT_EQ(stateOf(3), 2u);
  // Tapped again once the player has seen it come: claimed.
  advanceWithFrames(kSecondTapMs);
  tapRow(*top(), 300);
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sentIds(1), std::vector<uint32_t>{3});
}

// A quest in progress answers a tap by where it lands: the go area goes where the quest is done, the icon
// shows the card it names, the rest of the row does nothing.
TEST_F(GetPrizePanelTest, AQuestInProgressGoesByItsGoAreaAndShowsItsCardByItsIcon) {
  quest(10, 0, 1012, 3001);
  task(10, 1);
  expectErrorLine("没有图鉴ID : 3001");  // the card window opened has no card table here
  std::vector<std::string> switches;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.切换模块", rt::makeFunction([&switches](rt::Args a) {
    switches.push_back(a.empty() ? "" : a[0].toString());
    return rt::Value();
  })).release();
  struct Case {
    const char* where;
    double x;
    bool goes;
    uint32_t card;
  } cases[] = {{"on the go area", 530, true, 0}, {"on the icon", 60, false, 3001}, {"between", 300, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    auto panel = open();
    tapOn(*panel->tabButton(1));
    std::shared_ptr<PrizeBar> row;
    for (const auto& r : view::testing::cells<view::quest::PrizeBar>(*panel, "quests"))
      if (r->data()->task_id() == 10) row = r;
    ASSERT_TRUE(row && !row->isOpen());
    switches.clear();
    view::services().settings().asTemp().setDisplayBigHeroCardId(0);
    tapRow(*row, c.x);
    EXPECT_EQ(!switches.empty() && switches.back() == "view_index", c.goes);
    EXPECT_EQ(view::services().settings().asTemp().DisplayBigHeroCardId(), c.card);
    EXPECT_TRUE(sends.empty()) << "a quest in progress is never claimed";
    close(panel);
  }
}

// Whether a claim's rows leave the list on their own or the list is filled anew, the list then shows what it
// shows opened again: the same quests, claimable or not, at the same places.
TEST_F(GetPrizePanelTest, AfterAClaimTheListShowsWhatItWouldShowOpenedAgain) {
  for (int id = 3; id <= 8; ++id) {
    quest(id);
    task(static_cast<uint32_t>(id), 2);
  }
  quest(30);
  task(30, 0);
  quest(31);
  task(31, 0);
  auto setState = [](uint32_t id, uint32_t state) {
    view::services().info().allTaskList().getItem("id", rt::Value(id))->setModel(state);
  };
  struct Case {
    const char* name;
    bool refused;
    std::vector<uint32_t> next;
    std::function<void()> meanwhile = [] {};  // what someone else writes while the screen stands
  } cases[] = {{"claimed", false, {}},
               {"refused", true, {}},
               {"opening another quest", false, {30}},
               {"opening two quests", false, {31, 30}},
               {"a quest of the second tab finished meanwhile", false, {}, [&] { setState(9, 2); }},
               {"the exchange quest claimed meanwhile", false, {}, [&] { setState(2, 3); }}};
  using Shown = std::vector<std::tuple<int32_t, bool, double>>;
  auto shown = [](const GetPrizePanel& p) {
    Shown out;
    for (const auto& r : view::testing::cells<view::quest::PrizeBar>(p, "quests")) out.emplace_back(r->data()->task_id(), r->isOpen(), r->y());
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = open();
    ASSERT_TRUE(panel);
    const auto before = shown(*panel);
    auto rows = view::testing::cells<view::quest::PrizeBar>(*panel, "quests");
    ASSERT_GE(rows.size(), 2u);
    const auto claimed = static_cast<uint32_t>(rows[0]->data()->task_id());
    c.meanwhile();
    tapRow(*rows[0], 300);
    answer(reply(c.refused ? std::vector<uint32_t>{claimed} : std::vector<uint32_t>{}, c.next));
    const auto after = shown(*panel);
    EXPECT_EQ(std::get<0>(after.front()), std::get<0>(before[1]));
    std::vector<bool> badges;
    for (int t = 0; t < 3; ++t) badges.push_back(panel->badge(t) != nullptr);
    close(panel);
    auto again = open();
    EXPECT_EQ(shown(*again), after);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(again->badge(t) != nullptr, badges[static_cast<size_t>(t)]) << t;
    close(again);
  }
}

// Closing the window lets go of its drawn texts, and a claim draws the list again: the claim-all says its word
// at every opening and after a claim.
TEST_F(GetPrizePanelTest, TheClaimAllSaysItsWordAtEveryOpeningAndAfterAClaim) {
  quest(3);
  task(3, 2);
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    auto panel = open();
    ASSERT_TRUE(panel);
    auto claimAll = named<components::DisplayButton>(*panel, "claimAll");
    ASSERT_TRUE(claimAll);
    auto lettered = [&] {
      const auto drawn = claimAll->label() ? claimAll->label()->bitmapData() : nullptr;
      return drawn && drawn->valid() && !drawn->getColorBoundsRect(0xFF000000, 0, false).isEmpty();
    };
    EXPECT_TRUE(lettered());
    auto rows = view::testing::cells<PrizeBar>(*panel, "quests");
    ASSERT_FALSE(rows.empty());
    tapRow(*rows[0], 300);
    answer(reply());
    settle();
    EXPECT_TRUE(lettered()) << "after a claim";
    close(panel);
    settle();  // the window has left the stage
  }
}

// A claim whose reply opens the quest claimed before again changes one row: the rows kept are not filled
// again, and the frame that shows it redraws about that row alone. Once the player's counts change, the rows
// kept show them.
TEST_F(GetPrizePanelTest, AClaimRedrawsTheRowsItChangesAndTheCountsThePlayerReached) {
  for (int id = 3; id <= 6; ++id) {
    quest(id);
    task(static_cast<uint32_t>(id), 2);
  }
  quest(40);
  condition(40, 2, 71, 10);  // the player's level 10
  task(40, 1);
  auto user = view::services().info().user();
  user.setLevel(7);
  auto panel = open();
  ASSERT_TRUE(panel);
  panel->flow()->lists().allCanFinish->add(1);
  auto ringOf = [&](int32_t id) -> double {
    for (const auto& row : view::testing::cells<view::quest::PrizeBar>(*panel, "quests"))
      if (row->data()->task_id() == id) {
        auto ring = std::dynamic_pointer_cast<CircleProgress>(named(*row, "ring"));
        return ring ? ring->progress() : -1;
      }
    return -2;
  };
  EXPECT_DOUBLE_EQ(ringOf(40), 0.7);
  auto claimTop = [&](std::vector<uint32_t> next) {
    auto rows = view::testing::cells<view::quest::PrizeBar>(*panel, "quests");
    ASSERT_FALSE(rows.empty());
    advanceWithFrames(kSecondTapMs + 100);  // each claim its own tap
    tapRow(*rows[0], 300);
    answer(reply({}, std::move(next)));
  };
  renderer.render(*stage);
  claimTop({});  // quest 1 claimed: every row moves up
  renderer.render(*stage);
  EXPECT_EQ(shownIds(*panel), (std::vector<int32_t>{3, 4, 5, 6, 40}));

  const uint64_t parts = renderer.framesDrawnInPart(), pixels = renderer.pixelsDrawnInPart();
  claimTop({1});  // quest 3 claimed, quest 1 opened again finished, on top where 3 stood
  EXPECT_EQ(shownIds(*panel), (std::vector<int32_t>{1, 4, 5, 6, 40}));
  ASSERT_TRUE(renderer.render(*stage));
  EXPECT_EQ(renderer.framesDrawnInPart(), parts + 1);
  EXPECT_LT(renderer.pixelsDrawnInPart() - pixels, static_cast<uint64_t>(PrizeBar::kWidth * PrizeBar::kHeight * 3 / 2));

  user.setLevel(8);
  claimTop({});
  EXPECT_EQ(shownIds(*panel), (std::vector<int32_t>{4, 5, 6, 40}));
  EXPECT_DOUBLE_EQ(ringOf(40), 0.8);
}

// A new session holds no friend list until a screen fetches it: the friends quest fetches it once and then
// counts the friends the player has, not none.
TEST_F(GetPrizePanelTest, TheFriendsQuestCountsTheFriendsAfterTheListIsFetched) {
  useTexts({{"GGQ20064", "friends %s"}});
  quest(41);
  condition(41, 2, 64, 5);
  task(41, 1);
  recorder->friendsFresh = std::nullopt;  // the fetch answers when the test says
  auto panel = open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(recorder->friendRefreshes, 1);
  auto conditionOf41 = [&] {
    for (const auto& row : view::testing::cells<view::quest::PrizeBar>(*panel, "quests"))
      if (row->data()->task_id() == 41) return view::testing::textOf(*row, "condition");
    return std::string("no row");
  };
  EXPECT_EQ(conditionOf41(), "friends 0");
  for (uint32_t id = 1; id <= 3; ++id) addFriend({.id = id});
  view::services().settings().asTemp().setGetFriendListLastTime(view::services().nowMs());
  recorder->answerFriends(true);
  EXPECT_EQ(conditionOf41(), "friends 3");

  // A list fetched already is the screen's to count: the next opening asks for nothing.
  ::scene::closeWindow(panel);
  settle();
  open();
  EXPECT_EQ(recorder->friendRefreshes, 1);
}

TEST_F(GetPrizePanelTest, SnapshotOfTheListWithAFinishedAndAnOpenQuest) {
  quest(5, 0, 12);
  task(5, 1);
  auto panel = open();
  auto rows = view::testing::cells<view::quest::PrizeBar>(*panel, "quests");
  ASSERT_EQ(rows.size(), 2u);
  const rt::Rectangle first = rows[0]->getBounds(stage.get());
  const rt::Rectangle second = rows[1]->getBounds(stage.get());
  const rt::Rectangle badge = panel->badge(0)->getBounds(stage.get());
  auto& r = snap("quest_prize_list.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(rgb(first.x + 300, first.y + 105), kClaimableColour & 0xFFFFFF);  // the finished quest's ground
  EXPECT_EQ(rgb(second.x + 300, second.y + 105), kOpenColour & 0xFFFFFF);    // the open one's
  EXPECT_EQ(rgb(second.x + 530, second.y + 57), kGoColour & 0xFFFFFF);       // its go picture
  EXPECT_EQ(rgb(badge.x + 15, badge.y + 15), kBadgeColour & 0xFFFFFF);        // the first tab's badge
  EXPECT_NE(rgb(second.x + 300, second.y + 180), kOpenColour & 0xFFFFFF);    // the row ends at its height
}

}  // namespace
}  // namespace view::quest::testing
