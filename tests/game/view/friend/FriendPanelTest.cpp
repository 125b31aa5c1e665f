// The friend list on the main stage as a player meets it: the module of the bottom bar's friends tab, rows
// of the virtual pane tapped where the layout puts them, the collection button and its glow, and a PNG of
// the list with pixel probes.

#include "game/view/friend/FriendPanel.h"

#include <gtest/gtest.h>

#include "game/net/friend.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/GameAlert.h"
#include "game/view/friend/FriendComponent.h"
#include "game/view/mainstage/MenuEnd.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapMovie.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::friends::testing {
namespace {

namespace net = game::net;

constexpr uint32_t kRowColour = 0xFF7A4A22, kEndColour = 0xFFE0B030, kCloseBadge = 0xFFD02020,
                   kFollowBadge = 0xFF2060D0, kStripColour = 0xFF404040;

class FriendPanelTest : public FriendFixture {
 protected:
  FriendPanelTest() {
    stage->setColor(0x000000);
    art["art/barbg_3.png"] = {610, 115, kRowColour};
    art["art/bar_yellow_end.png"] = {50, 115, kEndColour};
    art["art/bar_2_bg1.png"] = {240, 40, 0xFF302010};
    art["art/zz_miyou.png"] = {56, 56, kCloseBadge};
    art["art/zz_guanzhu.png"] = {56, 56, kFollowBadge};
    art["art/detailBg.png"] = {616, 44, kStripColour};
    movies["assets/movie/view.alliance.btnEff.as3Movie"] = {4, 200, 80, 0xFFFFFF80};
    useTexts({{"GZE00001", "Friends"}, {"GVE01034", "%s/%s"}, {"GVE01035", "%sh"}, {"GZE00010", "close"},
              {"GZE00011", "follow"}, {"GZE00012", "on"}, {"GZE00013", "off"}, {"GZE00007", "%s"},
              {"GVFBAR00001", "Lv%s"}, {"GVE10001", "%sh"}, {"GZA11007", "%s"}, {"GZE00009", "%s"}});
  }
  std::shared_ptr<FriendPanel> open() {
    switchTo("view_friendPanel");
    settle();
    return frame::g::loader().asset().asset().getAssetClassObj("view_friendPanel").nativeRef<FriendPanel>();
  }
  // A tap at `x` inside the row of that friend, half-way down it.
  void tapRow(const FriendPanel& panel, uint32_t friendId, double x) {
    for (const auto& row : view::testing::cells<view::friends::FriendComponent>(panel, "friends"))
      if (row->friendId() == friendId) {
        const rt::Rectangle box = row->getBounds(stage.get());
        stage->injectMouseDown(box.x + x, box.y + 57);
        loop().runFrame();
        stage->injectMouseUp(box.x + x, box.y + 57);
        return;
      }
    ADD_FAILURE() << "no row of " << friendId;
  }
};

TEST_F(FriendPanelTest, TheFriendsTabOpensTheListWithItsRowsInOrder) {
  EXPECT_EQ(MenuEnd::tabOfModule("view_friendPanel"), 3);
  addFriend({.id = 20001, .relation = 0, .status = 0});
  addFriend({.id = 20002, .relation = 1, .status = 1});
  auto panel = open();
  ASSERT_NE(panel, nullptr);
  const auto rows = view::testing::cells<view::friends::FriendComponent>(*panel, "friends");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->friendId(), 20002u);
  EXPECT_EQ(rows[1]->friendId(), 20001u);
  EXPECT_EQ(rows[1]->y() - rows[0]->y(), 115);
  EXPECT_TRUE(rows[0]->onLine());
  EXPECT_NE(view::testing::named(*panel, "count"), nullptr);
  // A new friend run through the bridge comes into the list.
  addFriend({.id = 20003, .relation = 1, .status = 0});
  frame::g::event().runEventBridge("AddFriends_event");
  EXPECT_EQ(view::testing::cells<view::friends::FriendComponent>(*panel, "friends").size(), 3u);
  EXPECT_EQ(view::testing::cells<view::friends::FriendComponent>(*panel, "friends")[1]->friendId(), 20003u);
}

// A row the list reuses for a friend who is gone meanwhile lets the last friend go: it shows no one.
TEST_F(FriendPanelTest, ARowForAMissingFriendShowsNoneOfThePreviousFriend) {
  expectErrorLine("没有找到好友信息");
  addFriend({.id = 20001, .relation = 0, .status = 1});
  auto panel = open();
  ASSERT_EQ(view::testing::cells<view::friends::FriendComponent>(*panel, "friends").size(), 1u);
  auto row = view::testing::cells<view::friends::FriendComponent>(*panel, "friends")[0];
  ASSERT_NE(view::testing::named(*row, "name"), nullptr);
  row->setFriendId(29999);
  for (const char* part : {"name", "level", "relation", "status", "power", "vocation"})
    EXPECT_EQ(view::testing::named(*row, part), nullptr) << part;
  EXPECT_TRUE(logged("【错误】 没有找到好友信息，id=29999"));
}

TEST_F(FriendPanelTest, AThousandFriendsMakeOnlyTheRowsInView) {
  for (uint32_t i = 0; i < 1000; ++i) addFriend({.id = 20000 + i});
  auto panel = open();
  const size_t made = view::testing::cells<view::friends::FriendComponent>(*panel, "friends").size();
  EXPECT_GE(made, 5u);
  EXPECT_LE(made, 7u);  // 560 high: five rows and the part of one, plus one
}

TEST_F(FriendPanelTest, WherePressedDecidesBetweenLineUpClearingAndDetails) {
  addFriend({.id = 20001, .status = 0, .blessing = nowSeconds() + 3601});
  addFriend({.id = 20002, .status = 1});
  auto panel = open();
  // The portrait of an offline friend: the captain's big card, nothing sent.
  tapRow(*panel, 20001, 60);
  EXPECT_EQ(view::services().settings().asTemp().DisplayBigHeroCardId(), 1001u);
  EXPECT_TRUE(sends.empty());
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  settle();
  // The price of a running cool-down: the confirmation asks, with its box unticked.
  const auto cooling = view::testing::cells<view::friends::FriendComponent>(*panel, "friends")[1];
  EXPECT_EQ(cooling->friendId(), 20001u);
  EXPECT_GT(cooling->time(), 3600);
  EXPECT_NE(view::testing::named(*cooling, "price"), nullptr);
  tapRow(*panel, 20001, 550);
  auto alert = view::testing::topOf<components::GameAlert>(*stage);
  ASSERT_NE(alert, nullptr);
  auto box = view::testing::named<components::CheckBox>(*alert, "dontAsk");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->checked());
  // Its own cross ends the clearing with it, the box unread and nothing sent.
  box->setChecked(true);
  auto cross = view::testing::named<components::DisplayButton>(*alert, "btnClose");
  ASSERT_NE(cross, nullptr);
  tapOn(*cross);
  settle();
  EXPECT_EQ(view::testing::topOf<components::GameAlert>(*stage), nullptr);
  EXPECT_TRUE(view::services().settings().asTemp().ShowPointClrFriendHint());
  EXPECT_TRUE(sends.empty());
  // Asked again, closed by the screen.
  tapRow(*panel, 20001, 550);
  ASSERT_NE(view::testing::topOf<components::GameAlert>(*stage), nullptr);
  panel->closeClearing();
  settle();
  // The price zone of a row without cool-down, and the middle of a row: the details.
  tapRow(*panel, 20002, 550);
  EXPECT_EQ(view::services().settings().asTemp().FriendID(), 20002u);
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  settle();
  tapRow(*panel, 20001, 300);
  EXPECT_EQ(view::services().settings().asTemp().FriendID(), 20001u);
  EXPECT_TRUE(logged("点击了FriendComponent对象!"));
}

// The bands' edges belong to them: 20 to 120 the portrait, 505 to 595 the price of a running cool-down.
TEST_F(FriendPanelTest, TheTapBandsEndAtTheirEdges) {
  addFriend({.id = 20001, .status = 0, .blessing = nowSeconds() + 3601});
  auto panel = open();
  const struct {
    double x;
    std::string_view opens;
  } cases[] = {{19, "details"}, {20, "line-up"}, {120, "line-up"}, {121, "details"},
               {504, "details"}, {505, "clearing"}, {595, "clearing"}, {596, "details"}};
  auto temp = view::services().settings().asTemp();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    temp.setDisplayBigHeroCardId(0);
    temp.setFriendID(0);
    tapRow(*panel, 20001, c.x);
    settle();
    std::string_view opened = "nothing";
    if (view::testing::topOf<components::GameAlert>(*stage)) opened = "clearing";
    else if (temp.DisplayBigHeroCardId() == 1001) opened = "line-up";
    else if (temp.FriendID() == 20001) opened = "details";
    EXPECT_EQ(opened, c.opens);
    panel->closeClearing();
    frame::g::event().runEventBridge("场景.关闭全部弹窗");
    settle();
  }
  EXPECT_TRUE(sends.empty());
}

TEST_F(FriendPanelTest, TheGetGoodsButtonGlowsOnlyWhileTheCollectionIsOpen) {
  view::services().info().friendGift().setSwapPropTime(86399);
  auto panel = open();
  EXPECT_FALSE(view::testing::named<components::DisplayButton>(*panel, "btGetGoods")->enabled());
  EXPECT_NE(view::testing::named(*panel, "collectTime"), nullptr);
  EXPECT_EQ(view::testing::named(*panel, "glow"), nullptr);
  // Fetched again a second later: open, and the glow plays.
  view::services().info().friendGift().setSwapPropTime(86400);
  frame::g::event().runEventBridge("AddFriends_event");
  EXPECT_TRUE(view::testing::named<components::DisplayButton>(*panel, "btGetGoods")->enabled());
  EXPECT_EQ(view::testing::named(*panel, "collectTime"), nullptr);
  ASSERT_NE(view::testing::named(*panel, "glow"), nullptr);
  tapOn(*view::testing::named<components::DisplayButton>(*panel, "btGetGoods"));
  ASSERT_EQ(sends.size(), 1u);
  answer(net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS{});
  EXPECT_FALSE(view::testing::named<components::DisplayButton>(*panel, "btGetGoods")->enabled());
  EXPECT_EQ(view::testing::named(*panel, "glow"), nullptr);
  EXPECT_NE(view::testing::named(*panel, "collectTime"), nullptr);
}

TEST_F(FriendPanelTest, SnapshotOfTheListWithAClosedAndAFollowedFriend) {
  addFriend({.id = 20001, .relation = 1, .status = 1, .blessing = nowSeconds() + 7200, .name = "Blue <b>"});
  addFriend({.id = 20002, .relation = 0, .status = 0, .name = "Red"});
  auto panel = open();
  auto rows = view::testing::cells<view::friends::FriendComponent>(*panel, "friends");
  ASSERT_EQ(rows.size(), 2u);
  const rt::Rectangle first = rows[0]->getBounds(stage.get());
  const rt::Rectangle second = rows[1]->getBounds(stage.get());
  auto& r = snap("friend_list.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(rgb(first.x + 5, first.y + 3), kCloseBadge & 0xFFFFFF);     // the close friend's badge
  EXPECT_EQ(rgb(second.x + 5, second.y + 3), kFollowBadge & 0xFFFFFF);  // the followed friend's
  EXPECT_EQ(rgb(first.x + 300, first.y + 108), kRowColour & 0xFFFFFF);  // the row's ground
  EXPECT_EQ(rgb(first.x + 600, first.y + 60), kEndColour & 0xFFFFFF);   // its right-hand end
  // The captain's head (the cached icon) in the portrait zone.
  EXPECT_EQ(rgb(first.x + 70, first.y + 60), 0x22AA22u);
}

}  // namespace
}  // namespace view::friends::testing
