// A friend's details on the main stage: the friend named by the scratch record, the gift, the deletion, a
// message, the goods (random ones for the game's own helpers) and the way into the swap, and a PNG.

#include "game/view/friend/FriendInfoWin.h"

#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "game/net/friend.h"
#include "game/view/components/GameAlert.h"
#include "game/view/friend/BgFrame.h"
#include "lib/util/StringReplace.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/Widgets.h"

namespace view::friends::testing {
namespace {

namespace net = game::net;

// Drives the friend details window from opening to closing and checks the packets, prompts, models
// and pixels that result. A friend id goes into asTemp() before the window is pushed, and the
// window looks the friend up from there. Taps then end in a prompt recorded in bridges or put a
// request into sends, and answer() plays the server's part, after which the models change. The
// window object is reused between openings, so open() closes a shown one first. The colours here
// let the snapshot tell the parts of the frame apart.
constexpr uint32_t kFrameLeft = 0xFF8040C0, kFrameMiddle = 0xFF40C080, kInfoBg = 0xFF203050;

// Adds plain-coloured art, texts, an item row and one banned word to the friend fixture, with
// helpers that open the window and read back its alerts and prompts.
class FriendInfoWinTest : public FriendFixture {
 protected:
  static std::shared_ptr<components::DisplayButton> giftButton(const FriendInfoWin& w) {
    return view::testing::named<components::DisplayButton>(w, "btGift");
  }
  FriendInfoWinTest() {
    stage->setColor(0x000000);
    art["art/jiaohuan_bg_1.png"] = {40, 150, kFrameLeft};
    art["art/jiaohuan_bg_2.png"] = {40, 150, kFrameMiddle};
    art["art/haoyou_bg.png"] = {300, 220, kInfoBg};
    rows.add("itemData", {{"Itemid", 3002}, {"Name", 350001}, {"quality", 2}, {"value", 20}});
    useTexts({{"GZE01013", "Say something"}, {"GZE00014", "Friend"}, {"GZE00015", "%s"}, {"GZE00016", "%s"},
              {"GVFTXT0001", "left %s"}, {"GZE01011", "Goods"}});
    // The banned words are static state shared by the whole test program. They are reset before
    // the word goes in and again in the destructor, so that it does not leak into other tests.
    lib::RegExpStr::resetForTesting();
    lib::RegExpStr::addPingBiLib("cheat");
  }
  ~FriendInfoWinTest() override { lib::RegExpStr::resetForTesting(); }

  // Opened from the list, which the details window covers: it is closed before the next opening.
  std::shared_ptr<FriendInfoWin> open(uint32_t friendId) {
    // Looks up the window object made by an earlier opening. A parent means it still stands on the
    // stage and has to be closed and settled first.
    if (auto shownNow = frame::g::loader().asset().asset().getAssetClassObj("view_friendInfoWin").nativeRef<FriendInfoWin>();
        shownNow && shownNow->parent()) {
      close(shownNow);
      settle();
    }
    // The id must be in place before push(), because the window takes it from the scratch record
    // as it opens, not as a parameter.
    view::services().settings().asTemp().setFriendID(friendId);
    auto w = std::dynamic_pointer_cast<FriendInfoWin>(push("view_friendInfoWin"));
    settle();
    return w;
  }
  // Walks the children from the topmost down and searches inside each container before moving to
  // the next lower sibling, so with several alerts the one in front is found. Null when there is
  // none.
  static std::shared_ptr<components::GameAlert> findAlert(const rt::DisplayObjectContainer& c) {
    for (int i = c.numChildren() - 1; i >= 0; --i) {
      auto child = c.getChildAt(i);
      if (auto g = std::dynamic_pointer_cast<components::GameAlert>(child)) return g;
      if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
        if (auto g = findAlert(*inner)) return g;
    }
    return nullptr;
  }
  static bool shown(const std::shared_ptr<rt::DisplayObject>& w) { return w && w->parent() != nullptr; }
  // Keeps the order in which the prompts were raised and strips the bridge's name: 场景.购买提示:pngbizi
  // gives pngbizi. Records of other bridges are passed over.
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& b : bridges)
      if (b.rfind("场景.购买提示:", 0) == 0) out.push_back(b.substr(std::string("场景.购买提示:").size()));
    return out;
  }
};

TEST_F(FriendInfoWinTest, AFriendIdThatNamesNoFriendClosesTheWindow) {
  expectErrorLine("【错误】 没有找到好友信息，id=777");
  addFriend({.id = 20001});
  auto w = open(777);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(shown(w));
  EXPECT_TRUE(sends.empty());
  // Once it has been shown, its opening runs before the stack takes it: it closes all the same, rather than
  // stand on top with nothing that closes it.
  ASSERT_TRUE(shown(open(20001)));
  EXPECT_FALSE(shown(open(777)));
  // Nor when it is opened again while it stands and has been touched, the way a window on the stack comes
  // to the top.
  ASSERT_TRUE(shown(open(20001)));
  // The second argument makes the event bubble, so containers above the window hear the touch too.
  w->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN, true));
  view::services().settings().asTemp().setFriendID(777);
  // push() returns the same object as before, so this opening runs on a window that is already
  // shown.
  EXPECT_EQ(push("view_friendInfoWin"), w);
  settle();
  EXPECT_FALSE(shown(w));
  EXPECT_TRUE(shown(open(20001))) << "it opens as before for a friend of the list";
  EXPECT_TRUE(sends.empty());
}

TEST_F(FriendInfoWinTest, TheGiftIsOncePerFriendAndFiveADay) {
  addFriend({.id = 20001});
  addFriend({.id = 20002});
  auto gift = view::services().info().friendGift();
  // The model keeps this very array, not a copy, so ids pushed into it later count as gifts. It
  // starts with 20002, the gift to 20001 makes two, and the three ids added near the end make the
  // five that close giving for 20003.
  auto given = rt::Array::create({rt::Value(20002)});
  gift.setGiftFriendIdList(given);
  EXPECT_FALSE(giftButton(*open(20002))->enabled());
  auto w = open(20001);
  ASSERT_TRUE(giftButton(*w)->enabled());
  tapOn(*giftButton(*w));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].as<net::CS_PACK_PLAYER_FIREND_GIVING_GIFT_RQ>()->miFriendID, 20001u);
  answer(net::SC_PACK_PLAYER_FIREND_GIVING_GIFT_RS{});
  EXPECT_FALSE(giftButton(*w)->enabled());
  EXPECT_EQ(view::services().info().friendGift().giftFriendIdList()->size(), 2u);
  EXPECT_EQ(view::services().info().user().prestige(), 40);
  // The fixture starts friendship at 5000, so the accepted gift adds 100.
  EXPECT_EQ(view::services().info().user().friendship(), 5100);
  EXPECT_EQ(prompts(), (std::vector<std::string>{"giftOkAlert"}));
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "hand_finish_task"), bridges.end());
  // Five ids: no gift for anyone.
  for (int id : {1, 2, 3}) given->push(rt::Value(id));
  addFriend({.id = 20003});
  EXPECT_FALSE(giftButton(*open(20003))->enabled());
}

TEST_F(FriendInfoWinTest, ARefusedGiftRecordsNothing) {
  expectErrorLine("请求赠送礼物失败啦！");
  addFriend({.id = 20001});
  auto w = open(20001);
  tapOn(*giftButton(*w));
  answer(refusal<net::SC_PACK_PLAYER_FIREND_GIVING_GIFT_RS>(9));
  // After the refusal the button can be used again and the gift list stays empty, so none of the
  // five gifts of the day is used up.
  EXPECT_TRUE(giftButton(*w)->enabled());
  EXPECT_EQ(view::services().info().friendGift().giftFriendIdList()->size(), 0u);
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{9}));
}

TEST_F(FriendInfoWinTest, DeletingAsksThenRemovesTheFriendOnTheReply) {
  addFriend({.id = 20001, .relation = 0, .name = "Zed"});
  auto w = open(20001);
  tapOn(*view::testing::named(*w, "btDelete"));
  settle();
  EXPECT_TRUE(sends.empty());  // the confirmation asks first
  // The confirmation's first button deletes.
  auto top = findAlert(*stage);
  ASSERT_NE(top, nullptr);
  tapOn(*top->button(0));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].as<net::CS_PACK_PLAYER_DEL_FRIEND_RQ>()->miDelFirendID, 20001u);
  // Confirming only sends the request. The record stays until the reply arrives, and then the
  // list, the DeleteFriends_event bridge and the window follow.
  EXPECT_TRUE(friendOf(20001).has_value());
  answer(net::SC_PACK_PLAYER_DEL_FRIEND_RS{});
  EXPECT_FALSE(friendOf(20001).has_value());
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "DeleteFriends_event"), bridges.end());
  EXPECT_FALSE(shown(w));
}

TEST_F(FriendInfoWinTest, MessagesSkipThePlaceholderRefuseBannedWordsAndGoWhole) {
  addFriend({.id = 20001});
  auto w = open(20001);
  // The placeholder is the field's ordinary text, so sending has to tell it from a message: the
  // tap below yields no request.
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "message")->text(), "Say something");
  tapOn(*view::testing::named(*w, "btSend"));
  EXPECT_TRUE(sends.empty());
  // Typed as a player types: a tap on the field takes the focus and the placeholder goes.
  auto field = view::testing::named<rt::TextField>(*w, "message");
  tapOn(*field);
  EXPECT_EQ(stage->focus(), field);
  EXPECT_EQ(field->text(), "");
  // Typed text goes to the focused field, so the tap above must come first. The banned word is
  // found inside a longer sentence.
  stage->injectTextInput("no cheat here");
  tapOn(*view::testing::named(*w, "btSend"));
  EXPECT_EQ(prompts(), (std::vector<std::string>{"pngbizi"}));
  EXPECT_TRUE(sends.empty());
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "message")->text(), "no cheat here");
  // Fifty characters are exactly the field's maxChars, so this longest message must arrive uncut.
  const std::string fifty(50, 'a');
  view::testing::named<rt::TextField>(*w, "message")->setText(fifty);
  tapOn(*view::testing::named(*w, "btSend"));
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<net::CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ>();
  EXPECT_EQ(rq->mstrMessage, fifty);
  EXPECT_EQ(rq->miReceiverID, 20001u);
  answer(net::SC_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RS{});
  EXPECT_EQ(recorder->toasts, (std::vector<std::string>{"GGTIP0017"}));
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "message")->text(), "");
  EXPECT_EQ(view::testing::named<rt::TextField>(*w, "message")->maxChars(), 50);
}

TEST_F(FriendInfoWinTest, TheGamesHelpersOfferThreeRandomGoodsWrittenIntoTheirRecord) {
  addFriend({.id = 9001, .goods = {{3, 3002, 5}}});  // a shorter list than the three slots
  // The goods are chosen at random, so the opening is repeated and the checks must hold for
  // whichever ids come up.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    open(9001);
    // Read from the friend list again, because the window writes its choice into the record: the
    // single good given above has become three entries.
    auto list = friendOf(9001)->swapItemList();
    ASSERT_EQ(list->size(), 3u);
    for (const auto& entry : list->items()) {
      const uint32_t id = entry.asObject()->get("planId").toUint32();
      EXPECT_NE(std::find(model::rules::kRandomGoods.begin(), model::rules::kRandomGoods.end(), id),
                model::rules::kRandomGoods.end());
      // The count is not random: it has to be the one randomGood() gives for the id.
      EXPECT_EQ(entry.asObject()->get("count").toUint32(), model::rules::randomGood(id).count);
    }
  }
}

TEST_F(FriendInfoWinTest, ATapOnAGoodLeadsToTheSwapOnlyForCloseFriendsWithSwapsLeft) {
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  expectErrorLine("框架 Error 模块 ID  ");
  expectErrorLine("框架 Error 模块 详细");
  // Relation 0 stops the tap with a prompt, while the friend with relation 1 gets past that check.
  addFriend({.id = 20001, .relation = 0, .goods = {{3, 3002, 5}}});
  addFriend({.id = 20002, .relation = 1, .goods = {{3, 3002, 5}, {3, 3002, 2}}});
  auto w = open(20001);
  ASSERT_NE(w->goods()[0], nullptr);
  tapOn(*w->goods()[0]);
  EXPECT_EQ(prompts(), (std::vector<std::string>{"swapNotOkAlert"}));
  EXPECT_TRUE(shown(w));
  w = open(20002);
  ASSERT_NE(w->goods()[1], nullptr);
  // Two goods fill slots 0 and 1. A slot without a good holds null, so callers of goods() have to
  // test for it.
  EXPECT_EQ(w->goods()[2], nullptr);
  // Five swaps made is the limit: 5 raises swapOverAlert, 4 still leaves one.
  view::services().info().friendGift().setSwapCount(5);
  tapOn(*w->goods()[1]);
  EXPECT_EQ(prompts().back(), "swapOverAlert");
  view::services().info().friendGift().setSwapCount(4);
  tapOn(*w->goods()[1]);
  // The zero-based slot of the tapped good is left in the scratch record, and the details window
  // closes.
  EXPECT_EQ(view::services().settings().asTemp().SwapGoodIndex(), 1u);
  EXPECT_FALSE(shown(w));
}

TEST_F(FriendInfoWinTest, SnapshotOfTheDetailsWithTwoGoodsOnTheirFrame) {
  addFriend({.id = 20001, .name = "Blue", .goods = {{3, 3002, 5}, {3, 3002, 2}}});
  auto w = open(20001);
  auto& r = snap("friend_details.png");
  // Reads the colour at an offset from the widget's top left corner, measured on the stage. The
  // mask drops the alpha byte, so 0xFF8040C0 is compared as 0x8040C0.
  auto rgb = [&](const rt::DisplayObject& d, double dx, double dy) {
    const rt::Rectangle box = d.getBounds(stage.get());
    return r.pixel(static_cast<int>(box.x + dx), static_cast<int>(box.y + dy)) & 0xFFFFFF;
  };
  const auto frame = view::testing::named<BgFrame>(*w, "goodsFrame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(rgb(*frame, 5, 140), kFrameLeft & 0xFFFFFF);           // the left cap, below the icons
  EXPECT_EQ(rgb(*frame, 300, 140), kFrameMiddle & 0xFFFFFF);       // the stretched middle
  // The frame is 555 wide with caps of 40, so the right cap covers 515 to 555 and x 550 falls
  // inside it. The middle takes the remaining 475.
  EXPECT_EQ(rgb(*frame, 555 - 5, 140), kFrameLeft & 0xFFFFFF);     // the mirrored right cap
  EXPECT_EQ(view::testing::named(*frame, "middle")->width(), 555 - 80);
  EXPECT_EQ(rgb(*w->goods()[0], 50, 50), 0x2222AAu);  // the material's cached icon
  // The goods' title and the swaps left read on the window's ground between the background and the frame.
  const rt::Rectangle ground = view::testing::named(*w, "infoBg")->getBounds(stage.get());
  // The boxes are all taken in stage coordinates, without which their y values could not be
  // compared.
  const rt::Rectangle goods = frame->getBounds(stage.get());
  for (const char* name : {"goodsTitle", "swapsLeft"}) {
    SCOPED_TRACE(name);
    const rt::Rectangle line = view::testing::named(*w, name)->getBounds(stage.get());
    // Touching edges are allowed, but a line that overlaps the background above or the frame below
    // fails.
    EXPECT_GE(line.y, ground.bottom());
    EXPECT_LE(line.bottom(), goods.y);
  }
}

}  // namespace
}  // namespace view::friends::testing
