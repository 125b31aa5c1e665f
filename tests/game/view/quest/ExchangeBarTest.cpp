// The exchange tab as a player meets it: each row checks what the player holds against what the quest asks,
// sets the quest's state, and its exchange button hands the quest in; an accepted hand-in takes the cards and
// fragments. The progress ring over a task row's icon.

#include "game/view/quest/ExchangeBar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/control/Scene.h"
#include "game/view/cards/CardImages.h"
#include "game/view/quest/CircleProgress.h"
#include "game/view/quest/GetPrizePanel.h"
#include "game/view/quest/PrizeBar.h"
#include "tests/game/view/quest/QuestFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::quest::testing {
namespace {
using view::testing::named;


class ExchangeBarTest : public QuestFixture {
 protected:
  ExchangeBarTest() {
    art["art/choujiangbarbg.png"] = {100, 100, 0xFF806040};
    quest(20, 3);
    condition(20, 2, 1, 1001, 2);   // two cards of type 1001
    condition(20, 2, 7, 1002, -5);  // five fragments of card 1002 (stored negative)
    condition(20, 2, 99, 0, 0);     // neither card nor fragment: carried as kind 0
    task(20, 1);
    rows.add("cardRole", {{"card_id", 1002}, {"Cprofession", 1}, {"Cmenpai", 1}, {"Cquality", 3}, {"Cname", 310002}});
  }
  void card(uint32_t serverId, uint32_t planId, uint32_t level, bool locked = false) {
    model::InfoRoleCardModel c;
    c.setServerId(serverId);
    c.setPlanId(planId);
    c.setLevel(level);
    c.setProtect(locked);
    view::services().info().roleCard().addItem(c);
  }
  void stack(uint32_t serverId, uint32_t planId, uint32_t count, uint32_t type = 7) {
    model::PropsModel p;
    p.setServerId(serverId);
    p.setPlanId(planId);
    p.setType(type);
    p.setCount(count);
    view::services().info().props().addItem(p);
  }
  std::shared_ptr<ExchangeBar> openExchangeTab() {
    panel = std::dynamic_pointer_cast<GetPrizePanel>(push("view_quest_getPrizePanel"));
    settle();
    tapOn(*panel->tabButton(2));
    auto rows = exchangeRows();
    return rows.empty() ? nullptr : rows[0];
  }
  // The exchange rows the list shows, top first.
  std::vector<std::shared_ptr<ExchangeBar>> exchangeRows() const {
    std::vector<std::shared_ptr<ExchangeBar>> rows;
    for (auto& row : view::testing::cells<ExchangeBar>(*panel, "quests"))
      if (row->data()) rows.push_back(std::move(row));
    return rows;
  }
  // A requirement's icon, by its place among the quest's needs; null for a need that shows none.
  static std::shared_ptr<rt::DisplayObject> needIcon(const ExchangeBar& row, size_t i) {
    return named(row, "need" + std::to_string(i));
  }
  // On the button's left part, inside the list's width.
  void tapButton(const ExchangeBar& row) {
    const rt::Rectangle b = named(row, "exchange")->getBounds(stage.get());
    tapAt(b.x + 20, b.y + b.height / 2);
  }
  std::shared_ptr<GetPrizePanel> panel;
};

TEST_F(ExchangeBarTest, TheStockDecidesReadinessAndTheQuestsState) {
  struct Case {
    const char* what;
    std::function<void()> hold;
    bool ready;
  } cases[] = {
      {"nothing held", [] {}, false},
      {"four of five fragments", [this] { card(1, 1001, 3); card(2, 1001, 4); stack(50, 1002, 4); }, false},
      {"one card of two", [this] { card(1, 1001, 3); stack(50, 1002, 5); }, false},
      {"the line-up's card does not count",
       [this] { card(1, 1001, 3); card(2, 1001, 4); view::services().info().team().setItem1(2); stack(50, 1002, 5); },
       false},
      {"a locked card does not count", [this] { card(1, 1001, 3); card(2, 1001, 4, true); stack(50, 1002, 9); }, false},
      {"all held", [this] { card(1, 1001, 3); card(2, 1001, 4); stack(50, 1002, 5); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    view::services().info().roleCard().delAll();
    view::services().info().props().delAll();
    view::services().info().team().setItem1(0);
    c.hold();
    auto row = openExchangeTab();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ready(), c.ready);
    EXPECT_EQ(named<components::DisplayButton>(*row, "exchange")->enabled(), c.ready);
    EXPECT_EQ(named<components::DisplayButton>(*row, "exchange")->filters().empty(), c.ready);  // greyed while short
    EXPECT_EQ(stateOf(20), c.ready ? 2u : 1u);
    ASSERT_EQ(row->needs().size(), 3u);
    EXPECT_FALSE(row->needs()[2].isShort);
    EXPECT_FALSE(needIcon(*row, 2));  // no icon for the other kind
    ::scene::closeWindow(panel);
    settle();
  }
}

TEST_F(ExchangeBarTest, HandingInSendsEachCardAndTheStackAndTakesThemOnAcceptance) {
  card(1, 1001, 12);
  card(2, 1001, 5);
  card(3, 1001, 7);
  stack(40, 1002, 9);
  stack(41, 1002, 8);  // the later stack of the card is handed in
  stack(42, 1002, 2, 3);
  auto row = openExchangeTab();
  ASSERT_TRUE(row && row->ready());
  tapButton(*row);
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<game::net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1>();
  ASSERT_TRUE(rq);
  EXPECT_EQ(*rq->miCompleteTaskIDList, std::vector<uint32_t>{20});
  std::vector<std::pair<uint32_t, uint32_t>> items;
  for (const auto& p : *rq->miNeedPropsList) items.emplace_back(p->miPropsType, p->miPropsID);
  // The two lowest-level cards, the stack, and the other condition as kind 0.
  EXPECT_EQ(items, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}, {1, 3}, {7, 41}, {0, 0}}));

  answer(reply());
  auto info = view::services().info();
  EXPECT_EQ(stateOf(20), 3u);
  EXPECT_TRUE(info.roleCard().getItem("serverId", rt::Value(1.0)));
  EXPECT_FALSE(info.roleCard().getItem("serverId", rt::Value(2.0)));
  EXPECT_FALSE(info.roleCard().getItem("serverId", rt::Value(3.0)));
  EXPECT_EQ(info.props().getItem("serverId", rt::Value(41.0))->count(), 3u);
  EXPECT_EQ(info.props().getItem("serverId", rt::Value(40.0))->count(), 9u);
  EXPECT_TRUE(exchangeRows().empty());  // a claimed exchange quest is no longer offered
}

TEST_F(ExchangeBarTest, AShortRowSendsNothingAndOnlyAFragmentIconOpensTheCard) {
  card(1, 1001, 3);
  auto row = openExchangeTab();
  ASSERT_TRUE(row && !row->ready());
  tapButton(*row);
  EXPECT_TRUE(sends.empty());
  ASSERT_TRUE(needIcon(*row, 0) && needIcon(*row, 1));
  tapOn(*needIcon(*row, 0));
  EXPECT_EQ(view::services().settings().asTemp().DisplayBigHeroCardId(), 0u);
  tapOn(*needIcon(*row, 1));
  EXPECT_EQ(view::services().settings().asTemp().DisplayBigHeroCardId(), 1002u);
  EXPECT_TRUE(view::services().settings().asTemp().DisplayBigCardIsSP());
}

// Fragments are asked for by their item id; their icon and the card view show the card their recipe makes.
TEST_F(ExchangeBarTest, AFragmentAskedByItsItemIdShowsAndOpensTheCardItMakes) {
  quest(21, 3);
  condition(21, 2, 7, 3007, -5);
  task(21, 1);
  rows.add("fragmentCompose", {{"Itemid", 3007}, {"Type", 1}, {"Cardid", 1002}});
  openExchangeTab();
  std::shared_ptr<ExchangeBar> row;
  for (const auto& r : exchangeRows())
    if (r->data() && r->data()->task_id() == 21) row = r;
  ASSERT_TRUE(row && needIcon(*row, 0));
  auto* icon = dynamic_cast<cards::ICardImage*>(needIcon(*row, 0).get());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->values().planId, 1002);
  tapOn(*needIcon(*row, 0));
  EXPECT_EQ(view::services().settings().asTemp().DisplayBigHeroCardId(), 1002u);
}

TEST_F(ExchangeBarTest, TheRingShowsThePercentageDoneAndNothingWhenDone) {
  useTexts({{"GGQ00026", "%s"}});
  struct Case {
    double p;
    int percent;
  } cases[] = {{0.666, 66}, {0.7, 70}, {0, 0}, {1, -1}, {1.5, -1}, {std::nan(""), -1}};
  for (const auto& c : cases) {
    auto ring = CircleProgress::create(c.p);
    EXPECT_EQ(view::testing::textOf(*ring, "percent"), c.percent >= 0 ? std::to_string(c.percent) + "%" : "") << c.p;
    EXPECT_EQ(named(*ring, "overlay") != nullptr, c.percent >= 0) << c.p;
    EXPECT_FALSE(ring->mouseEnabled());
  }
}

TEST_F(ExchangeBarTest, ALevelGoalShowsItsRingUntilReached) {
  useTexts({{"GGQ00026", "%s"}});
  quest(5, 0, 0, 1);
  condition(5, 2, 71, 10);
  task(5, 1);
  for (uint32_t level : {7u, 10u}) {
    view::services().info().user().setLevel(level);
    auto p = std::dynamic_pointer_cast<GetPrizePanel>(push("view_quest_getPrizePanel"));
    settle();
    auto rows = view::testing::cells<view::quest::PrizeBar>(*p, "quests");
    ASSERT_EQ(rows.size(), 1u);
    if (level < 10) {
      ASSERT_TRUE(named<CircleProgress>(*rows[0], "ring"));
      EXPECT_EQ(view::testing::textOf(*named<CircleProgress>(*rows[0], "ring"), "percent"), "70%");
    } else {
      EXPECT_FALSE(named<CircleProgress>(*rows[0], "ring"));
    }
    ::scene::closeWindow(p);
    settle();
  }
}

}  // namespace
}  // namespace view::quest::testing
