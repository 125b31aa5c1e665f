/*
 * Drives the six-tab bottom bar of a main stage: where its tabs lie, which one is marked for a
 * module, and what a tap asks for. Presses go straight into the bar in its own coordinates, and a
 * listener on the switch bridge records the module names asked for. Client variables and friend
 * answers come from the fixture's recorder, so a case sets up the rows and asset items it depends
 * on before it taps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/model/system/GuideAnchors.h"
#include "game/view/ViewKeys.h"
#include "game/view/mainstage/MenuEnd.h"
#include "tests/game/view/StageFixture.h"

namespace view::testing {
namespace {

class MenuEndTest : public StageFixture {
 protected:
  // This listener hears the switch bridge beside the stage, so a request is recorded even when the
  // stage cannot load the module it names.
  MenuEndTest() {
    frame::g::event().addEventBridge(rt::Value(probe), "场景.切换模块", rt::makeFunction([this](rt::Args a) {
      switches.push_back(a.empty() ? "" : a[0].toString());
    })).release();
  }
  MenuEnd& bar() { return *endBar; }
  // The states from the left: 0 idle, 1 pressed, 2 selected.
  std::vector<int> states() {
    std::vector<int> out;
    for (int i = 0; i < MenuEnd::kTabs; ++i) out.push_back(bar().tab(i).state());
    return out;
  }
  // A tap at the centre of tab `i`.
  void tap(int i) {
    bar().press(105 * i + 50, 40);
    bar().release(105 * i + 50, 40);
  }
  // A module of the asset list that marks `tab`.
  static void moduleItem(const std::string& name, std::string tab) {
    item(name, "test.CountingScreen", true);
    frame::g::loader().asset().asset().getAssetItem(name)->attributes["tab"] = std::move(tab);
  }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> switches;
};

TEST_F(MenuEndTest, TabsStandEvery105PixelsAndTheFirstIsSelected) {
  for (int i = 0; i < MenuEnd::kTabs; ++i) {
    EXPECT_EQ(bar().tab(i).x(), 105 * i);
    EXPECT_EQ(bar().tab(i).y(), -5);
  }
  EXPECT_EQ(states(), (std::vector<int>{2, 0, 0, 0, 0, 0}));
}

TEST_F(MenuEndTest, TabUnderThePointer) {
  // A tab owns its left edge and leaves the right one to its neighbour: 524 / 105 is 4.99, so tab
  // 4, while 525 gives exactly 5. The six tabs end at 630, and heights from -5 to 139 still count.
  struct Case {
    double x, y;
    std::optional<int> tab;
  } cases[] = {{0, -5, 0},      {104.9, 139, 0}, {105, 0, 1},     {524, 50, 4},          {525, 50, 5},
               {629, 50, 5},    {630, 50, {}},   {-1, 50, {}},    {50, -5.5, {}},        {50, 139.5, {}}};
  for (const auto& c : cases) EXPECT_EQ(MenuEnd::tabAt(c.x, c.y), c.tab) << c.x << ", " << c.y;
}

TEST_F(MenuEndTest, TheModuleMarksTheTabItsAssetItemNames) {
  // The attribute has to be the whole number of an existing tab: 6 is one past the last, and "two"
  // and "1.5" select nothing.
  struct Case {
    const char* item;
    const char* attribute;  // null: no tab attribute
    std::optional<int> tab;
  } cases[] = {{"view_index", "0", 0},       {"view_saleRoleCard", "0", 0}, {"view_CopyModule", "1", 1},
               {"view_friendPanel", "3", 3}, {"view_buyRmbPanel", "4", 4},  {"view_setPanel", "5", 5},
               {"view_gm", nullptr, {}},     {"view_far", "6", {}},         {"view_odd", "two", {}},
               {"view_half", "1.5", {}}};
  for (const auto& c : cases)
    if (c.attribute) moduleItem(c.item, c.attribute);
  item("view_gm", "test.CountingScreen", true);
  // The order of the cases matters: view_gm follows the module that marked tab 5, so its empty
  // result shows that a module without a tab clears the former mark.
  for (const auto& c : cases) {
    bar().mark(c.item);
    EXPECT_EQ(bar().selected(), c.tab) << c.item;
  }
  bar().mark("view_unlisted");
  EXPECT_EQ(bar().selected(), std::nullopt);
}

TEST_F(MenuEndTest, ATapSwitchesToTheTabsModule) {
  moduleItem("view_myShopPanel", "4");
  tap(4);
  EXPECT_EQ(switches, (std::vector<std::string>{"view_myShopPanel"}));
  EXPECT_EQ(states(), (std::vector<int>{0, 0, 0, 0, 2, 0}));
  tap(4);  // the selected tab again: the module shown is asked for again
  EXPECT_EQ(switches.size(), 2u);
}

TEST_F(MenuEndTest, AGatedTabToastsItsLevelAndGivesTheMarkBack) {
  auto user = rt::Object::create();
  user->set("level", 5);
  info->set("user", rt::Value(user));
  // The key counts tabs from one, so endBtOpen2 gates tab 1; level 5 is below its 20, and that 20
  // fills the toast's text.
  recorder->clientVars = [](std::string_view key) -> std::optional<std::string> {
    if (key == "endBtOpen2") return "20";
    return std::nullopt;
  };
  tap(1);
  EXPECT_TRUE(switches.empty());
  ASSERT_EQ(recorder->toasts, (std::vector<std::string>{std::string(keys::kTextTabLocked)}));
  ASSERT_EQ(recorder->toastFills.front().size(), 1u);
  EXPECT_EQ(recorder->toastFills.front()[0].toInt32(), 20);
  EXPECT_EQ(states(), (std::vector<int>{2, 0, 0, 0, 0, 0}));
}

// The daily panel reads "endBtOpen3" as 18 without its row; the arena tab then has no gate.
TEST_F(MenuEndTest, WithoutItsRowATabHasNoGate) {
  auto user = rt::Object::create();
  user->set("level", 1);
  info->set("user", rt::Value(user));
  moduleItem("view_pvp_panel", "2");
  tap(2);
  EXPECT_EQ(switches, (std::vector<std::string>{"view_pvp_panel"}));
  EXPECT_TRUE(recorder->toasts.empty());
}

// The module shown stays while the list is asked for; a list that does not come switches nothing.
TEST_F(MenuEndTest, TheFriendsTabSwitchesOnlyOnceTheFriendListIsFresh) {
  expectErrorLine("框架 Error");  // the friend screen is not in this asset list: the switch reports it
  moduleItem("view_index", "0");
  switchTo("view_index");
  settle();
  switches.clear();
  recorder->friendsFresh = std::nullopt;  // the refresh answers when the test says
  tap(3);
  EXPECT_EQ(recorder->friendRefreshes, 1);
  EXPECT_TRUE(switches.empty());
  stepFrames(2);
  EXPECT_EQ(main->centreLayer()->x(), 0);
  recorder->answerFriends(false);
  EXPECT_TRUE(switches.empty());
  EXPECT_EQ(states(), (std::vector<int>{2, 0, 0, 0, 0, 0}));  // the mark goes back
  settle();
  EXPECT_EQ(main->module(), screen("view_index"));
  EXPECT_EQ(main->centreLayer()->x(), 0);
  EXPECT_EQ(main->centreLayer()->alpha(), 1);

  // The failed refresh leaves nothing behind: the second tap asks again, hence two refreshes in
  // all, and only its success sends the switch.
  tap(3);
  recorder->answerFriends(true);
  EXPECT_EQ(switches, (std::vector<std::string>{"view_friendPanel"}));
  EXPECT_EQ(recorder->friendRefreshes, 2);
  settle();
  EXPECT_EQ(main->centreLayer()->alpha(), 1);
}

TEST_F(MenuEndTest, SlidingOffAPressedTabCancelsIt) {
  bar().press(105 * 4 + 50, 40);
  EXPECT_EQ(bar().tab(4).state(), 1);
  // The release lands on tab 3 but the press began on tab 4, so neither is tapped.
  bar().move(105 * 3 + 50, 40);
  EXPECT_EQ(bar().tab(4).state(), 0);
  bar().release(105 * 3 + 50, 40);
  EXPECT_TRUE(switches.empty());
  EXPECT_EQ(states(), (std::vector<int>{2, 0, 0, 0, 0, 0}));

  bar().press(50, 40);  // the selected tab stays selected while pressed
  bar().move(105 + 50, 40);
  bar().release(105 + 50, 40);
  EXPECT_TRUE(switches.empty());
  EXPECT_EQ(states(), (std::vector<int>{2, 0, 0, 0, 0, 0}));

  bar().press(105 * 2 + 50, 40);
  // Leaving the bar drops the press, so a release over the same tab afterwards is no tap.
  bar().leave();
  bar().release(105 * 2 + 50, 40);
  EXPECT_TRUE(switches.empty());
}

TEST_F(MenuEndTest, TheFirstSwitchRegistersTheTabAnchors) {
  EXPECT_FALSE(model::GuideAnchors::the().find("1_1"));
  // Marking registers the anchors even for a module that has no asset item here, so registration
  // does not depend on a tab being found.
  bar().mark("view_gm");
  auto campaign = model::GuideAnchors::the().find("8_1");
  ASSERT_TRUE(campaign);
  // The anchor holds its tab weakly, so it has to be locked to compare and does not keep the tab
  // alive.
  EXPECT_EQ(campaign->disp.lock().get(), &bar().tab(1));
  EXPECT_EQ(campaign->width, 106);
  EXPECT_EQ(campaign->arrx, 122);
  EXPECT_EQ(campaign->guanyiny, 450);
  auto arena = model::GuideAnchors::the().find("12_1");
  ASSERT_TRUE(arena);
  EXPECT_EQ(arena->arrdir, 2);
  EXPECT_EQ(model::GuideAnchors::the().find("20_1")->disp.lock().get(), &bar().tab(0));
}

TEST_F(MenuEndTest, TheTutorialStartsOnce) {
  std::vector<std::string> flow;
  // Both listeners write into one list, so the check covers the order too: the step is set before
  // the guide is shown, and the second start adds nothing.
  frame::g::event().addEventBridge(rt::Value(probe), "场景.设置引导流程", rt::makeFunction([&](rt::Args a) {
    flow.push_back(a[0].toString());
  })).release();
  frame::g::event().addEventBridge(rt::Value(probe), "场景.显示新手引导",
                                   rt::makeFunction([&](rt::Args) { flow.push_back("show"); })).release();
  frame::g::event().runEventBridge("场景.新手引导开始");
  frame::g::event().runEventBridge("场景.新手引导开始");
  EXPECT_EQ(flow, (std::vector<std::string>{"1_1", "show"}));
}

}  // namespace
}  // namespace view::testing
