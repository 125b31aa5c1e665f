// Lottery draws: the request, the winnings and the cost applied on success, the result list, the panel
// chosen by what the draw gave, the quest hooks after success only, and every failure ending the draw.

#include "game/handle/GetRewardMsgCount.h"

#include <algorithm>

#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/task.h"
#include "tests/game/handle/SweepFixture.h"

namespace handle {
namespace {

using game::net::SC_PACK_PLAYER_LOTTERY_RS1;

// A test draws, answers with a built reply, then reads balances, result list and panels. The price
// rows and opening balances come from the constructor, so expected amounts are worked out from
// there.
class GetRewardMsgCountTest : public testing::SweepTest {
 protected:
  GetRewardMsgCountTest() {
    // The cards built by won() have type 10 and refer to this row.
    row("cardRole", {{"card_id", 10}, {"Cquality", 3}});
    // The cost type picks the balance to charge: 10 is rmb, 14 friendship, 24 guild coins and 4
    // gold. Ten draws have a price of their own, here 900 and not ten times 100.
    row("lotteryTypeData", {{"Lottery_typeid", 1}, {"bigtype", 1}, {"costtype", 10}, {"costnum", 100}, {"tencostnum", 900}});
    row("lotteryTypeData", {{"Lottery_typeid", 2}, {"bigtype", 2}, {"costtype", 14}, {"costnum", 10}, {"tencostnum", 90}});
    row("lotteryTypeData", {{"Lottery_typeid", 3}, {"bigtype", 2}, {"costtype", 24}, {"costnum", 5}, {"tencostnum", 50}});
    row("lotteryTypeData", {{"Lottery_typeid", 106}, {"bigtype", 2}, {"costtype", 4}, {"costnum", 1000}});
    user.setRmb(5000);
    user.setGold(5000);
    user.setFriendship(500);
  }

  // Takes the kind first, though the request wants the type first. Swapping the two in a call
  // still compiles, as both are plain integers.
  void draw(int32_t kind, int32_t times, int32_t type = 1) {
    GetRewardMsgCount::sendGetRewardReq(type, kind, times, [this] { ++oks; }, [this] { ++fails; });
  }
  // Card ids start at 100 and item ids at 200, so an entry in the result list tells where it came
  // from. The counts are filled in beside the lists and have to agree with them.
  static SC_PACK_PLAYER_LOTTERY_RS1 won(uint32_t cards, uint32_t items) {
    SC_PACK_PLAYER_LOTTERY_RS1 rs;
    for (uint32_t i = 0; i < cards; ++i) {
      auto c = std::make_shared<game::net::Stru_CARD_DISPLAY_INFO>();
      c->miCardID = 100 + i;
      c->miCardTypeID = 10;
      c->miCardLv = 1;
      rs.moAward->moCardList->push_back(c);
    }
    for (uint32_t i = 0; i < items; ++i) rs.moAward->moPropsList->push_back(item(200 + i, 3, 1));
    rs.moAward->miCardCount = cards;
    rs.moAward->miPropsCount = items;
    return rs;
  }
  static std::shared_ptr<game::net::Stru_PROPS_INST_INFO> item(uint32_t id, uint32_t kind, uint32_t count) {
    auto p = std::make_shared<game::net::Stru_PROPS_INST_INFO>();
    p->miPropsID = id;
    p->miPropsType = kind;
    p->miPropsTypeID = 7;
    p->miCount = count;
    return p;
  }
  // Despite the field's name the tests expect the amount to be added to the balance: 30 on 5000
  // gives 5030 before the cost. The count is taken after the push, so calls can be repeated on one
  // reply.
  static void currency(SC_PACK_PLAYER_LOTTERY_RS1& rs, uint32_t kind, int32_t amount) {
    auto c = std::make_shared<game::net::Stru_ACTION_PROPERTY_CHG>();
    c->miChgPropertyType = kind;
    c->miTargetValue = amount;
    rs.moAward->moAwardValueList->push_back(c);
    rs.moAward->miAwardValueCount = static_cast<uint32_t>(rs.moAward->moAwardValueList->size());
  }
  std::shared_ptr<rt::Array> results() { return all().sys().asTemp().ChouJiangResult(); }
  // Opened panels come from the socket's windows and closed ones from the bridge calls, so opens
  // are listed before closes whatever order they happened in. Other windows, such as the alert,
  // are left out.
  std::vector<std::string> panels() {
    std::vector<std::string> out;
    for (const auto& w : socket->windows)
      if (w.find("RewardPanel") != std::string::npos) out.push_back("open " + w);
    for (const auto& c : ran("场景.关闭弹窗 ")) out.push_back("close " + c.substr(c.find(' ') + 1));
    return out;
  }

  // Works on the stored record and is no snapshot: the tests read balances through it after the
  // handler has changed them.
  model::UserModel user = all().info().user();
  int oks = 0, fails = 0;
};

TEST_F(GetRewardMsgCountTest, TenCardDrawAppliesWinningsAndCostAfterTheReply) {
  draw(1, 10);
  EXPECT_EQ(GetRewardMsgCount::idReward(), 1);
  ASSERT_EQ(socket->sent.size(), 1u);
  // One byte each for type, kind and times.
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{1, 1, 10}));
  const auto& s = socket->sent.front();
  EXPECT_EQ(s.flags.repeat, 0u);  // it spends: never sent again on its own
  EXPECT_TRUE(s.flags.closeWhenDone);
  EXPECT_FALSE(s.flags.alertOnFailure);
  EXPECT_TRUE(s.flags.showWaiting);
  EXPECT_EQ(ran("场景.打开提示"), (std::vector<std::string>{"场景.打开提示 抽奖请求信息 5000 false"}));
  EXPECT_TRUE(ran("hand_finish_task").empty()) << "not before the reply";
  EXPECT_EQ(user.rmb(), 5000) << "the cost waits for the reply";

  auto rs = won(3, 7);
  currency(rs, 10, 30);
  currency(rs, 11, 5);
  socket->answer(rs);
  EXPECT_EQ(all().info().roleCard().getAll().size(), 3u);
  EXPECT_EQ(all().info().props().getAll().size(), 7u);
  EXPECT_EQ(results()->size(), 12u) << "3 cards, 7 items, 2 currency changes";
  // The list runs cards, items, currencies: three cards at 0 to 2, seven items at 3 to 9, two
  // currencies at 10 and 11. The checks at 0, 3 and 11 pin that order.
  EXPECT_EQ(results()->get(0).asObject()->get("miCardID").toUint32(), 100u);
  EXPECT_EQ(results()->get(3).asObject()->get("miPropsID").toUint32(), 200u);
  EXPECT_EQ(results()->get(11).asObject()->get("type").toUint32(), 11u);
  EXPECT_EQ(results()->get(11).asObject()->get("count").toUint32(), 5u);
  // Winnings and cost meet on the same balance: 5000 + 30 - 900 = 4130.
  EXPECT_EQ(user.rmb(), 5000 + 30 - 900);
  EXPECT_EQ(user.prestige(), 0) << "other kinds are shown, not applied";
  EXPECT_EQ(ran("hand_finish_task"), (std::vector<std::string>{"hand_finish_task 51"}));
  EXPECT_EQ(ran("场景.关闭提示").size(), 1u);
  EXPECT_EQ(panels(), (std::vector<std::string>{"open view_showTenRewardPanel", "close view_showOneRewardPanel"}));
  EXPECT_EQ(ran("数据.人物卡牌数量变化").size(), 1u);
  EXPECT_EQ(ran("数据.背包材料数量变化").size(), 1u);
  EXPECT_EQ(oks + fails, 0) << "the panel takes over a shop draw";
}

// What was won decides, not the number of draws asked for. Two cards or ten items bring the ten
// panel; a single card, nine items or currency alone bring the single one. In each case the other
// panel is closed.
TEST_F(GetRewardMsgCountTest, PanelFollowsWhatTheDrawGave) {
  struct Case {
    const char* name;
    int32_t times;
    uint32_t cards, items;
    std::vector<std::string> want;
  } cases[] = {
      {"one draw, one card", 1, 1, 0, {"open view_showOneRewardPanel", "close view_showTenRewardPanel"}},
      {"one draw, only currency", 1, 0, 0, {"open view_showOneRewardPanel", "close view_showTenRewardPanel"}},
      {"ten draws giving one card", 10, 1, 0, {"open view_showOneRewardPanel", "close view_showTenRewardPanel"}},
      {"two cards and three items", 10, 2, 3, {"open view_showTenRewardPanel", "close view_showOneRewardPanel"}},
      {"one draw giving two cards", 1, 2, 0, {"open view_showTenRewardPanel", "close view_showOneRewardPanel"}},
      {"nine items", 10, 0, 9, {"open view_showOneRewardPanel", "close view_showTenRewardPanel"}},
      {"ten items", 10, 0, 10, {"open view_showTenRewardPanel", "close view_showOneRewardPanel"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both recordings have to be emptied for each case, or panels() would also return the panels
    // of the cases before.
    socket->windows.clear();
    bridges.clear();
    draw(1, c.times);
    auto rs = won(c.cards, c.items);
    // Each of the seven cases wins 1 gold, which adds up to the 7 in the wheel's check below.
    currency(rs, 4, 1);
    socket->answer(rs);
    EXPECT_EQ(panels(), c.want);
  }
  // The prize wheel opens no panel and calls ok.
  socket->windows.clear();
  bridges.clear();
  draw(106, 1, 2);
  socket->answer(won(1, 0));
  EXPECT_TRUE(panels().empty());
  EXPECT_EQ(oks, 1);
  // 5000 and the 7 gold won above, less the wheel's price of 1000, leaves 4007.
  EXPECT_EQ(user.gold(), 5000 + 7 - 1000);
  EXPECT_EQ(ran("hand_finish_task"), (std::vector<std::string>{"hand_finish_task 52"}));
}

TEST_F(GetRewardMsgCountTest, WonItemsStackOnlyWhenNotCardsOrEquipment) {
  auto props = all().info().props();
  // Two held items with a count of 2 each: 200 is of kind 3, which stacks, and 300 of kind 2,
  // which is equipment.
  for (uint32_t id : {200u, 300u}) {
    model::PropsModel held;
    held.setServerId(id);
    held.setType(id == 200 ? 3 : 2);
    held.setCount(2);
    props.addItem(held);
  }
  draw(2, 10);
  SC_PACK_PLAYER_LOTTERY_RS1 rs;
  rs.moAward->moPropsList->push_back(item(200, 3, 5));
  auto equipment = item(300, 2, 1);
  // A value other than 1, to show that protect() reads 2 as true as well.
  equipment->miProtect = 2;
  rs.moAward->moPropsList->push_back(equipment);
  socket->answer(rs);
  // The 5 won join the 2 held under the same server id.
  EXPECT_EQ(props.getItem("serverId", 200)->count(), 7u);
  EXPECT_EQ(props.getList("serverId", 300).size(), 2u) << "won equipment is always a new item";
  EXPECT_TRUE(props.getList("serverId", 300).back().protect());
  EXPECT_EQ(user.friendship(), 500 - 90);
  // Guild coins come off the member record, never below 0.
  all().info().alliance().me().setMoney(3);
  // One draw of kind 3 costs 5 and the member has 3. In 32-bit unsigned arithmetic 3 - 5 would
  // wrap to 4294967294, so the charge has to stop at 0.
  draw(3, 1);
  socket->answer(SC_PACK_PLAYER_LOTTERY_RS1());
  EXPECT_EQ(all().info().alliance().me().money(), 0u);
  // A kind without a row is not sent, so nothing is deducted.
  const size_t sent = socket->sent.size();
  draw(77, 10);
  EXPECT_EQ(socket->sent.size(), sent);
  EXPECT_EQ(user.friendship(), 500 - 90);
  EXPECT_EQ(user.rmb(), 5000);
}

TEST_F(GetRewardMsgCountTest, EveryFailureEndsTheDrawOnce) {
  // A refusal: fail, the overlay closed, the server's text; nothing added, deducted or reported.
  all().sys().asTemp().setChouJiangResult(rt::Array::create({1}));
  // The result list still holds an entry put there beforehand, so finding it empty later proves
  // that this draw cleared it.
  draw(1, 1);
  // The refused reply carries a card and an item all the same, so the empty card list below shows
  // that the award is ignored when the result is an error.
  auto refused = won(1, 1);
  refused.miResult = 0x80000005u;
  socket->answer(refused);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(results()->size(), 0u) << "emptied whatever the reply";
  EXPECT_TRUE(all().info().roleCard().getAll().empty());
  EXPECT_EQ(user.rmb(), 5000);
  EXPECT_TRUE(ran("hand_finish_task").empty()) << "no quest progress for a refused draw";
  // Compares the whole list, so a reward panel or a login window beside the alert would fail here
  // too.
  EXPECT_EQ(socket->windows, (std::vector<std::string>{"view_gameAlert"}));
  EXPECT_EQ(ran("场景.关闭提示").size(), 1u);
  // Another reply id: the login window, fail, the overlay closed.
  draw(1, 1);
  socket->answer(won(1, 0), 9);
  EXPECT_EQ(fails, 2);
  EXPECT_EQ(socket->windows.back(), "view_loginview");
  EXPECT_EQ(ran("场景.关闭提示").size(), 2u);
  EXPECT_TRUE(all().info().roleCard().getAll().empty());
  // No answer, or one cut off after a result of 0: the server may have counted the draw. Fail, the overlay
  // closed, and the one alert that says its outcome is unknown; nothing is taken here, the next login's
  // record says what was drawn.
  text("GZD00017", "[unknown title]");
  // Counts over the whole log, which is not emptied in between, so the total is 1 after the lost
  // reply and 2 after the cut one.
  const auto unknownAlerts = [] {
    return std::count_if(frame::g::log().entries().begin(), frame::g::log().entries().end(),
                         [](const auto& e) { return e->info == "提示框 : [unknown title]"; });
  };
  // Cleared so that the emptiness check after the failure covers this draw alone and not the alert
  // and login window from above.
  socket->windows.clear();
  draw(1, 1);
  socket->fail();
  EXPECT_EQ(fails, 3);
  EXPECT_EQ(ran("场景.关闭提示").size(), 3u);
  EXPECT_TRUE(socket->windows.empty());
  EXPECT_EQ(unknownAlerts(), 1);
  expectErrorLine("解二进制包readByte出错");
  draw(1, 1);
  // Four bytes keep the result and drop the award, so the handler sees a success it cannot finish
  // reading.
  socket->answerCut(won(1, 1), 4);
  EXPECT_EQ(fails, 4);
  EXPECT_EQ(unknownAlerts(), 2);
  EXPECT_EQ(user.rmb(), 5000);
  EXPECT_TRUE(all().info().roleCard().getAll().empty());
  // Four draws and four fails, with no success: each failure path reports exactly once.
  EXPECT_EQ(oks, 0);
}

// The first draw leaves a friendship price of 90 in use. An unknown kind followed by an rmb draw
// then shows whether that price is charged a second time.
TEST_F(GetRewardMsgCountTest, UnknownKindIsNotSentAndLeavesNoPriceBehind) {
  draw(2, 10);  // friendship, 90
  socket->answer(won(1, 0));
  EXPECT_EQ(user.friendship(), 500 - 90);
  const size_t sent = socket->sent.size();
  draw(77, 10);
  EXPECT_EQ(socket->sent.size(), sent) << "a kind without a row is not sent";
  // No reply is involved: the fail callback runs although nothing was sent, so a caller waiting on
  // the draw is released.
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(ran("场景.打开提示").size() == 1u) << "no overlay for the refused send";
  EXPECT_EQ(GetRewardMsgCount::idReward(), 2) << "the bar keeps the last kind sent";
  draw(1, 1);
  socket->answer(won(1, 0));
  EXPECT_EQ(user.friendship(), 500 - 90) << "no earlier price taken off again";
  // Only the rmb price of a single draw is taken, 5000 - 100 = 4900, while friendship stays at
  // 410.
  EXPECT_EQ(user.rmb(), 5000 - 100);
}

}  // namespace
}  // namespace handle
