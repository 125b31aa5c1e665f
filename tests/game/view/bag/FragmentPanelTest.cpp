// The fragment screen as a player meets it: its lists, a composition asked and sent once, its reply
// applied, the equipment and breakdown requests as bytes, and the bag-room purchase.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/card.h"
#include "game/net/task.h"
#include "game/model/rules/LineUp.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/fragment/FragmentComponent.h"
#include "game/view/fragment/FragmentKeys.h"
#include "game/view/fragment/FragmentPanel.h"
#include "tests/game/view/bag/BagFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

namespace view::bag::testing {
namespace {

using fragment::FragmentPanel;
using view::testing::named;

class FragmentPanelTest : public BagFixture {
 protected:
  FragmentPanelTest() {
    cardType(1001, {{"Cquality", 4}, {"Cname", 310001}, {"Cfenjie", 1}, {"Cfenjiewu", 310099}});
    cardType(1002, {{"Cquality", 6}, {"Cname", 310002}});
    equipType(2001, {{"quality", 3}, {"Name", 330001}});
    equipType(2002, {{"quality", 5}, {"Name", 330002}});
    rows.add("fragmentCompose", {{"Itemid", 20}, {"Type", 1}, {"Cardid", 1001}, {"Fragment_num", 10}, {"max_num", 3}});
    rows.add("fragmentCompose", {{"Itemid", 21}, {"Type", 1}, {"Cardid", 1002}, {"Fragment_num", 10}, {"max_num", 3}});
    rows.add("fragmentCompose", {{"Itemid", 30}, {"Type", 2}, {"Cardid", 2001}, {"Fragment_num", 20}});
    rows.add("fragmentCompose", {{"Itemid", 31}, {"Type", 2}, {"Cardid", 2002}, {"Fragment_num", 20}});
    ownItem(500, 20, 1, 7).setCount(8);   // 8 of 10, composable with 2 universal
    ownItem(501, 1, 1, 7).setCount(5);    // universal
    ownItem(502, 21, 1, 7).setCount(2);   // 2 + 3 < 10
    ownItem(503, 30, 1, 7).setCount(25);
    ownItem(504, 31, 1, 7).setCount(20);
    ownCard(60, 1001, 5);
    ownCard(61, 1001, 6);
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 1, 61);
    tablesReady();
  }
  std::shared_ptr<FragmentPanel> open() {
    switchTo("view_fragmentPanel");
    settle();
    return std::dynamic_pointer_cast<FragmentPanel>(
        frame::g::loader().asset().asset().getAssetClassObj("view_fragmentPanel").nativeRef<rt::DisplayObject>());
  }
  static std::vector<uint32_t> stacks(const FragmentPanel& p) {
    std::vector<uint32_t> out;
    const auto rows = view::testing::cells<fragment::FragmentComponent>(p, "list");
    EXPECT_EQ(view::testing::named<ui::ScrollPaneContent>(p, "list")->fast_Lib.size(), rows.size());
    for (const auto& row : rows) out.push_back(row->containerData.serverId);
    return out;
  }
};

TEST_F(FragmentPanelTest, ACompositionIsAskedSentOnceAndItsReplyTakesTheShares) {
  auto p = open();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->contentType(), 1);
  EXPECT_EQ(stacks(*p), (std::vector<uint32_t>{500, 502}));  // the composable stack first

  // The second row cannot be composed: a tap does nothing.
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 115 + 40);
  EXPECT_EQ(topAlert(), nullptr);
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 40);
  ASSERT_TRUE(topAlert());
  pressAlert(0);
  ASSERT_EQ(sendCount(), 1u);
  // Own fragments first: 8 own, 2 universal; id, u16, u16.
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_PATCH_COMBINING_RQ1>(),
            (std::vector<uint8_t>{0xF4, 0x01, 0, 0, 8, 0, 2, 0}));
  // A second confirmation while the first is under way sends nothing.
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 40);
  pressAlert(0);
  EXPECT_EQ(sendCount(), 1u);

  game::net::SC_PACK_PLAYER_PATCH_COMBINING_RS1 rs;
  auto card = std::make_shared<game::net::Stru_CARD_DISPLAY_INFO>();
  card->miCardID = 70;
  card->miCardTypeID = 1001;
  card->miCardLv = 1;
  rs.moAward->moCardList->push_back(card);
  rs.moAward->miCardCount = 1;
  const size_t from = bridges.size();
  answer(rs);
  EXPECT_TRUE(owns(70));
  EXPECT_FALSE(prop(500));             // used whole
  EXPECT_EQ(prop(501)->count(), 3u);   // 5 - 2
  const auto after = since(from);
  EXPECT_EQ(after.front(), "hand_finish_task");
  EXPECT_NE(std::find(after.begin(), after.end(), "数据.人物卡牌信息变化"), after.end());
  EXPECT_EQ(stacks(*p), (std::vector<uint32_t>{502}));
  // The card made plays in the gains panel over the screen, as the award names it.
  ASSERT_EQ(recorder->prizePlays.size(), 1u);
  const auto& play = recorder->prizePlays[0];
  EXPECT_EQ(play.panel.on.lock(), p);
  EXPECT_EQ(play.panel.top, 200);
  EXPECT_NE(play.gains.objectRef()->get("card").toString().find("<br>"), std::string::npos);
}

TEST_F(FragmentPanelTest, TheBoxPutsUniversalFragmentsFirstAndAFailureEndsTheRequest) {
  auto p = open();
  // The box below the list.
  auto box = named(*p, "box");
  ASSERT_TRUE(box);
  tapOn(*box);
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 40);
  pressAlert(0);
  ASSERT_EQ(sendCount(), 1u);
  auto rq = sent<game::net::CS_PACK_PLAYER_PATCH_COMBINING_RQ1>();
  EXPECT_EQ(rq->miPropsCount, 7u);
  EXPECT_EQ(rq->miUniversalPropsCount, 3u);
  // A reply of another id ends it; the next confirmation is sent again.
  game::net::SC_PACK_PLAYER_PATCH_COMBINING_RS1 rs;
  expectErrorLine("角色卡牌碎片合成服务器返回错误");
  answer(rs, 999);
  EXPECT_EQ(prop(500)->count(), 8u);
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 40);
  pressAlert(0);
  EXPECT_EQ(sendCount(), 2u);
}

TEST_F(FragmentPanelTest, EquipmentAndBreakdownRequestsAsBytes) {
  auto p = open();
  tapOn(*p->tab(1));
  advanceWithFrames(5);
  EXPECT_EQ(p->contentType(), 2);
  // Both composable: quality 3 before 5.
  EXPECT_EQ(stacks(*p), (std::vector<uint32_t>{503, 504}));
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 40);
  pressAlert(0);
  ASSERT_EQ(sendCount(), 1u);
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_PATCH_COMBINING_RQ>(), (std::vector<uint8_t>{0xF7, 0x01, 0, 0}));
  game::net::SC_PACK_PLAYER_PATCH_COMBINING_RS rs;
  rs.miType = 2;
  rs.miPatchProps->miPropsID = 503;
  rs.miPatchProps->miCount = 5;
  rs.miEquipInfo->miPropsID = 600;
  rs.miEquipInfo->miPropsTypeID = 2001;
  rs.miEquipInfo->miPropsType = 2;
  rs.miEquipInfo->miCount = 1;
  answer(rs);
  EXPECT_EQ(prop(503)->count(), 5u);
  EXPECT_TRUE(prop(600));
  pressAlert(0);  // the success alert rebuilds the list
  EXPECT_EQ(stacks(*p), (std::vector<uint32_t>{504, 503}));

  tapOn(*p->tab(2));
  advanceWithFrames(5);
  EXPECT_EQ(p->contentType(), 3);
  ASSERT_EQ(view::testing::named<ui::ScrollPaneContent>(*p, "list")->fast_Lib.size(), 2u);
  // The team card (61) is listed last and does not react; the free one asks through the shared prompt.
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 115 + 40);
  EXPECT_TRUE(prompts.empty());
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 40);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts.back(), "decomposeCard");
  promptArgs.back().at(2).asFunction()->call();
  ASSERT_EQ(sendCount(), 2u);
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_RESOLVE_RQ>(), (std::vector<uint8_t>{60, 0, 0, 0, 0, 0, 0, 0}));
  game::net::SC_PACK_PLAYER_RESOLVE_RS done;
  answer(done);
  EXPECT_FALSE(owns(60));
  EXPECT_EQ(view::testing::named<ui::ScrollPaneContent>(*p, "list")->fast_Lib.size(), 1u);
}

// The team card of the breakdown list does not break down, yet anywhere on its icon (from its left edge)
// the tap shows it and asks nothing.
TEST_F(FragmentPanelTest, ATapOnARowsIconShowsItsCard) {
  auto p = open();
  tapOn(*p->tab(2));
  advanceWithFrames(5);
  ASSERT_EQ(p->contentType(), 3);
  for (const double x : {21.0, 35.0, 70.0, 110.0}) {
    opened.clear();
    tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), x, 115 + 40);
    EXPECT_TRUE(prompts.empty()) << "x " << x;
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(fragment::keys::kItemSelfHeroCard)})) << "x " << x;
    // The card stands over the list: the player closes it before the next tap.
    close(main->modleWindow(std::string(fragment::keys::kItemSelfHeroCard)));
    advanceWithFrames(view::kSecondTapMs + 100);
  }
  opened.clear();
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 300, 115 + 40);
  EXPECT_TRUE(prompts.empty());
  EXPECT_TRUE(opened.empty());
}

// The state's longest word ends inside the row's frame, not over its border.
TEST_F(FragmentPanelTest, TheStateOfARowEndsInsideTheRowsFrame) {
  useTexts({{"GZC00005", "可合成"}, {"GZC00006", "不可合成"}});
  constexpr double kFrameInside = 610 - 14;  // the row's ground less its border
  constexpr double kLongestWord = 4 * 24;     // "不可合成" in the pack's 24-pixel letters
  auto p = open();
  const auto rows = view::testing::cells<fragment::FragmentComponent>(*p, "list");
  ASSERT_GE(rows.size(), 2u);
  for (const auto& row : rows) {
    auto state = named(*row, "state");
    ASSERT_TRUE(state);
    const rt::Rectangle box = state->getBounds(row.get());
    ASSERT_GT(box.width, 0) << "the state is drawn";
    EXPECT_LE(box.x + box.width / 2 + kLongestWord / 2, kFrameInside) << row->isCanFragment;
  }
}

// A role fragment's icon shows the card the fragments make (1001 for fragment 20), never the fragment's own
// item id, which names no card.
TEST_F(FragmentPanelTest, ARoleFragmentsIconShowsTheCardItMakes) {
  auto p = open();
  ASSERT_EQ(p->contentType(), 1);
  opened.clear();
  tapList(*view::testing::named<ui::ScrollPaneContent>(*p, "list"), 60, 40);
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(opened, (std::vector<std::string>{std::string(fragment::keys::kItemHeroCard)}));
  EXPECT_EQ(view::services().settings().asTemp().DisplayBigHeroCardId(), 1001u);
}

TEST_F(FragmentPanelTest, TheBagRoomIsBoughtOnlyWhileTheScreenIsShown) {
  auto p = open();
  frame::g::event().runEventBridge("BuyRoleCardBag_event");
  ASSERT_EQ(sendCount(), 1u);
  EXPECT_EQ(sentBytes<game::net::CS_PACK_PLAYER_BOUGHT_RQ>(), (std::vector<uint8_t>{3}));
  game::net::SC_PACK_PLAYER_BOUGHT_RS rs;
  rs.miBoughtType = 3;
  answer(rs);
  EXPECT_EQ(view::services().info().user().buyedRoleCardNum(), 1u);
  // An accepted reply for another purchase buys nothing and is shown as the server's fault.
  frame::g::event().runEventBridge("BuyRoleCardBag_event");
  ASSERT_EQ(sendCount(), 2u);
  rs.miBoughtType = 2;
  answer(rs);
  EXPECT_EQ(view::services().info().user().buyedRoleCardNum(), 1u);
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{0}));
  switchTo("view_index");
  settle();
  frame::g::event().runEventBridge("BuyRoleCardBag_event");
  EXPECT_EQ(sendCount(), 2u);
}

}  // namespace
}  // namespace view::bag::testing
