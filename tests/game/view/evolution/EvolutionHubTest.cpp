// The evolution hub: its three lists (ready first, the statuses with the recipe's level, what is left out
// and logged), the taps on a row, the rebuild on the card-change bridges, and its PNG.

#include <gtest/gtest.h>


#include "frame/log/Log.h"
#include "game/model/info_arena.h"
#include "game/model/rules/LineUp.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/EvolutionPanel.h"
#include "game/view/evolution/EvolveRoleCard.h"
#include "tests/support/ListCells.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::evolution::testing {
namespace {

using view::testing::named;

class EvolutionHubTest : public view::strengthen::testing::StrengthenFixture {
 protected:
  EvolutionHubTest() {
    cardType(1, {{"Cquality", 4}, {"Cjinhua", 1}, {"Cjie1234", 2}});
    cardType(2, {{"Cquality", 5}, {"Cjinhua", 1}, {"Cjie1234", 11}});
    cardType(3, {{"Cquality", 14}, {"Cjinhua", 1}});
    cardType(4, {{"Cquality", 3}, {"Cjinhua", 0}});
    cardType(5, {{"Cquality", 2}, {"Cjinhua", 1}});  // no recipe
    recipe(1, 30, {{"material1_type", 1}, {"material1_ID", 4}});
    recipe(2, 10, {{"material1_type", 3}, {"material1_ID", 300}, {"material1_num", 2}});
    recipe(3, 1, {});
    ownCard(10, 1, 30);  // ready: a card of type 4 outside the line-up
    ownCard(11, 1, 29);  // level short
    ownCard(12, 2, 20);  // materials lacking
    ownCard(13, 3, 50);  // quality 14: never listed
    ownCard(14, 4, 1);   // no evolution: never listed
    ownCard(15, 5, 1);   // no recipe: logged
    ownCard(16, 1, 40);  // in the line-up, ready
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 2, 16);
    equipType(20, {{"quality", 3}, {"Type", 0}, {"Att", 5}});
    equipType(21, {{"quality", 14}, {"Type", 0}});
    equipType(22, {{"quality", 4}, {"Type", 1}});
    rows.upsert("cardEquipEvolution", "equip_ID", rt::Value(20),
                {{"equip_lv", 50}, {"material1_type", 3}, {"material1_ID", 300}, {"material1_num", 1}});
    ownItem(30, 20, 1);  // below equip_lv and still ready
    ownItem(31, 21, 1);
    ownItem(32, 22, 1);  // no recipe: logged
    ownItem(70, 300, 1, 3);
    tablesReady();
    expectErrorLine("[通知:策划]没有找到卡牌5的进化数据");
    expectErrorLine("[通知:策划]没有找到装备22的进化数据");
    // The inheritance window and the pop-ups are other features' items.
    expectErrorLine("[事件桥:弹出窗口]获取失败");
  }
  void recipe(uint32_t card, uint32_t lv, std::initializer_list<rt::Object::Entry> columns) {
    auto r = rows.upsert("cardRoleEvolution", "card_ID", rt::Value(card), columns);
    r->set("card_lv", lv);
  }
  std::shared_ptr<EvolutionPanel> open() {
    switchTo("view_evolutionPanel");
    settle();
    return std::dynamic_pointer_cast<EvolutionPanel>(
        frame::g::loader().asset().asset().getAssetClassObj("view_evolutionPanel").nativeRef<rt::DisplayObject>());
  }
  struct Listed {
    uint32_t id = 0, status = 0, lv = 0;
    bool operator==(const Listed&) const = default;
  };
  static std::vector<Listed> listed(const EvolutionPanel& hub) {
    std::vector<Listed> out;
    for (const auto& row : hub.listed()) out.push_back({row.serverId, row.status, row.lv});
    return out;
  }
  std::vector<std::string> errorLines() {
    std::vector<std::string> out;
    for (const auto& e : frame::g::log().entries())
      if (e->type == std::string_view(frame::LogType::_ErrorLog)) out.push_back(e->info);
    return out;
  }
};

TEST_F(EvolutionHubTest, ReadyFirstWithStatusesAndTheLeftOut) {
  auto hub = open();
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->tab(), 1);
  // Ready in the line-up-first order (16 in slot 2 first), then the others: 11 short of level 30, 12 lacking.
  EXPECT_EQ(listed(*hub), (std::vector<Listed>{{16, 0, 30}, {10, 0, 30}, {12, 1, 10}, {11, 2, 30}}));
  const auto errors = errorLines();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& l) { return l.find("[通知:策划]没有找到卡牌5的进化数据") != std::string::npos; }));

  // The equipment tab: the level is not compared; quality 14 silent, no recipe logged.
  tapOn(*named(*hub, "GVETI0002"));  // the equipment tab
  settle();
  EXPECT_EQ(hub->tab(), 2);
  EXPECT_EQ(listed(*hub), (std::vector<Listed>{{30, 0, 50}}));
  const auto more = errorLines();
  EXPECT_TRUE(std::any_of(more.begin(), more.end(), [](const std::string& l) { return l.find("[通知:策划]没有找到装备22的进化数据") != std::string::npos; }));

  // The inheritance tab: quality 4 or more, rank at most 10, the line-up too.
  tapOn(*named(*hub, keys::kTextTabInherit));
  settle();
  EXPECT_EQ(hub->tab(), 3);
  EXPECT_EQ(listed(*hub), (std::vector<Listed>{{16}, {10}, {11}}));

  // A notice rebuilds the tab shown; the material gone, the card lacks.
  view::services().info().roleCard().delItem("serverId", rt::Value(14.0));
  tapOn(*named(*hub, "GVETI0001"));  // the role tab
  settle();
  frame::g::event().runEventBridge("数据.人物卡牌信息变化");
  EXPECT_EQ(listed(*hub), (std::vector<Listed>{{16, 1, 30}, {12, 1, 10}, {10, 1, 30}, {11, 2, 30}}));
}

TEST_F(EvolutionHubTest, TapsEmptyTheChoiceAndOpenThePopUpOrTheWindow) {
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  auto hub = open();
  auto tap = [&](double x, double y) {
    temp().setEvolveRoleMaterialList(array({1, 2}));
    opened.clear();
    const auto pane = view::testing::named<ui::ScrollPaneContent>(*hub, "list");
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, y));
    advanceWithFrames(50);
    EXPECT_TRUE(ids(temp().EvolveRoleMaterialList()).empty());
    for (const auto& name : opened)
      if (auto w = main->modleWindow(name)) close(w);
    advanceWithFrames(50);
  };
  tap(60, 40);
  EXPECT_EQ(opened, std::vector<std::string>{"displaySelfHeroCard"});
  EXPECT_EQ(temp().DisplayBigHeroServerId(), 16u);
  tap(300, 115 + 40);
  EXPECT_EQ(opened, std::vector<std::string>{"view_roleCardEvolutionPanel"});
  EXPECT_EQ(temp().EvolveRoleCardId(), 10u);

  tapOn(*named(*hub, keys::kTextTabInherit));
  settle();
  tap(300, 40);
  EXPECT_EQ(opened, std::vector<std::string>{"view_chuanchengPanel"});
  const auto c = view::services().info().chuancheng();
  EXPECT_EQ(c.main_server_id(), 16);
  EXPECT_EQ(c.state(), 1);
  EXPECT_TRUE(c.shentong());
}

TEST_F(EvolutionHubTest, FiveHundredCardsAndItemsAllList) {
  for (uint32_t i = 0; i < 500; ++i) {
    ownCard(1000 + i, 1 + i % 2, 30);
    ownItem(5000 + i, 20, 1);
  }
  auto hub = open();
  const auto rows = EvolutionPanel::roleRows(view::services().info(), this->rows.read());
  EXPECT_EQ(rows.size(), 504u);
}

TEST_F(EvolutionHubTest, Snapshot) {
  useTexts({{"GVSBA0004", "Power %s"}, {"GVEBA0001", "Ready"}});
  art["art/barbg_3.png"] = {610, 115, 0xFF806040};
  art["art/bar_2_bg1.png"] = {435, 30, 0xFF304050};
  art["art/card_member.png"] = {40, 40, 0xFFE02020};
  stage->setColor(0x101010);
  auto hub = open();
  auto& r = snap("evolution_hub.png");
  const auto origin = view::testing::named<ui::ScrollPaneContent>(*hub, "list")->localToGlobal({0, 0});
  const int top = static_cast<int>(origin.y), left = static_cast<int>(origin.x);
  EXPECT_EQ(r.pixel(left + 5, top + 5 + 20), 0xFF806040u);           // the first row's background
  EXPECT_EQ(r.pixel(left + 20 + 50, top + 8 + 30), 0xFF22AA22u);      // its card's head
  EXPECT_EQ(r.pixel(left + 6 + 20, top + 4 + 20), 0xFFE02020u);       // the member's mark over it
  EXPECT_EQ(r.pixel(left + 300, top + 72 + 15), 0xFF304050u);         // the lower bar
  EXPECT_NE(r.pixel(left + 6 + 20, top + 115 + 4 + 20), 0xFFE02020u);  // no mark on the second row
}

}  // namespace
}  // namespace view::evolution::testing
