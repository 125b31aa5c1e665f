// The sale window as a player meets it: the orders and states of its lists, hand ticks and quick-selects,
// the valuable confirmation, the requests as bytes with the one-byte limit, a success and a refusal; and
// its PNG.

#include <gtest/gtest.h>

#include "game/model/rules/LineUp.h"
#include "game/net/card.h"
#include "game/view/sale/SaleButtons.h"
#include "game/view/sale/SaleComponents.h"
#include "game/view/sale/SaleIcon.h"
#include "game/view/sale/SaleRoleCard.h"
#include "tests/game/view/bag/BagFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::bag::testing {
namespace {

using sale::SaleRecord;
using sale::SaleRoleCard;
using view::testing::named;

class SaleRoleCardTest : public BagFixture {
 protected:
  SaleRoleCardTest() {
    cardType(1, {{"Cquality", 1}, {"Csell", 5}, {"Cname", 310001}});
    cardType(2, {{"Cquality", 3}, {"Csell", 7}});
    cardType(3, {{"Cquality", 4}, {"Csell", 9}});
    cardType(15490, {{"Cquality", 3}, {"Csell", 1}});
    ownCard(10, 1, 1);   // white, 55
    ownCard(11, 1, 10);  // white, 100
    ownCard(12, 2, 1);   // green
    ownCard(13, 15490, 1);  // green of a skipped type
    ownCard(14, 3, 1);   // blue: valuable
    ownCard(15, 1, 1);   // locked
    ownCard(16, 1, 1);   // team slot 9
    view::services().info().roleCard().getItem("serverId", rt::Value(15.0))->setProtect(true);
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 9, 16);
    equipType(20, {{"quality", 3}, {"sell", 20}});
    ownItem(30, 20, 3);  // 260
    ownItem(31, 20, 1);
    view::services().info().props().getItem("serverId", rt::Value(31.0))->setOwnerId(10);
    view::services().info().roleCard().getItem("serverId", rt::Value(10.0))->setEquipIDList(array({31}));
    rows.add("itemData", {{"Itemid", 40}, {"sell", 12}, {"quality", 1}});
    ownItem(41, 40, 1, 3).setCount(7);  // 84
    view::services().info().user().setGold(1000);
    useTexts({{"GZB00021", "%s"}, {"GZB00022", "%s"}});
    tablesReady();
  }
  // The price and count the strip shows.
  static std::string totalOn(const rt::DisplayObjectContainer& bar) { return view::testing::textOf(bar, "total"); }
  static std::string countOn(const rt::DisplayObjectContainer& bar) { return view::testing::textOf(bar, "count"); }
  std::shared_ptr<SaleRoleCard> open() {
    auto w = std::dynamic_pointer_cast<SaleRoleCard>(push("view_saleRoleCard"));
    advanceWithFrames(20);
    return w;
  }
  // The bar of totals and buttons under the card and equipment lists.
  static std::shared_ptr<sale::SaleCardButtons> cardBar(const SaleRoleCard& w) {
    return named<sale::SaleCardButtons>(w, "cardButtons");
  }
  static std::vector<uint32_t> listed(const SaleRoleCard& w) {
    std::vector<uint32_t> out;
    for (const auto& r : w.records()) out.push_back(SaleRecord::serverId(*r));
    return out;
  }
  static int32_t state(const SaleRoleCard& w, uint32_t id) {
    for (const auto& r : w.records())
      if (SaleRecord::serverId(*r) == id) return SaleRecord::state(*r);
    return -1;
  }
  std::vector<uint32_t> picked(uint32_t type = 1) {
    auto vars = view::services().info().sessionVars();
    return ids(type == 1 ? vars.currentSaleRoleCardArr() : type == 2 ? vars.currentSaleEquipArr() : vars.currentSalePropsArr());
  }
  size_t rowOf(const SaleRoleCard& w, uint32_t id) {
    const auto l = listed(w);
    return static_cast<size_t>(std::find(l.begin(), l.end(), id) - l.begin());
  }
  // The row drawn for card `id`, or null.
  static std::shared_ptr<sale::SaleComponents> rowShowing(const SaleRoleCard& w, uint32_t id) {
    for (const auto& row : view::testing::cells<sale::SaleComponents>(w, "list"))
      if (row->data && SaleRecord::serverId(*row->data) == id) return row;
    return nullptr;
  }
  // A finger's drag of the list by `dy` (up when negative), left to come to rest.
  void dragList(const SaleRoleCard& w, double dy) {
    const rt::Point from = named<ui::ScrollPaneContent>(w, "list")->localToGlobal({300, 300});
    stage->injectMouseDown(from.x, from.y);
    for (int i = 1; i <= 10; ++i) {
      stage->injectMouseMove(from.x, from.y + dy * i / 10);
      loop().runFrame();
    }
    stage->injectMouseUp(from.x, from.y + dy);
    advanceWithFrames(1000);
  }
  // A tap at x on the card's row, as drawn. A row out of the list's view is dragged into it first, as the
  // player scrolls to it: towards the list's end while the row is not drawn, and back once the end is met.
  void tapRow(const SaleRoleCard& w, uint32_t id, double x) {
    const auto pane = named<ui::ScrollPaneContent>(w, "list");
    double towards = -300;
    for (int tries = 0; tries < 6; ++tries) {
      if (const auto row = rowShowing(w, id)) {
        const rt::Point at = pane->content()->localToGlobal({x, row->y() + 40});
        if (view::testing::reachedAt(*stage, *pane, at.x, at.y)) return tapList(*pane, x, row->y() + 40);
        towards = at.y > pane->localToGlobal({0, 0}).y ? -300 : 300;
      }
      const double before = pane->content()->y();
      dragList(w, towards);
      if (pane->content()->y() == before) towards = -towards;
      advanceWithFrames(kSecondTapMs + 100);
    }
    FAIL() << "the row of " << id << " stays out of the list's view";
  }
  // Each tick a tap of its own: a second one this soon on a row of another list is a double tap's rest.
  void tick(const SaleRoleCard& w, uint32_t id) {
    advanceWithFrames(kSecondTapMs + 100);
    tapRow(w, id, 300);
  }
  // A tap on a button of the strip under the list ("left", "right", "sell"), where the strip's values leave it
  // showing: the test pack draws each text as a large box.
  void pressBar(const SaleRoleCard& w, std::string_view button) {
    auto bar = named<rt::DisplayObjectContainer>(w, w.tab() == 3 ? "otherButtons" : "cardButtons");
    ASSERT_TRUE(bar);
    auto shown = named(*bar, button);
    ASSERT_TRUE(shown) << button;
    const rt::Rectangle box = shown->getBounds(stage.get());
    const double y = box.y + box.height / 2;
    for (double x = box.x + 1; x < box.right(); x += 4) {
      for (auto o = std::static_pointer_cast<rt::DisplayObject>(stage->mouseTargetAt(x, y)); o; o = o->parent()) {
        if (o != shown) continue;
        stage->injectMouseDown(x, y);
        stage->injectMouseUp(x, y);
        advanceWithFrames(2);
        return;
      }
    }
    FAIL() << button << " is covered";
  }
};

TEST_F(SaleRoleCardTest, ListsEveryCardWithItsStateTheTeamLast) {
  auto w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->tab(), 1u);
  const auto l = listed(*w);
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l.back(), 16u);  // the team member
  EXPECT_EQ(state(*w, 16), model::rules::kSaleInTeam);
  EXPECT_EQ(state(*w, 15), model::rules::kSaleLocked);
  EXPECT_EQ(state(*w, 10), model::rules::kSaleFree);
  // Neither the locked nor the team card can be ticked; the icon column only shows the card.
  tick(*w, 15);
  tick(*w, 16);
  EXPECT_TRUE(picked().empty());
  advanceWithFrames(kSecondTapMs + 100);
  tapRow(*w, 10, 20);
  EXPECT_TRUE(picked().empty());
  EXPECT_EQ(opened.back(), "displaySelfHeroCard");
  EXPECT_EQ(temp().DisplayBigHeroServerId(), 10u);
  // The card stands over the list: the player closes it before he ticks.
  close(main->modleWindow("displaySelfHeroCard"));

  tick(*w, 10);
  tick(*w, 11);
  EXPECT_EQ(picked(), (std::vector<uint32_t>{10, 11}));
  EXPECT_EQ(totalOn(*cardBar(*w)), "155");
  EXPECT_EQ(state(*w, 10), model::rules::kSaleTicked);
  tick(*w, 10);
  EXPECT_EQ(picked(), (std::vector<uint32_t>{11}));
  EXPECT_EQ(state(*w, 10), model::rules::kSaleFree);
}

TEST_F(SaleRoleCardTest, QuickSelectsReplaceTheSelectionAndUntickTheSkippedTypes) {
  auto w = open();
  tick(*w, 13);  // a skipped type ticked by hand
  pressBar(*w, "left");
  EXPECT_EQ(picked(), (std::vector<uint32_t>{10, 11}));
  EXPECT_EQ(state(*w, 13), model::rules::kSaleFree);
  tick(*w, 13);
  pressBar(*w, "right");
  EXPECT_EQ(picked(), (std::vector<uint32_t>{12}));
  EXPECT_EQ(state(*w, 10), model::rules::kSaleFree);
  EXPECT_EQ(state(*w, 13), model::rules::kSaleFree);  // shown clear, as it is not sold
  for (const auto& row : view::testing::cells<sale::SaleComponents>(*w, "list")) {
    if (row->data && SaleRecord::serverId(*row->data) == 13) {
      EXPECT_FALSE(row->selected());
    }
  }
  ASSERT_TRUE(cardBar(*w));
  EXPECT_EQ(countOn(*cardBar(*w)), "1");
}

TEST_F(SaleRoleCardTest, TheEquipmentTabsQuickSelectsPickItsGreenAndBluePieces) {
  equipType(21, {{"quality", 4}, {"sell", 30}});
  ownItem(32, 20, 1);  // green at level 1
  ownItem(33, 21, 1);  // blue at level 1
  auto w = open();
  tapOn(*w->tabButton(1));
  advanceWithFrames(5);
  ASSERT_EQ(w->tab(), 2u);
  pressBar(*w, "left");
  EXPECT_EQ(picked(2), (std::vector<uint32_t>{32}));
  pressBar(*w, "right");
  EXPECT_EQ(picked(2), (std::vector<uint32_t>{33}));
  EXPECT_TRUE(picked(1).empty()) << "the role cards' selects stay out of the equipment tab";
}

TEST_F(SaleRoleCardTest, TheWindowServesTheSaleBridgesForWhoeverRunsThem) {
  auto w = open();
  frame::g::event().runEventBridge("ClickSelectGreenBtn_event");
  EXPECT_EQ(picked(), (std::vector<uint32_t>{12}));
  frame::g::event().runEventBridge("ClickSelectWhiteBtn_event");
  EXPECT_EQ(picked(), (std::vector<uint32_t>{10, 11}));
  frame::g::event().runEventBridge("ClickSaleBtn_event");
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_SELL_CARD_RQ>(), (std::vector<uint8_t>{2, 10, 0, 0, 0, 11, 0, 0, 0}));
}

TEST_F(SaleRoleCardTest, ASaleCreditsItsOwnTotalInOrderAndARefusalChangesNothing) {
  auto w = open();
  tick(*w, 10);
  tick(*w, 11);
  pressBar(*w, "sell");
  ASSERT_EQ(sends.size(), 1u);
  // Count byte, then the ids in selection order.
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_SELL_CARD_RQ>(), (std::vector<uint8_t>{2, 10, 0, 0, 0, 11, 0, 0, 0}));

  game::net::SC_PACK_PLAYER_SELL_CARD_RS refused;
  refused.miResult = 0x80000001;
  answer(refused);
  EXPECT_TRUE(owns(10));
  EXPECT_EQ(view::services().info().user().gold(), 1000);
  EXPECT_EQ(picked(), (std::vector<uint32_t>{10, 11}));

  pressBar(*w, "sell");
  ASSERT_EQ(sends.size(), 2u);
  const size_t from = bridges.size();
  game::net::SC_PACK_PLAYER_SELL_CARD_RS rs;
  rs.miGold = 1;  // not read
  answer(rs);
  EXPECT_FALSE(owns(10));
  EXPECT_FALSE(owns(11));
  EXPECT_EQ(view::services().info().user().gold(), 1155);
  EXPECT_EQ(prop(31)->ownerId(), 0u);  // its equipment stays in the bag
  EXPECT_TRUE(picked().empty());
  const auto after = since(from);
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front(), "hand_finish_task");
  EXPECT_NE(std::find(after.begin(), after.end(), "数据.人物卡牌数量变化"), after.end());
  ASSERT_TRUE(cardBar(*w));
  EXPECT_EQ(totalOn(*cardBar(*w)), "0");
}

TEST_F(SaleRoleCardTest, ASaleTakesOnlyItsRowsOutAndTheRowsKeptStayAsTheyStood) {
  auto w = open();
  const std::vector<uint32_t> order = listed(*w);
  const auto records = w->records();
  const std::vector<ui::ScrollPaneContent::Row> rows = named<ui::ScrollPaneContent>(*w, "list")->fast_Lib;
  tick(*w, 10);
  tick(*w, 12);
  pressBar(*w, "sell");
  answer(game::net::SC_PACK_PLAYER_SELL_CARD_RS{});
  ASSERT_FALSE(owns(10));
  std::vector<uint32_t> rest;
  for (uint32_t id : order)
    if (id != 10 && id != 12) rest.push_back(id);
  EXPECT_EQ(listed(*w), rest);
  // The rows kept are the ones the list stood with, neither sorted nor made again.
  const auto& rowsAfter = named<ui::ScrollPaneContent>(*w, "list")->fast_Lib;
  ASSERT_EQ(rowsAfter.size(), rest.size());
  size_t kept = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == 10 || order[i] == 12) continue;
    EXPECT_EQ(w->records()[kept], records[i]) << order[i];
    EXPECT_EQ(rowsAfter[kept], rows[i]) << order[i];
    ++kept;
  }
  // Nothing shows ticked, and every cell shows its own row.
  EXPECT_TRUE(picked().empty());
  for (const auto& cell : view::testing::cells<sale::SaleComponents>(*w, "list")) {
    EXPECT_FALSE(cell->selected());
    const auto at = static_cast<size_t>(named<ui::ScrollPaneContent>(*w, "list")->indexOf(cell));
    EXPECT_EQ(SaleRecord::serverId(*cell->data), rest[at]);
  }
  // Ticking a kept row after the sale sells that card.
  tick(*w, 11);
  EXPECT_EQ(picked(), (std::vector<uint32_t>{11}));
}

TEST_F(SaleRoleCardTest, ValuablesAskFirstWithTheirIcons) {
  for (uint32_t i = 0; i < 6; ++i) ownCard(100 + i, 3, 1);
  auto w = open();
  // Ticked while scrolling through the list.
  view::services().info().sessionVars().setCurrentSaleRoleCardArr(array({100, 101, 102, 103, 104, 105}));
  pressBar(*w, "sell");
  EXPECT_TRUE(sends.empty());
  ASSERT_TRUE(topAlert());
  auto strip = named<rt::DisplayObjectContainer>(*topAlert(), "valuables");
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->numChildren(), 5);
  EXPECT_DOUBLE_EQ(strip->getChildAt(1)->x(), 88);
  EXPECT_DOUBLE_EQ(strip->getChildAt(0)->scaleX(), 0.8);
  pressAlert(0);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sent<game::net::CS_PACK_PLAYER_SELL_CARD_RQ>()->miCardCount, 6u);
}

TEST_F(SaleRoleCardTest, ASelectionStopsAtTwoHundredFiftyFive) {
  for (uint32_t i = 0; i < 260; ++i) ownCard(1000 + i, 1, 1);
  auto w = open();
  pressBar(*w, "left");
  ASSERT_EQ(picked().size(), 255u);
  // One more by hand is refused with a toast.
  ASSERT_EQ(SaleRecord::state(*w->records()[255]), model::rules::kSaleFree);
  named<ui::ScrollPaneContent>(*w, "list")->fastMoveIndex(255);
  advanceWithFrames(5);
  tapList(*named<ui::ScrollPaneContent>(*w, "list"), 300, 115.0 * 255 + 40);
  EXPECT_EQ(picked().size(), 255u);
  EXPECT_EQ(SaleRecord::state(*w->records()[255]), model::rules::kSaleFree);
  EXPECT_NE(std::find(recorder->toasts.begin(), recorder->toasts.end(), "GZB00030"), recorder->toasts.end());
  pressBar(*w, "sell");
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_SELL_CARD_RQ>().size(), 1u + 4u * 255u);
}

TEST_F(SaleRoleCardTest, EquipmentAndMaterialTabs) {
  auto w = open();
  tapOn(*w->tabButton(1));
  advanceWithFrames(5);
  EXPECT_EQ(w->tab(), 2u);
  EXPECT_EQ(listed(*w), (std::vector<uint32_t>{30, 31}));  // worn last
  EXPECT_EQ(state(*w, 31), model::rules::kSaleWorn);
  tick(*w, 31);
  tick(*w, 30);
  EXPECT_EQ(picked(2), (std::vector<uint32_t>{30}));
  EXPECT_EQ(totalOn(*cardBar(*w)), "260");
  pressBar(*w, "sell");
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_SELL_EQUIP_RQ>(), (std::vector<uint8_t>{1, 30, 0, 0, 0}));

  tapOn(*w->tabButton(2));
  advanceWithFrames(5);
  EXPECT_EQ(w->tab(), 3u);
  auto materialBar = named<sale::SaleOtherButtons>(*w, "otherButtons");
  ASSERT_TRUE(materialBar);
  EXPECT_FALSE(named(*materialBar, "count"));  // the total only
  EXPECT_TRUE(named(*materialBar, "total"));
  EXPECT_TRUE(named(*materialBar, "totalLabel"));
  tick(*w, 41);
  EXPECT_EQ(totalOn(*materialBar), "84");
  pressBar(*w, "sell");
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_SELL_MATERIAL_RQ>(), (std::vector<uint8_t>{1, 41, 0, 0, 0}));
  game::net::SC_PACK_PLAYER_SELL_MATERIAL_RS rs;
  answer(rs);
  EXPECT_FALSE(prop(41));
  EXPECT_EQ(view::services().info().user().gold(), 1084);
  tapList(*named<ui::ScrollPaneContent>(*w, "list"), 300, 40);  // nothing left to tick
  EXPECT_TRUE(picked(3).empty());
}

// A tick changes the row's box and the strip's two values alone, its labels and buttons staying as drawn,
// and the frame after it draws only those, over the screen's rounded panel; a change of tab labels the
// strip for its kind and starts it from nothing.
TEST_F(SaleRoleCardTest, ATickChangesTheValuesAndATabTheLabels) {
  auto w = open();
  auto bar = cardBar(*w);
  ASSERT_TRUE(bar);
  const auto label = named(*bar, "totalLabel"), countLabel = named(*bar, "countLabel");
  ASSERT_TRUE(label);
  for (uint32_t id : {10u, 11u}) {
    renderer.render(*stage);
    const uint64_t inPart = renderer.framesDrawnInPart();
    tick(*w, id);
    EXPECT_TRUE(renderer.render(*stage));
    EXPECT_EQ(renderer.framesDrawnInPart(), inPart + 1) << "the frame after ticking " << id << " was drawn whole";
  }
  EXPECT_EQ(totalOn(*bar), "155");
  EXPECT_EQ(countOn(*bar), "2");
  tick(*w, 10);
  EXPECT_EQ(totalOn(*bar), "100");
  EXPECT_EQ(countOn(*bar), "1");
  EXPECT_EQ(named(*bar, "totalLabel"), label);
  EXPECT_EQ(named(*bar, "countLabel"), countLabel);
  EXPECT_TRUE(named(*bar, "total"));
  EXPECT_TRUE(named(*bar, "count"));
  tapOn(*w->tabButton(1));
  advanceWithFrames(5);
  EXPECT_EQ(bar->kind(), 2u);
  EXPECT_NE(named(*bar, "totalLabel"), label);
  EXPECT_EQ(totalOn(*bar), "0");
  EXPECT_EQ(countOn(*bar), "0");
}

// The counter box is the middle panel's width: it stands at the panel's foot, under the list, with the counter
// and the silver inside it, all within the stage.
TEST_F(SaleRoleCardTest, TheCounterBoxStandsAtTheFootOfTheMiddlePanel) {
  art["art/detailBg.png"] = {616, 44};  // the pack's size
  art["art/icon_s_gold.png"] = {32, 32};
  useTexts({{"GGS00001", "%s"}});  // a text pack: a field without one draws its whole box
  auto w = open();
  auto box = named(*w, "counterBox"), counter = named(*w, "counter"), silver = named(*w, "silver"),
       coin = named(*w, "silverIcon");
  const auto list = named<ui::ScrollPaneContent>(*w, "list");
  ASSERT_TRUE(box && counter && silver && coin && w->middleBg() && list);
  const rt::Rectangle whole{0, 0, 640, 960}, panel = w->middleBg()->getBounds(stage.get());
  const rt::Rectangle boxed = box->getBounds(stage.get());
  EXPECT_EQ(panel.y, 110);
  EXPECT_EQ(panel.bottom(), 960 - 160);
  EXPECT_TRUE(whole.containsRect(boxed)) << boxed.x << " to " << boxed.right();
  EXPECT_TRUE(panel.containsRect(boxed));
  for (const auto& part : {counter, silver, coin}) {
    SCOPED_TRACE(part->name());
    EXPECT_TRUE(boxed.containsRect(part->getBounds(stage.get())));
  }
  EXPECT_TRUE(counter->getBounds(stage.get()).intersection(silver->getBounds(stage.get())).isEmpty());
  // The list's view, not its rows scrolled out of it.
  EXPECT_LE(list->localToGlobal({0, list->config.contentHeight().toNumber()}).y, boxed.y);
}

TEST_F(SaleRoleCardTest, Snapshot) {
  art["art/barbg_1.png"] = {610, 115, 0xFF806040};
  art["art/barbg_2.png"] = {610, 115, 0xFF505050};
  art["art/select_false.png"] = {40, 40, 0xFFE0E0E0};
  art["art/icon_lock.png"] = {40, 40, 0xFFE02020};
  stage->setColor(0x101010);
  for (double id : {11, 12, 13, 14}) view::services().info().roleCard().delItem("serverId", rt::Value(id));
  auto w = open();
  auto& r = snap("sale_role_card.png");
  const auto origin = named<ui::ScrollPaneContent>(*w, "list")->localToGlobal({0, 0});
  const int top = static_cast<int>(origin.y), left = static_cast<int>(origin.x);
  EXPECT_EQ(r.pixel(left + 5, top + 20), 0xFF806040u);              // a free row
  EXPECT_EQ(r.pixel(left + 20 + 50, top + 10 + 30), 0xFF22AA22u);   // its card
  EXPECT_EQ(r.pixel(left + 520 + 20, top + 35 + 20), 0xFFE0E0E0u);  // its tick box
  const int locked = top + 115 * static_cast<int>(rowOf(*w, 15));
  EXPECT_EQ(r.pixel(left + 5, locked + 20), 0xFF505050u);            // the locked row is grey
  EXPECT_EQ(r.pixel(left + 520 + 20, locked + 35 + 20), 0xFFE02020u);  // with its lock
}

}  // namespace
}  // namespace view::bag::testing
