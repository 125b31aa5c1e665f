// Screens on the running program, tapped as a player taps them, against the development server, which
// keeps what they change.

#include "tests/content/ProgramFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/app/AllData.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/GameAlert.h"
#include "game/view/friend/FriendComponent.h"
#include "game/view/friend/FriendInfoWin.h"
#include "game/view/friend/FriendPanel.h"
#include "game/view/friend/FriendSwapWin.h"
#include "game/view/friend/SwapGood.h"
#include "game/view/friend/SwapSelectedInfo.h"
#include "game/view/getreward/GetRewardBtn.h"
#include "game/view/getreward/GetRewardPanel.h"
#include "game/view/getreward/MoreButtonGroup.h"
#include "game/view/getreward/RewardComponent.h"
#include "game/view/getreward/RewardResultPanel.h"
#include "game/view/home/Index.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/mainstage/MenuTop.h"
#include "game/view/quest/GetPrizePanel.h"
#include "game/view/promotion/PromotionPanel.h"
#include "game/view/user/MessageBar.h"
#include "game/view/user/MessagePanel.h"
#include "game/view/user/MorePanel.h"
#include "game/view/user/SetBar.h"
#include "game/view/user/SetPanel.h"
#include "game/view/shop/MyShopPanel.h"
#include "game/view/shop/ShopKeys.h"

namespace {

using namespace program_testing;
class RunningScreensTest : public ProgramTest {
 protected:
  // The inbox opened from home by its mail button, standing, and the daily award's row, still to claim.
  std::shared_ptr<view::user::MessageBar> dailyAwardRow(view::home::Index& home) {
    tapMiddle(*home.topButton(4));
    std::shared_ptr<view::user::MessagePanel> inbox;
    runUntil([&] { return (inbox = onStage<view::user::MessagePanel>()) && !view::testing::allOf<view::user::MessageBar>(*inbox).empty(); }, kRoadFrames);
    EXPECT_TRUE(inbox && !view::testing::allOf<view::user::MessageBar>(*inbox).empty()) << "the inbox";
    if (!inbox) return nullptr;
    settled(*inbox);
    for (const auto& row : view::testing::allOf<view::user::MessageBar>(*inbox))
      if (row->button() && row->data() && row->data()->message_type() == 8) return row;
    ADD_FAILURE() << "the daily award's row";
    return nullptr;
  }
};

// The friends tab of the bottom bar lists the sample's friends; a friend's offered good swapped for one of
// the player's own of the same value round-trips: the server keeps the new goods, the client shows them.
TEST_F(RunningScreensTest, TheFriendsTabListsFriendsAndAGoodsSwapRoundTrips) {
  homeStanding();
  auto bar = onStage<view::MenuEnd>();
  ASSERT_TRUE(bar);
  tapMiddle(bar->tab(3));
  std::shared_ptr<view::friends::FriendPanel> panel;
  runUntil([&] { return (panel = onStage<view::friends::FriendPanel>()) && !view::testing::cells<view::friends::FriendComponent>(*panel, "friends").empty(); }, kRoadFrames);
  ASSERT_TRUE(panel && !view::testing::cells<view::friends::FriendComponent>(*panel, "friends").empty()) << "the friend list";
  settled(*panel);

  // The first friend of the list who offers goods and may swap.
  std::shared_ptr<view::friends::FriendComponent> row;
  for (const auto& r : view::testing::cells<view::friends::FriendComponent>(*panel, "friends")) {
    auto f = info().friendList().getItem("id", rt::Value(static_cast<double>(r->friendId())));
    if (f && f->relation() == 1 && f->swapItemList() && f->swapItemList()->size() > 0 && !row) row = r;
  }
  ASSERT_TRUE(row) << "a friend offering goods";
  tapAt(*row, 300, view::friends::FriendComponent::kHeight / 2);
  std::shared_ptr<view::friends::FriendInfoWin> details;
  runUntil([&] { return static_cast<bool>(details = onStage<view::friends::FriendInfoWin>()); }, kRoadFrames);
  ASSERT_TRUE(details) << "the friend's details";
  settled(*details);
  tapAt(*details, view::friends::FriendInfoWin::kGoodsX + 40, view::friends::FriendInfoWin::kGoodsY + 40);
  std::shared_ptr<view::friends::FriendSwapWin> swap;
  runUntil([&] { return static_cast<bool>(swap = onStage<view::friends::FriendSwapWin>()); }, kRoadFrames);
  ASSERT_TRUE(swap) << "the goods swap";
  settled(*swap);
  const auto cells = view::testing::cells<view::friends::SwapGood>(*swap, "goods");
  ASSERT_FALSE(cells.empty()) << "own goods of the offer's value";
  tapAt(*cells.front(), 300, view::friends::FriendSwapWin::kRowHeight / 2);
  ASSERT_NE(swap->chosen(), 0u);
  const uint32_t swapsBefore = info().friendGift().swapCount();
  tapAt(*view::testing::named<view::friends::SwapSelectedInfo>(*swap, "names")->OKBtn(), 20, 10);
  runUntil([&] { return info().friendGift().swapCount() > swapsBefore; }, kRoadFrames);
  EXPECT_EQ(info().friendGift().swapCount(), swapsBefore + 1);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "79"), 1) << "the swap is sent once";
  EXPECT_EQ(errors(), "");
}


// The shop tab's lottery entry: a single and a ten draw of the first row show their results and add the
// cards once each, and the server keeps them.
TEST_F(RunningScreensTest, ASingleAndATenDrawShowTheirResultsAndCreditTheCardsOnce) {
  homeStanding();
  auto bar = onStage<view::MenuEnd>();
  ASSERT_TRUE(bar);
  tapMiddle(bar->tab(4));
  std::shared_ptr<view::shop::MyShopPanel> shop;
  runUntil([&] { return static_cast<bool>(shop = onStage<view::shop::MyShopPanel>()); }, kRoadFrames);
  ASSERT_TRUE(shop) << "the shop hub";
  auto lotteryEntry = view::testing::named<rt::Sprite>(*shop, view::shop::keys::kImgLottery);
  ASSERT_TRUE(lotteryEntry) << "the lottery entry";
  settled(*shop);
  tapMiddle(*lotteryEntry);
  std::shared_ptr<view::getreward::GetRewardPanel> lottery;
  runUntil([&] { return (lottery = onStage<view::getreward::GetRewardPanel>()) && !view::testing::allOf<view::getreward::RewardComponent>(*lottery).empty(); },
           kRoadFrames);
  ASSERT_TRUE(lottery && !view::testing::allOf<view::getreward::RewardComponent>(*lottery).empty()) << "the lottery";
  settled(*lottery);

  for (const bool ten : {false, true}) {
    SCOPED_TRACE(ten ? "ten" : "one");
    // The ingot draw with cards (the sample holds ingots for one of each, not friendship points).
    std::shared_ptr<view::getreward::RewardComponent> row;
    for (const auto& r : view::testing::allOf<view::getreward::RewardComponent>(*lottery))
      if (r->kind().uitype == 2 && view::testing::named(*r, "tenDraws")) row = r;
    ASSERT_TRUE(row) << "the ingot row";
    const size_t cards = info().roleCard().getAll().size();
    auto draw = view::testing::named(*row, ten ? "tenDraws" : "oneDraw");
    ASSERT_TRUE(draw) << "the draw button";
    tapMiddle(*draw);
    std::shared_ptr<view::getreward::RewardResultPanel> result;
    runUntil([&] { return (result = onStage<view::getreward::RewardResultPanel>()) && result->revealed(); },
             kRoadFrames);
    ASSERT_TRUE(result && result->revealed()) << "the draw's result";
    EXPECT_EQ(result->bigCards().size(), ten ? 10u : 1u);
    // The role cards among them are in the collection once each (the equipment goes to the bag).
    const auto roles = static_cast<size_t>(std::count_if(result->bigCards().begin(), result->bigCards().end(),
                                                         [](const auto& shown) { return shown.role; }));
    EXPECT_EQ(info().roleCard().getAll().size(), cards + roles);
    frames(30);
    EXPECT_EQ(info().roleCard().getAll().size(), cards + roles) << "credited once";
    // Back to the lottery for the next draw.
    auto bar = view::testing::named<view::getreward::MoreButtonGroup>(*result, "moreButtonGroup");
    ASSERT_TRUE(bar && bar->back());
    tapMiddle(*bar->back());
    runUntil([&] { return !result->parent(); }, kRoadFrames);
    ASSERT_FALSE(result->parent()) << "the result's return";
    settled(*lottery);
  }
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "204"), 2) << "one request per draw";
  EXPECT_EQ(errors(), "");
}

// The home screen's mail button opens the inbox; the daily award's button claims it: the silver and ingots
// of the award are credited once and the mail is done on the server too.
TEST_F(RunningScreensTest, TheInboxClaimsAMailAward) {
  homeStanding();
  auto home = onStage<view::home::Index>();
  ASSERT_TRUE(home && home->topButton(4));
  auto award = dailyAwardRow(*home);
  ASSERT_TRUE(award);
  const double gold = info().user().gold(), ingots = info().user().rmb();
  tapMiddle(*award->button());
  runUntil([&] { return info().user().gold() > gold; }, kRoadFrames);
  EXPECT_EQ(info().user().gold(), gold + 500);
  EXPECT_EQ(info().user().rmb(), ingots + 20);
  EXPECT_FALSE(award->button()) << "a claimed mail has no button";
  frames(30);
  EXPECT_EQ(info().user().gold(), gold + 500) << "credited once";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "103"), 1);
  EXPECT_EQ(errors(), "");
}

// The mail poll runs again (as on leaving the guild hub): the inbox lists each mail once. A claim the server
// refuses shows the pack's words for its code, and the tap on its alert's cross closes it and claims nothing
// beneath.
TEST_F(RunningScreensTest, TheInboxListsEachMailOnceAndARefusedClaimsAlertClosesAlone) {
  homeStanding();
  auto home = onStage<view::home::Index>();
  ASSERT_TRUE(home && home->topButton(4));
  const auto before = requests();
  const size_t polls = static_cast<size_t>(std::count(before.begin(), before.end(), "61"));
  frame::g::event().runEventBridge("index_repeat_run");
  runUntil([&] {
    const auto all = requests();
    return static_cast<size_t>(std::count(all.begin(), all.end(), "61")) > polls;
  }, kRoadFrames);
  frames(30);
  std::vector<uint32_t> ids;
  for (auto list : {info().sysMessageList().getAll(), info().friMessageList().getAll()})
    for (const auto& m : list) ids.push_back(m.message_id());
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a mail listed twice";

  auto award = dailyAwardRow(*home);
  ASSERT_TRUE(award);
  // Claimed meanwhile on another device: the server refuses the claim.
  stopPump();
  const rt::Array& mail = *server_->sample().asObject()->get("user").asObject()->get("mail").asArray();
  for (size_t i = 0; i < mail.size(); ++i)
    if (mail.get(i).asObject()->get("miMessageID").toUint32() == award->data()->message_id())
      mail.get(i).asObject()->set("miFinishState", 1);
  startPump();
  tapMiddle(*award->button());
  std::shared_ptr<view::components::GameAlert> alert;
  runUntil([&] { return (alert = onStage<view::components::GameAlert>()) != nullptr; }, kRoadFrames);
  ASSERT_TRUE(alert) << "the refusal's alert";
  EXPECT_EQ(alert->content(), "该邮件不存在或已领取。");
  auto cross = view::testing::named(*alert, "btnClose");
  ASSERT_TRUE(cross);
  // Pressed and let go at once, as a mouse click comes to the window.
  view::testing::tapOn(shell_->stage(), *cross);
  frames(30);
  EXPECT_FALSE(onStage<view::components::GameAlert>()) << "the cross closes its alert";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "103"), 1) << "the cross claims nothing beneath";
  EXPECT_EQ(errors(), "");
}

// The bottom bar's last tab, its settings row and the music switch: the setting turns the music off.
TEST_F(RunningScreensTest, TheSettingsSwitchTheMusicOff) {
  homeStanding();
  auto bar = onStage<view::MenuEnd>();
  ASSERT_TRUE(bar);
  tapMiddle(bar->tab(5));
  std::shared_ptr<view::user::MorePanel> more;
  runUntil([&] { return (more = onStage<view::user::MorePanel>()) && !view::testing::cells<view::user::MorePanelComponent>(*more, "moreList").empty(); }, kRoadFrames);
  ASSERT_TRUE(more && !view::testing::cells<view::user::MorePanelComponent>(*more, "moreList").empty()) << "the more screen";
  settled(*more);
  std::shared_ptr<view::user::MorePanelComponent> settingsRow;
  for (const auto& row : view::testing::cells<view::user::MorePanelComponent>(*more, "moreList"))
    if (row->mcpType() == 6) settingsRow = row;
  ASSERT_TRUE(settingsRow) << "the settings row";
  tapAt(*settingsRow, view::user::MorePanelComponent::kWidth / 2, view::user::MorePanelComponent::kHeight / 2);
  std::shared_ptr<view::user::SetPanel> settings;
  runUntil([&] { return (settings = onStage<view::user::SetPanel>()) && !view::testing::cells<view::user::SetBar>(*settings, "settings").empty(); }, kRoadFrames);
  ASSERT_TRUE(settings && !view::testing::cells<view::user::SetBar>(*settings, "settings").empty()) << "the settings";
  settled(*settings);
  std::shared_ptr<view::user::SetBar> music;
  for (const auto& row : view::testing::cells<view::user::SetBar>(*settings, "settings"))
    if (row->row() == 1) music = row;
  ASSERT_TRUE(music) << "the music switch";
  auto& sys = app::AllData::getInstance().sys();
  ASSERT_GT(sys.music(), 0);
  tapAt(*music, view::user::SetBar::kWidth / 2, view::user::SetBar::kHeight / 2);
  frames(5);
  EXPECT_EQ(sys.music(), 0);
  EXPECT_EQ(music->value(), "0");
  EXPECT_EQ(errors(), "");
}

// The home screen's activities button opens the activities panel with the client's own rows (no activity
// server is installed here, so none is asked and nothing fails).
TEST_F(RunningScreensTest, TheActivitiesButtonOpensThePanelWithItsOwnRows) {
  homeStanding();
  auto home = onStage<view::home::Index>();
  ASSERT_TRUE(home && home->topButton(1));
  tapMiddle(*home->topButton(1));
  std::shared_ptr<view::promotion::PromotionPanel> panel;
  runUntil([&] { return (panel = onStage<view::promotion::PromotionPanel>()) && !view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").empty(); },
           kRoadFrames);
  ASSERT_TRUE(panel && !view::testing::cells<view::promotion::PromotionBar>(*panel, "activities").empty()) << "the activities panel";
  settled(*panel);
  EXPECT_TRUE(panel->activities().empty()) << "no activity server, no activities";
  auto back = view::testing::named<view::components::DisplayButton>(*panel, "back");
  ASSERT_TRUE(back) << "the return button";
  tapMiddle(*back);
  runUntil([&] { return !panel->parent(); }, kRoadFrames);
  EXPECT_FALSE(panel->parent()) << "the return closes it";
  EXPECT_EQ(errors(), "");
}


// Each button along the top of home opens its screen; the screen's way back brings the home screen back in
// view, answering taps, with the top bar over it.
TEST_F(RunningScreensTest, EveryTopButtonsScreenLeadsBackToHomeStanding) {
  // Level 35, so the sect tasks are open too.
  auto player = sample();
  objectAt(player.data, "player").set("miLv", 35);
  homeStanding(std::move(player));
  struct Route {
    const char* what;
    std::function<void()> open;
  };
  auto home = onStage<view::home::Index>();
  auto bar = onStage<view::MenuTop>();
  ASSERT_TRUE(home && bar);
  const std::vector<Route> routes = {
      {"the top bar's tasks", [&] { tapAt(*bar, 470 + 44, 47 + 44); }},
      {"the activities", [&] { tapMiddle(*home->topButton(1)); }},
      {"the daily rewards", [&] { tapMiddle(*home->topButton(2)); }},
      {"the sect tasks", [&] { tapMiddle(*home->topButton(3)); }},
      {"the messages", [&] { tapMiddle(*home->topButton(4)); }},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.what);
    route.open();
    frames(40);
    auto back = onStage<rt::DisplayObject>([](const rt::DisplayObject& o) {
      const auto& n = o.name();
      return (n == "back" || n == "return" || n == "close" || n == "returnBtn") && o.visible() && o.stage();
    });
    ASSERT_TRUE(back) << "a way back";
    tapMiddle(*back);
    frames(60);
    auto again = onStage<view::home::Index>();
    ASSERT_TRUE(again) << "home is on the stage again";
    settled(*again);
    EXPECT_TRUE(again->visible());
    EXPECT_GE(again->localToGlobal({0, 0}).x, 0) << "in view";
    EXPECT_TRUE(bar->parent() && bar->visible()) << "the top bar stays";
  }
  EXPECT_EQ(errors(), "");
}

}  // namespace
