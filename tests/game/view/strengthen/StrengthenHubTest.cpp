// The strengthening hub: its two lists in order, headed by the card last strengthened, the taps on a row,
// the rebuild on the card-change bridges, and its PNG.

#include <gtest/gtest.h>

#include "game/model/rules/LineUp.h"
#include "game/view/strengthen/SimpleEquipCard.h"
#include "game/view/strengthen/SimpleRoleCard.h"
#include "game/view/strengthen/StrengthenPanel.h"
#include "tests/support/ListCells.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::strengthen::testing {
namespace {

class StrengthenHubTest : public StrengthenFixture {
 protected:
  StrengthenHubTest() {
    cardType(1, {{"Cquality", 4}});
    cardType(2, {{"Cquality", 6}});
    cardType(3, {{"Cquality", 13}});
    cardType(4, {{"Cquality", -4}});
    ownCard(10, 1, 5);
    ownCard(11, 2, 5);
    ownCard(12, 3, 5);
    ownCard(13, 4, 5);
    ownCard(14, 1, 9);
    ownCard(15, 99, 5);  // no type row
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 1, 13);
    model::rules::setSlotCard(team, 9, 10);  // a reserve in slot 9 is sorted with the others
    equipType(20, {{"quality", 3}, {"Lvcap", 10}, {"Type", 0}, {"Att", 5}});
    equipType(21, {{"quality", 5}, {"Lvcap", 10}, {"Type", 1}, {"Hp", 5}});
    ownItem(30, 20, 2);
    ownItem(31, 21, 3);
    ownItem(32, 20, 10);  // at its cap
    ownItem(33, 20, 1);
    view::services().info().props().getItem("serverId", rt::Value(33.0))->setOwnerId(13);
    view::services().info().roleCard().getItem("serverId", rt::Value(13.0))->setEquipIDList(array({33}));
    tablesReady();
  }
  std::shared_ptr<StrengthenPanel> open() {
    switchTo("view_strengthenPanel");
    settle();
    return std::dynamic_pointer_cast<StrengthenPanel>(frame::g::loader().asset().asset().getAssetClassObj("view_strengthenPanel").nativeRef<rt::DisplayObject>());
  }
  static std::vector<uint32_t> listed(const StrengthenPanel& hub) { return hub.listed(); }
};

TEST_F(StrengthenHubTest, ListsInOrderHeadedByTheLastStrengthened) {
  auto hub = open();
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->tab(), 1);
  // The line-up (slots 1 to 9) first, then quality high to low with -4 last; quality 13 and rowless cards out.
  EXPECT_EQ(listed(*hub), (std::vector<uint32_t>{13, 10, 11, 14}));

  temp().setLastStrengthenRoleCardId(12);  // quality 13 heads the list all the same
  frame::g::event().runEventBridge("数据.人物卡牌信息变化");
  EXPECT_EQ(listed(*hub), (std::vector<uint32_t>{12, 13, 10, 11, 14}));
  temp().setLastStrengthenRoleCardId(77);  // gone: reset
  frame::g::event().runEventBridge("数据.人物卡牌信息变化");
  EXPECT_EQ(temp().LastStrengthenRoleCardId(), 0u);

  tapOn(*named(*hub, "GVSTI0002"));  // the equipment tab
  // Worn by the line-up first; the capped piece never shows.
  EXPECT_EQ(listed(*hub), (std::vector<uint32_t>{33, 31, 30}));
  temp().setLastStrengthenEquipCardId(30);
  frame::g::event().runEventBridge("数据.装备卡牌信息变化");
  EXPECT_EQ(listed(*hub), (std::vector<uint32_t>{30, 33, 31}));
  temp().setLastStrengthenEquipCardId(32);
  frame::g::event().runEventBridge("数据.装备卡牌信息变化");
  EXPECT_EQ(temp().LastStrengthenEquipCardId(), 0u);
}

TEST_F(StrengthenHubTest, APortraitTapShowsTheCardAndAnyOtherOpensItsWindow) {
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  auto hub = open();
  // A tap at a point of the list's content, through the stage.
  auto tap = [&](double x, double y) {
    const auto pane = named<ui::ScrollPaneContent>(*hub, "list");
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, y));
  };
  struct Case {
    double x;
    const char* item;
  };
  for (const auto& c : {Case{20, "displaySelfHeroCard"}, Case{120, "displaySelfHeroCard"}, Case{121, "view_roleCardStrengthenPanel"}}) {
    SCOPED_TRACE(c.x);
    opened.clear();
    tap(c.x, 40);
    advanceWithFrames(50);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), c.item);
    close(main->modleWindow(c.item));
    advanceWithFrames(50);
  }
  EXPECT_EQ(temp().StrengthenRoleCardId(), 13u);
  EXPECT_EQ(temp().DisplayBigHeroServerId(), 13u);
}

TEST_F(StrengthenHubTest, Snapshot) {
  useTexts({{"GVSBA0004", "Power %s"}});
  art["art/barbg_3.png"] = {610, 115, 0xFF806040};
  art["art/bar_2_bg1.png"] = {435, 30, 0xFF304050};
  art["art/card_leader.png"] = {40, 40, 0xFFE02020};
  stage->setColor(0x101010);
  auto hub = open();
  auto& r = snap("strengthen_hub.png");
  const auto origin = named<ui::ScrollPaneContent>(*hub, "list")->localToGlobal({0, 0});
  const int top = static_cast<int>(origin.y), left = static_cast<int>(origin.x);
  EXPECT_EQ(r.pixel(left + 5, top + 5 + 20), 0xFF806040u);          // the first row's background
  EXPECT_EQ(r.pixel(left + 20 + 50, top + 8 + 30), 0xFF22AA22u);     // its card's head
  EXPECT_EQ(r.pixel(left + 6 + 20, top + 4 + 20), 0xFFE02020u);      // the captain's mark over it
  EXPECT_EQ(r.pixel(left + 300, top + 72 + 15), 0xFF304050u);        // the lower bar
  EXPECT_EQ(r.pixel(left + 5, top + 115 + 20), 0xFF806040u);        // the second row
  EXPECT_NE(r.pixel(left + 6 + 20, top + 115 + 4 + 20), 0xFFE02020u);  // no captain mark there
}

}  // namespace
}  // namespace view::strengthen::testing
