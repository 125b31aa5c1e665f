/*
 * Drives three pop-ups through taps on the stage and checks what comes of them: events, sent
 * messages, purchases, hints and whether they close. The fixture keeps one list in which the
 * watched events, module switches and sends land in the order they happen, so an empty list shows
 * that a tap caused none of them. Tables and user data are in place before a pop-up that reads
 * them is pushed. The friend tests go one step further: they hand a raw reply back to the sent
 * request and check the friend list, the hint and the toast.
 */
#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "game/model/info_friend.h"
#include "game/view/components/AddFriends.h"
#include "game/view/components/BuyRoleCardBag.h"
#include "game/view/components/RoleCardNumOut.h"
#include "game/control/SocketItem.h"
#include "lib/data/CustomByteArray.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"

namespace view::testing {
namespace {

using components::AddFriends;

class PopupsTest : public ComponentFixture {
 protected:
  PopupsTest() {
    sys->set("stageHeight", 960);
    heard = [this](const Sent&) { bridges.push_back(game::control::keys::kSocketSend); };
    for (const char* key : {"场景.购买提示", "BuyRoleCardBag_event", "AddFriends_event"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args) {
        bridges.push_back(k);
      })).release();
    }
    frame::g::event().addEventBridge(rt::Value(probe), "场景.切换模块", rt::makeFunction([this](rt::Args a) {
      bridges.push_back("switch:" + a[0].toString());
    })).release();
  }
  bool open(const std::shared_ptr<rt::DisplayObject>& w) { return w && w->parent() != nullptr; }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> bridges;
};

TEST_F(PopupsTest, TheFullBagNoticeOffersItsFourWaysOut) {
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  expectErrorLine("框架 Error 模块 ID  ");
  expectErrorLine("框架 Error 模块 详细");
  auto w = std::dynamic_pointer_cast<components::RoleCardNumOut>(push("view_RoleCardNumOutPanel"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isAlert);
  EXPECT_EQ(w->x(), 70);
  EXPECT_EQ(w->y(), 300);
  ASSERT_EQ(w->texts().size(), 3u);
  EXPECT_EQ(w->texts()[2]->name(), "GZD00003");
  tapOn(*named<components::DisplayButton>(*w, "GZD00004"));
  EXPECT_EQ(bridges, (std::vector<std::string>{"场景.购买提示"}));
  EXPECT_TRUE(open(w));  // stays under the purchase dialog
  tapOn(*named<components::DisplayButton>(*w, "GZD00006"));
  EXPECT_FALSE(open(w));
  EXPECT_EQ(model::InfoModel::getThis(info).sessionVars().SaleCardSelectType(), 1u);
  // Shown again: working buttons.
  push("view_RoleCardNumOutPanel");
  ASSERT_NE(named<components::DisplayButton>(*w, "GZD00005"), nullptr);
  tapOn(*named<components::DisplayButton>(*w, "GZD00005"));
  EXPECT_FALSE(open(w));
  EXPECT_EQ(bridges.back(), "switch:view_strengthenPanel");
}

TEST_F(PopupsTest, BuyingRoomOffersTheVipRowAndBuysAtThePriceOfTheShowingNotTheFirst) {
  // The row stays in the test's hands, so a price changed later reaches the next showing through
  // the same tables.
  auto vipRow = rt::Object::create();
  vipRow->set("vip_lv", 2);
  vipRow->set("package_num2", 5);
  vipRow->set("package_price", 50);
  auto tree = rt::Object::create();
  tree->set("vipLevel", rt::Value(rt::Array::create({rt::Value(vipRow)})));
  auto tables = model::ReadModel::getThis(tree);
  recorder->tables = [&tables] { return tables; };
  useTexts({{"GZD00012", "%s slots"}, {"GZD00013", "%s ingots"}});
  auto user = rt::Object::create();
  // The balance equals the first price, and the test leaves it at 50. So 50 of 50 buys, and once
  // the price is 51 the same tap buys nothing and opens view_GoldNotEnoughPanel instead.
  user->set("rmb", 50);
  user->set("vip", 2);
  info->set("user", rt::Value(user));
  auto w = std::dynamic_pointer_cast<components::BuyRoleCardBag>(push("view_BuyRoleCardBag"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->price(), 50);
  EXPECT_EQ(w->texts()[1]->text(), "5 slots");
  EXPECT_EQ(w->texts()[2]->text(), "50 ingots");
  tapOn(*named<components::DisplayButton>(*w, "GZD00009"));  // exactly the price
  EXPECT_EQ(recorder->cardBagPurchases, (std::vector<int32_t>{50}));
  EXPECT_FALSE(open(w));
  vipRow->set("package_price", 51);  // the pop-up shown again reads the new price
  w = std::dynamic_pointer_cast<components::BuyRoleCardBag>(push("view_BuyRoleCardBag"));  // made anew
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->price(), 51);
  tapOn(*named<components::DisplayButton>(*w, "GZD00009"));
  EXPECT_EQ(recorder->cardBagPurchases.size(), 1u);
  EXPECT_FALSE(open(w));
  auto gold = frame::g::loader().asset().asset().getAssetClassObj("view_GoldNotEnoughPanel").nativeRef<rt::DisplayObject>();
  EXPECT_TRUE(open(gold));
}

TEST_F(PopupsTest, BuyingRoomWithoutAVipRowOnlyCloses) {
  auto user = rt::Object::create();
  // No tables are set here, so there is no row and no price. The balance of 500 makes sure that
  // the missing price stops the purchase and not a lack of money.
  user->set("rmb", 500);
  info->set("user", rt::Value(user));
  auto w = std::dynamic_pointer_cast<components::BuyRoleCardBag>(push("view_BuyRoleCardBag"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->price(), std::nullopt);
  tapOn(*named<components::DisplayButton>(*w, "GZD00009"));
  EXPECT_TRUE(recorder->cardBagPurchases.empty());
  EXPECT_FALSE(open(w));
}

// A VIP row worth 2 friends and a level row worth 1 put the limit at 3 for the user made here, and
// the friend list starts empty, so the limit does not hold back a send. The pop-up is pushed last,
// after the tables and the user it works from.
class AddFriendsTest : public PopupsTest {
 protected:
  AddFriendsTest() {
    auto tree = rt::Object::create();
    auto vip = rt::Array::create();
    auto row = rt::Object::create();
    row->set("vip_lv", 1);
    row->set("friend_limit", 2);
    vip->push(rt::Value(row));
    auto levels = rt::Array::create();
    auto lv = rt::Object::create();
    lv->set("lv", 10);
    lv->set("friend_max", 1);
    levels->push(rt::Value(lv));
    tree->set("vipLevel", rt::Value(vip));
    tree->set("userExp", rt::Value(levels));
    read = model::ReadModel::getThis(tree);
    recorder->tables = [this] { return read; };
    auto user = rt::Object::create();
    user->set("vip", 1);
    user->set("level", 10);
    info->set("user", rt::Value(user));
    info->set("friendList", rt::Value(rt::Array::create()));
    popup = std::dynamic_pointer_cast<AddFriends>(push("view_AddFriends"));
  }
  // Puts in a new list of n empty records, since only their number matters to the limit. The
  // pop-up is already open by then, so it has to count at the tap and not when shown.
  void friends(int n) {
    auto list = rt::Array::create();
    for (int i = 0; i < n; ++i) list->push(rt::Value(rt::Object::create()));
    info->set("friendList", rt::Value(list));
  }
  // Reads the id out of the recorded request, so call it only after checking that something was
  // sent.
  uint32_t sentId() { return sent<game::net::CS_PACK_PLAYER_ADD_FRIEND_RQ>()->miFriendID; }
  // A tap on the add button.
  void add() { tapOn(*named(*popup, "btAdd")); }

  std::shared_ptr<model::ReadModel> read;
  std::shared_ptr<AddFriends> popup;
  int& idErrors = recorder->socketIdErrors;
  std::vector<uint32_t>& results = recorder->socketErrors;
};

TEST_F(AddFriendsTest, TheLimitIsTheVipsPlusTheLevels) {
  EXPECT_EQ(AddFriends::friendLimit(*read, 1, 10), 3);
  EXPECT_EQ(AddFriends::friendLimit(*read, 9, 10), 1);
  // 3 friends at a limit of 3 already count as full: the tap gives the hint, keeps the pop-up open
  // and sends nothing.
  friends(3);
  named<rt::TextField>(*popup, "txInput")->setText("123");
  add();
  EXPECT_EQ(view::testing::textIdOf(*popup, "txHint"), "GZE00025");
  EXPECT_TRUE(open(popup));
  EXPECT_TRUE(bridges.empty());
}

TEST_F(AddFriendsTest, IdsOutside32BitsAreRefusedNotWrapped) {
  // Cut to 32 bits, 4294967296 would turn into 0 and 4294967297 into 1, a request for some other
  // player. The last three hold characters that are not digits. A refusal leaves the pop-up open,
  // so the next round can type into it.
  for (const char* text : {"4294967296", "4294967297", "99999999999", "12a", "-1", "1 2"}) {
    SCOPED_TRACE(text);
    named<rt::TextField>(*popup, "txInput")->setText(text);
    add();
    EXPECT_TRUE(bridges.empty());
    EXPECT_EQ(view::testing::textIdOf(*popup, "txHint"), "GZE00005");
    EXPECT_TRUE(open(popup));
  }
  named<rt::TextField>(*popup, "txInput")->setText("4294967295");
  add();
  ASSERT_EQ(bridges, (std::vector<std::string>{game::control::keys::kSocketSend}));
  EXPECT_EQ(sentId(), 4294967295u);
}

TEST_F(AddFriendsTest, AnEmptyInputDoesNothingAndAnIdIsSentAfterClosing) {
  add();
  EXPECT_TRUE(open(popup));
  EXPECT_TRUE(bridges.empty());
  named<rt::TextField>(*popup, "txInput")->setText("10086");
  add();
  EXPECT_FALSE(open(popup));
  ASSERT_EQ(bridges, (std::vector<std::string>{game::control::keys::kSocketSend}));
  EXPECT_EQ(sentId(), 10086u);
  EXPECT_EQ(sends.back().flags.repeat, 0u);  // a change on the server: never sent again on its own
  EXPECT_FALSE(sends.back().flags.alertOnFailure);    // nor offered again: a lost one says its outcome is unknown
}

// Each reply as the connection hands it over: the add request's reply handler with an id and a body.
TEST_F(AddFriendsTest, EachReplyEndsTheRequestOnce) {
  expectErrorLine("添加好友返回错误，包ID没有对应上");
  expectErrorLine("解二进制包readByte出错");
  // Types the id and taps, in a pop-up shown again if the last send closed it. An ASSERT that
  // fails in here returns from this lambda alone, so the test body would go on.
  auto send = [this](const char* id) {
    advanceWithFrames(kSecondTapMs + 100);  // each its own tap, not the rest of the last one's double tap
    if (!open(popup)) popup = std::dynamic_pointer_cast<AddFriends>(push("view_AddFriends"));  // a send closes it
    const size_t before = sends.size();
    named<rt::TextField>(*popup, "txInput")->setText(id);
    add();
    ASSERT_EQ(sends.size(), before + 1);
  };
  auto answer = [this](uint32_t id, lib::CustomByteArray& body) {
    answerRaw<game::net::CS_PACK_PLAYER_ADD_FRIEND_RQ>(id, body.bytes());
  };
  auto friendsNow = [this] { return model::InfoModel::getThis(info).friendList().getAll(); };
  {  // another message id: logged and handed over, nothing added
    // The add request expects reply id 50, so 52 ends in a count and a log line, and the empty
    // body adds no friend.
    send("7");
    lib::CustomByteArray body;
    answer(52, body);
    EXPECT_EQ(idErrors, 1);
    EXPECT_TRUE(logged("添加好友返回错误，包ID没有对应上52!=50"));
    EXPECT_TRUE(friendsNow().empty());
  }
  {  // result 0 but cut off before the friend record: nobody is added, the hint tells of it
    send("7");
    lib::CustomByteArray body;
    body.setEndian(rt::Endian::Little);
    body._w_Uint32(0);
    answer(50, body);
    EXPECT_TRUE(friendsNow().empty());
    // The send closed the pop-up, but the test's pointer keeps it alive, so its hint can still be
    // read.
    EXPECT_EQ(view::testing::textIdOf(*popup, "txHint"), "GZE00005");
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(results.empty());
  }
  {  // the connection gives up: nothing changes
    send("7");
    giveUp<game::net::CS_PACK_PLAYER_ADD_FRIEND_RQ>();
    EXPECT_TRUE(friendsNow().empty());
  }
  {  // success: the friend is added with its blessing counted from now
    send("7");
    // The friend record is written with the message's own writer, after the result of 0, so the
    // body has the order the handler reads.
    game::net::SC_PACK_PLAYER_ADD_FRIEND_RS rs;
    rs.miFirendData->miFriendID = 7;
    rs.miFirendData->mstrName = "张三";
    rs.miFirendData->miFriendBlessing = 3600;
    lib::CustomByteArray body;
    body.setEndian(rt::Endian::Little);
    body._w_Uint32(0);
    ASSERT_TRUE(rs.miFirendData->writeBody(body).ok());
    // Drops what the send left in the list, so that only the event raised by the reply is checked.
    bridges.clear();
    answer(50, body);
    auto list = friendsNow();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id(), 7u);
    EXPECT_EQ(list[0].name(), "张三");
    // The reply gives seconds still to run, while the friend keeps the second at which they end:
    // at a clock of 1000500 ms, 3600 becomes 1000 + 3600 = 4600.
    EXPECT_EQ(list[0].friendBlessing(), static_cast<uint32_t>(std::trunc(frame::g::wallClockMs() / 1000) + 3600));
    EXPECT_EQ(bridges, (std::vector<std::string>{"AddFriends_event"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"GVFTIP00009"}));
    EXPECT_EQ(named<rt::TextField>(*popup, "txInput")->text(), "");
  }
  {  // a refusal: the hint and the server's text
    send("8");
    lib::CustomByteArray body;
    body.setEndian(rt::Endian::Little);
    // A result other than 0, with no friend record behind it, is passed on as received, and the
    // friend from the block before stays the only one.
    body._w_Uint32(0x8000EA6D);
    answer(50, body);
    EXPECT_EQ(view::testing::textIdOf(*popup, "txHint"), "GZE00005");
    EXPECT_EQ(results, (std::vector<uint32_t>{0x8000EA6D}));
    EXPECT_EQ(friendsNow().size(), 1u);
  }
}

}  // namespace
}  // namespace view::testing
