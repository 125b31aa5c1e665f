// Befriending the stranger of a won fight: the offer shows the stranger, adding sends the request and both
// buttons leave the stranger out of the assist list and go back to the stage list.

#include "game/view/friend/FriendAddPanel.h"

#include <gtest/gtest.h>

#include "game/model/info_copy.h"
#include "game/net/friend.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/Widgets.h"

namespace view::friends::testing {
namespace {

namespace net = game::net;

// Opens the panel, taps its buttons and checks both the packets caught in sends and the shared
// models left behind. The constructor prepares the state the panel reads: copy() names helper
// 20021 on gate 101, and strangerList() holds the record with the same id. The tests then call
// open() and tapOn(), and two of them go on to answer() with a hand-made reply.
class FriendAddPanelTest : public FriendFixture {
 protected:
  FriendAddPanelTest() {
    // The stage list is another feature's module: not in this program's asset list yet.
    expectErrorLine("[事件桥:切换模块]");
    expectErrorLine("框架 Error 模块 ID  ");
    expectErrorLine("框架 Error 模块 详细");
    expectErrorLine("没有取出来内容");
    frame::g::event().addEventBridge(rt::Value(probe), "AddFriends_event", rt::makeFunction([this] {
      bridges.push_back("AddFriends_event");
    })).release();
    auto copy = view::services().info().copy();
    copy.setHelpFriendId(20021);
    copy.setSmall(101);
    // Rating 3 marks gate 101 as cleared before, so closing the panel starts no tutorial flow
    // unless a test lowers the rating to 0.
    copy.setOldQuality(3);
    model::StrangerModel s;
    s.setId(20021);
    s.setName("Wanderer");
    s.setCaptionCardLv(7);
    view::services().info().strangerList().addItem(s);
  }
  std::shared_ptr<FriendAddPanel> open() {
    auto p = std::dynamic_pointer_cast<FriendAddPanel>(push("view_friendAddPanel"));
    settle();
    return p;
  }
  // True while stranger 20021 is still on the list, in the sense of remaining, so the tests expect
  // false once a button was tapped.
  bool strangerLeft() {
    return view::services().info().strangerList().getItem("id", rt::Value(20021)).has_value();
  }
};

TEST_F(FriendAddPanelTest, AddingSendsTheRequestAndTheReplyMakesTheFriend) {
  auto panel = open();
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(view::testing::named(*panel, "name"), nullptr);
  EXPECT_FALSE(panel->showEnd);
  EXPECT_FALSE(panel->showCenter);
  tapOn(*view::testing::named(*panel, "btAdd"));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].as<net::CS_PACK_PLAYER_ADD_FRIEND_RQ>()->miFriendID, 20021u);
  EXPECT_EQ(sends[0].flags.repeat, 0u);
  // The stranger and the panel go on the tap itself, before a reply exists, which is why a refusal
  // later puts nobody back.
  EXPECT_FALSE(strangerLeft());
  EXPECT_EQ(panel->parent(), nullptr);
  net::SC_PACK_PLAYER_ADD_FRIEND_RS rs;
  rs.miFirendData->miFriendID = 20021;
  rs.miFirendData->mstrName = "Wanderer";
  // The reply gives the cool-down as 600 seconds still to run, while the model keeps the moment it
  // ends: received at second 1000 it would be stored as 1600. The check allows 1 because the clock
  // may reach the next second in between.
  rs.miFirendData->miFriendBlessing = 600;
  rs.miFirendData->miRelation = 0;
  auto swap = std::make_shared<net::Stru_SWAP_PROPS>();
  swap->miPropsType = 3;
  swap->miPropsTypeID = 3001;
  swap->miPropsCount = 4;
  rs.miFirendData->miSwapPropsList->push_back(swap);
  answer(rs);
  auto f = friendOf(20021);
  ASSERT_TRUE(f.has_value());
  EXPECT_NEAR(f->friendBlessing(), nowSeconds() + 600, 1);
  ASSERT_EQ(f->swapItemList()->size(), 1u);
  // The packet's miPropsTypeID turns up in the model under the name planId.
  EXPECT_EQ(f->swapItemList()->get(0).asObject()->get("planId").toUint32(), 3001u);
  EXPECT_EQ(f->captionCardSkillId(), 0u);
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "AddFriends_event"), bridges.end());
  EXPECT_TRUE(logged("添加好友成功!"));
}

TEST_F(FriendAddPanelTest, ARefusedAddAddsNobodyAndTheStrangerStaysGone) {
  auto panel = open();
  tapOn(*view::testing::named(*panel, "btAdd"));
  answer(refusal<net::SC_PACK_PLAYER_ADD_FRIEND_RS>(4));
  EXPECT_FALSE(friendOf(20021).has_value());
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{4}));
  EXPECT_FALSE(strangerLeft());
}

TEST_F(FriendAddPanelTest, DecliningSendsNothingAndAStrangerNoLongerListedShowsOnlyTheButtons) {
  auto panel = open();
  tapOn(*view::testing::named(*panel, "btCancel"));
  EXPECT_TRUE(sends.empty());
  EXPECT_FALSE(strangerLeft());
  EXPECT_EQ(panel->parent(), nullptr);
  panel = open();
  view::services().info().copy().setHelpFriendId(20021);  // the stage list shown meanwhile starts over
  // The first btCancel took the record out, so the second opening finds no stranger for 20021 and
  // shows no name, yet the add button still sends the id.
  EXPECT_EQ(view::testing::named(*panel, "name"), nullptr);
  ASSERT_NE(view::testing::named(*panel, "btAdd"), nullptr);
  tapOn(*view::testing::named(*panel, "btAdd"));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].as<net::CS_PACK_PLAYER_ADD_FRIEND_RQ>()->miFriendID, 20021u);
}

TEST_F(FriendAddPanelTest, TheGatesEndTutorialRunsOnlyForAGateNotClearedBefore) {
  std::vector<std::string> flows;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.设置引导流程", rt::makeFunction([&](rt::Args a) {
    // A call without arguments is recorded as an empty text, so it would still break the check for
    // no flows.
    flows.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  tapOn(*view::testing::named(*open(), "btCancel"));
  EXPECT_TRUE(flows.empty());  // cleared before: rating 3
  auto again = open();
  auto copy = view::services().info().copy();  // the stage list shown meanwhile starts over
  // Written after open() and before the tap, so these are the values in force when the button is
  // handled.
  copy.setHelpFriendId(20021);
  copy.setSmall(101);
  copy.setOldQuality(0);
  tapOn(*view::testing::named(*again, "btAdd"));
  EXPECT_EQ(flows, (std::vector<std::string>{"16_0"}));  // the end of gate 101
}

}  // namespace
}  // namespace view::friends::testing
