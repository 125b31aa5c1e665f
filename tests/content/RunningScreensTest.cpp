// Screens on the running program, tapped as a player taps them, against the development server, which
// keeps what they change.

#include "tests/content/ProgramFixture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/model/info_friend.h"
#include "game/view/friend/FriendComponent.h"
#include "game/view/friend/FriendInfoWin.h"
#include "game/view/friend/FriendPanel.h"
#include "game/view/friend/FriendSwapWin.h"
#include "game/view/friend/SwapGood.h"
#include "game/view/friend/SwapSelectedInfo.h"
#include "game/view/mainstage/MenuEnd.h"

namespace {

using namespace program_testing;
using RunningScreensTest = ProgramTest;

// The friends tab of the bottom bar lists the sample's friends; a friend's offered good swapped for one of
// the player's own of the same value round-trips: the server keeps the new goods, the client shows them.
TEST_F(RunningScreensTest, TheFriendsTabListsFriendsAndAGoodsSwapRoundTrips) {
  homeStanding();
  auto bar = onStage<view::MenuEnd>();
  ASSERT_TRUE(bar);
  const auto& tab = bar->tab(3);
  const rt::Rectangle box = tab.getBounds(&tab);
  tapAt(tab, box.x + box.width / 2, box.y + box.height / 2);
  std::shared_ptr<view::friends::FriendPanel> panel;
  runUntil([&] { return (panel = onStage<view::friends::FriendPanel>()) && !panel->rows().empty(); }, kRoadFrames);
  ASSERT_TRUE(panel && !panel->rows().empty()) << "the friend list";
  settled(*panel);

  // The first friend of the list who offers goods and may swap.
  std::shared_ptr<view::friends::FriendComponent> row;
  for (const auto& r : panel->rows()) {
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
  std::vector<std::shared_ptr<view::friends::SwapGood>> cells;
  for (const auto& c : swap->list()->getAllContent())
    if (auto g = std::dynamic_pointer_cast<view::friends::SwapGood>(c); g && g->parent()) cells.push_back(g);
  ASSERT_FALSE(cells.empty()) << "own goods of the offer's value";
  tapAt(*cells.front(), 300, view::friends::FriendSwapWin::kRowHeight / 2);
  ASSERT_NE(swap->chosen(), 0u);
  const uint32_t swapsBefore = info().friendGift().swapCount();
  tapAt(*swap->names()->OKBtn(), 20, 10);
  runUntil([&] { return info().friendGift().swapCount() > swapsBefore; }, kRoadFrames);
  EXPECT_EQ(info().friendGift().swapCount(), swapsBefore + 1);
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "79"), 1) << "the swap is sent once";
  EXPECT_EQ(errors(), "");
}

}  // namespace
