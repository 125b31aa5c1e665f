// The inbox on the main stage: the rows in the inbox order under the three tabs and the level gates, each
// kind's button and its requests, a claim whose award still applies after the rows were rebuilt, a friend
// request finished only once the friend was added, the reply box, and a PNG with pixel probes.

#include "game/view/user/MessagePanel.h"

#include <gtest/gtest.h>

#include "game/app/AllData.h"
#include "game/model/info_friend.h"
#include "game/model/system_temp.h"
#include "game/view/components/GameAlert.h"
#include "game/net/friend.h"
#include "game/view/user/MessageBar.h"
#include "game/view/user/ReplyMessagePanel.h"
#include "tests/game/view/user/UserFixture.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

// fontconfig keeps its configuration for the life of the process (the rows lay out text).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::user::testing {
namespace {

namespace net = game::net;

constexpr uint32_t kSystemBg = 0xFF2A6E3A, kPlayerBg = 0xFF6E2A5A;

class MessagePanelTest : public UserFixture {
 protected:
  MessagePanelTest() {
    stage->setColor(0x000000);
    art["art/xiaoxi_xitong_02.png"] = {600, 130, kSystemBg};
    art["art/xiaoxi_hy_02.png"] = {600, 130, kPlayerBg};
    art["art/xiaoxi_xitong_01.png"] = {120, 30, 0xFFE0E0E0};
    art["art/xiaoxi_hy_01.png"] = {120, 30, 0xFFE0E0E0};
    // The formation screen is the battle's window: not in this program's asset list.
    expectErrorLine("[事件桥:弹出窗口]");
    expectErrorLine("框架 Error 模块 ID  ");
    expectErrorLine("框架 Error 模块 详细");
    expectErrorLine("没有取出来内容");
    expectErrorLine("位置错误啦");
  }
  std::shared_ptr<MessagePanel> open() { return module<MessagePanel>("view_messagePanel"); }
  static std::vector<uint32_t> shownIds(const MessagePanel& p) {
    std::vector<uint32_t> out;
    for (const auto& r : view::testing::allOf<view::user::MessageBar>(p)) out.push_back(r->data() ? r->data()->message_id() : 0);
    return out;
  }
  static std::shared_ptr<MessageBar> rowOf(const MessagePanel& p, uint32_t id) {
    for (const auto& r : view::testing::allOf<view::user::MessageBar>(p))
      if (r->data() && r->data()->message_id() == id) return r;
    return nullptr;
  }
  net::SC_PACK_PLAYER_FINISH_MESSAGE_RS goldAward(int32_t amount) {
    net::SC_PACK_PLAYER_FINISH_MESSAGE_RS rs;
    auto change = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
    change->miChgPropertyType = 4;
    change->miTargetValue = amount;
    rs.moAward->moAwardValueList->push_back(change);
    rs.moAward->miAwardValueCount = 1;
    return rs;
  }
};

TEST_F(MessagePanelTest, TabsShowTheListsInInboxOrderWithTheSystemMailOnTop) {
  mail(1, 1, 0, "gift");
  mail(2, 2, 30001, "hello");
  mail(3, 4, 30002);
  mail(4, 5, 30003);
  mail(5, 0, 0, "news", 30, 1);
  auto panel = open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->currentTab(), 0);
  EXPECT_EQ(shownIds(*panel), (std::vector<uint32_t>{1, 2, 4, 3, 5}));
  // Rows stand one under the other, 15 apart.
  const auto rows = view::testing::allOf<view::user::MessageBar>(*panel);
  EXPECT_EQ(rows[1]->y(), rows[0]->y() + rows[0]->rowHeight() + 15);
  tapOn(*panel->tabButton(1));
  EXPECT_EQ(panel->currentTab(), 1);
  EXPECT_EQ(shownIds(*panel), (std::vector<uint32_t>{2}));
  tapOn(*panel->tabButton(2));
  EXPECT_EQ(shownIds(*panel), (std::vector<uint32_t>{4, 3}));
  // Kinds 0 and 4 and done mail have no button.
  EXPECT_EQ(rowOf(*panel, 3)->button(), nullptr);
}

TEST_F(MessagePanelTest, ManyMailsMakeOnlyTheRowsInViewPlacedAsIfAllWereMade) {
  // Open claims of one and of several lines, the later entry on top.
  std::string longNote;
  for (int i = 0; i < 30; ++i) longNote += "a long note ";
  for (uint32_t id = 1; id <= 40; ++id)
    mail(id, 1, 0, id % 4 == 0 ? longNote : "gift");
  auto panel = open();
  EXPECT_LE(view::testing::allOf<view::user::MessageBar>(*panel).size(), 6u);  // 615 high: rows of 130 and more, plus one
  EXPECT_EQ(shownIds(*panel).front(), 40u);
  auto pane = std::dynamic_pointer_cast<ui::ScrollPaneContent>(panel->getChildByName("messages"));
  ASSERT_NE(pane, nullptr);
  // Scrolled down a row at a time to the end: every message comes into view once, in the inbox order,
  // each row under the one before with the gap, drawn for its own message with its button.
  std::vector<uint32_t> seen;
  double previousBottom = -15;
  for (double y = 0; y > -20000 && (seen.empty() || seen.back() != 1); y -= 60) {
    pane->content()->setY(y);
    for (const auto& row : view::testing::allOf<view::user::MessageBar>(*panel)) {
      const uint32_t id = row->data()->message_id();
      if (!seen.empty() && id >= seen.back()) continue;
      seen.push_back(id);
      EXPECT_DOUBLE_EQ(row->y(), previousBottom + 15) << id;
      previousBottom = row->y() + row->rowHeight();
      EXPECT_NE(row->button(), nullptr) << id;
      EXPECT_EQ(row->rowHeight() > MessageBar::kMinHeight, id % 4 == 0) << id;
    }
    EXPECT_LE(view::testing::allOf<view::user::MessageBar>(*panel).size(), 6u);
  }
  ASSERT_EQ(seen.size(), 40u);
  for (uint32_t i = 0; i < 40; ++i) EXPECT_EQ(seen[i], 40 - i);
  // The pane is as tall as the rows with their gaps, so the last row ends at the bottom of the view.
  EXPECT_DOUBLE_EQ(pane->config.lockContentRect()->height, previousBottom);
  // A tab tap starts again at the top.
  tapOn(*panel->tabButton(0));
  EXPECT_EQ(shownIds(*panel).front(), 40u);
  EXPECT_EQ(view::testing::allOf<view::user::MessageBar>(*panel).front()->y(), 0);
}

TEST_F(MessagePanelTest, FightMailNeedsLevelEighteenAndTheFightTabTwentyOne) {
  mail(3, 4, 30002);
  for (int32_t level : {17, 18, 21}) {
    view::services().info().user().setLevel(level);
    auto panel = open();
    EXPECT_EQ(shownIds(*panel).size(), level >= 18 ? 1u : 0u) << level;
    tapOn(*panel->tabButton(2));
    EXPECT_EQ(shownIds(*panel).size(), level >= 21 ? 1u : 0u) << level;
    switchTo("modA");
    settle();
  }
}

TEST_F(MessagePanelTest, AClaimMarksItsMessageAndAppliesTheAwardEvenAfterTheRowsWereRebuilt) {
  auto claimed = mail(1, 8, 0, "gift");
  mail(2, 1, 0, "other");
  auto panel = open();
  // Awards go to the program's player record.
  auto user = app::AllData::getInstance().info().user();
  user.setGold(1000);
  tapOn(*rowOf(*panel, 1)->button());
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].as<net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ>()->miMessageID, 1u);
  EXPECT_EQ(sends[0].flags.repeat, 0u);  // a claim is never sent again on its own
  // The rows are made anew before the reply arrives.
  tapOn(*panel->tabButton(0));
  answer(goldAward(500));
  EXPECT_EQ(claimed.finshState(), 1);
  EXPECT_EQ(user.gold(), 1500);
  // Drawn as done after the next rebuild: no button, and a second claim cannot start.
  tapOn(*panel->tabButton(0));
  EXPECT_EQ(rowOf(*panel, 1)->button(), nullptr);
  // The other claim, answered while its row is shown, takes the button at once.
  tapOn(*rowOf(*panel, 2)->button());
  answer(goldAward(1));
  EXPECT_EQ(rowOf(*panel, 2)->button(), nullptr);
  EXPECT_EQ(user.gold(), 1501);
}

TEST_F(MessagePanelTest, ARefusedClaimLeavesTheMessageOpen) {
  auto m = mail(1, 1, 0, "gift");
  auto panel = open();
  tapOn(*rowOf(*panel, 1)->button());
  answer(refusal<net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(0x80003001));
  EXPECT_EQ(m.finshState(), 0);
  EXPECT_NE(rowOf(*panel, 1)->button(), nullptr);
  EXPECT_EQ(recorder->socketErrors.size(), 1u);
}

// The refusal's alert stands over the rows: the tap that closes it, on its cross or on its veil, is its own
// and claims nothing beneath.
TEST_F(MessagePanelTest, ATapThatClosesTheRefusalsAlertClaimsNothingBeneath) {
  for (uint32_t id = 1; id <= 12; ++id) mail(id, 1, 0, "gift");
  auto panel = open();
  ASSERT_GE(view::testing::allOf<view::user::MessageBar>(*panel).size(), 4u);
  for (bool onTheCross : {true, false}) {
    SCOPED_TRACE(onTheCross ? "the cross" : "the veil");
    auto alert = std::dynamic_pointer_cast<components::GameAlert>(push("view_gameAlert"));
    ASSERT_NE(alert, nullptr);
    alert->setTitle("Note");
    alert->setContent("refused");
    alert->setAutoClose(5000);
    alert->setClickClose(true);
    settle();
    // Where a claim button stands under the alert, or the cross itself.
    rt::Point at;
    if (onTheCross) {
      const rt::Rectangle box = view::testing::named(*alert, "btnClose")->getBounds(stage.get());
      at = {box.x + box.width / 2, box.y + box.height / 2};
    } else {
      const rt::Rectangle box = view::testing::allOf<view::user::MessageBar>(*panel)[0]->button()->getBounds(stage.get());
      at = {box.x + box.width / 2, box.y + box.height / 2};
    }
    stage->injectMouseDown(at.x, at.y);
    advanceWithFrames(100);
    stage->injectMouseUp(at.x, at.y);
    settle();
    EXPECT_EQ(alert->parent(), nullptr);
    EXPECT_TRUE(sends.empty());
  }
}

TEST_F(MessagePanelTest, AFriendRequestIsFinishedOnlyOnceTheFriendWasAdded) {
  auto m = mail(7, 3, 30005);
  auto panel = open();
  tapOn(*rowOf(*panel, 7)->button());
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].as<net::CS_PACK_PLAYER_ADD_FRIEND_RQ>()->miFriendID, 30005u);
  answer(refusal<net::SC_PACK_PLAYER_ADD_FRIEND_RS>(0x80002723));
  EXPECT_EQ(sends.size(), 1u);  // no finish: the request stays to be accepted again
  tapOn(*rowOf(*panel, 7)->button());
  net::SC_PACK_PLAYER_ADD_FRIEND_RS added;
  added.miFirendData->miFriendID = 30005;
  added.miFirendData->mstrName = "P30005";
  answer(added);
  ASSERT_EQ(sends.size(), 3u);
  EXPECT_EQ(sends[2].as<net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ>()->miMessageID, 7u);
  EXPECT_TRUE(friendOf(30005).has_value());
  answer(net::SC_PACK_PLAYER_FINISH_MESSAGE_RS{});
  EXPECT_EQ(m.finshState(), 1);
  // A request from someone already a friend shows the friend's level and no button.
  mail(8, 3, 30005);
  switchTo("modA");
  settle();
  panel = open();
  ASSERT_NE(rowOf(*panel, 8), nullptr);
  EXPECT_EQ(rowOf(*panel, 8)->button(), nullptr);
}

TEST_F(MessagePanelTest, TheDuelFinishesThenPreparesTheArenaFight) {
  mail(4, 5, 30003);
  auto panel = open();
  tapOn(*rowOf(*panel, 4)->button());
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_NE(sends[0].as<net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ>(), nullptr);
  auto temp = view::services().settings().asTemp();
  EXPECT_EQ(temp.PvPFightID(), 30003u);
  EXPECT_EQ(temp.PvPFightName(), "P30003");
  EXPECT_EQ(view::services().info().FightType(), 1u);
}

TEST_F(MessagePanelTest, TheReplyBoxSendsToTheSenderAndLeavesOnSuccess) {
  addFriend({.id = 30001});
  mail(2, 2, 30001, "hi <b>there</b>");
  auto panel = open();
  // The sender's text is escaped in the row: shown as it was written, not as markup.
  EXPECT_NE(rowOf(*panel, 2)->content()->text().find("hi <b>there</b>"), std::string::npos);
  tapOn(*rowOf(*panel, 2)->button());
  auto box = view::testing::named<ReplyMessagePanel>(*panel, "replyBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->receiver(), 30001u);
  EXPECT_EQ(view::testing::named<rt::TextField>(*box, "input")->text(), "hint");
  auto send = box->getChildByName("send");
  ASSERT_NE(send, nullptr);
  tapOn(*send);
  EXPECT_TRUE(sends.empty());  // the hint is not sent
  view::testing::named<rt::TextField>(*box, "input")->setText("see you");
  tapOn(*send);
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<net::CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ>();
  EXPECT_EQ(rq->miReceiverID, 30001u);
  EXPECT_EQ(rq->mstrMessage, "see you");
  answer(net::SC_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RS{});
  EXPECT_EQ(box->parent(), nullptr);
  EXPECT_EQ(box->receiver(), 0u);
  EXPECT_EQ(toasts.back(), "GGTIP0017");
}

TEST_F(MessagePanelTest, SnapshotOfSystemAndPlayerRows) {
  mail(1, 1, 0, "gift");
  mail(2, 2, 30001, "hello");
  auto panel = open();
  const auto rows = view::testing::allOf<view::user::MessageBar>(*panel);
  ASSERT_EQ(rows.size(), 2u);
  const rt::Rectangle first = rows[0]->getBounds(stage.get());
  const rt::Rectangle second = rows[1]->getBounds(stage.get());
  auto& r = snap("inbox.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(rgb(first.x + 300, first.y + 120), kSystemBg & 0xFFFFFF);
  EXPECT_EQ(rgb(second.x + 300, second.y + 120), kPlayerBg & 0xFFFFFF);
  const uint32_t gap = rgb(first.x + 300, first.y + rows[0]->rowHeight() + 7);  // between the rows
  EXPECT_NE(gap, kSystemBg & 0xFFFFFF);
  EXPECT_NE(gap, kPlayerBg & 0xFFFFFF);
}

}  // namespace
}  // namespace view::user::testing
