// The goods swap on the main stage: the own goods of exactly the offer's value as rows, one choice, the
// request, and the reply applied to the instances it names; a PNG with pixel probes.

#include "game/view/friend/FriendSwapWin.h"

#include <gtest/gtest.h>

#include "game/net/card.h"
#include "game/net/friend.h"
#include "game/view/friend/SwapGood.h"
#include "game/view/friend/SwapMaterialGood.h"
#include "game/view/friend/SwapRoleFragGood.h"
#include "game/view/friend/SwapSelectedInfo.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::friends::testing {
namespace {

namespace net = game::net;

// Each picture gets its own opaque flat colour, so one pixel in the snapshot tells which picture
// was drawn there. Two pictures sharing a colour would let a wrong row ground or tick box pass.
constexpr uint32_t kTileColour = 0xFF6A3A8A, kTileEnd = 0xFF3090E0, kBoxOff = 0xFFEEEEEE, kBoxOn = 0xFF20C040,
                   kTileOff = 0xFF505050;

class FriendSwapWinTest : public FriendFixture {
 protected:
  // The stock is built around one number. The friend offers 5 of item 3002 at 20 each, so a good
  // must make up exactly 100: 70001 can with 10 of its 12 at 10 each, 70002 cannot with 9 x 10 =
  // 90, and 70003 can with 4 fragments at 25. Changing a value or count here changes which rows
  // the tests find.
  FriendSwapWinTest() {
    stage->setColor(0x000000);
    art["art/barbg_1.png"] = {610, 115, kTileColour};
    art["art/bar_blue_end.png"] = {50, 115, kTileEnd};
    art["art/barbg_2.png"] = {610, 115, kTileOff};
    art["art/select_false.png"] = {24, 24, kBoxOff};
    art["art/select_true.png"] = {24, 24, kBoxOn};
    rows.add("itemData", {{"Itemid", 3001}, {"Name", 350001}, {"quality", 1}, {"value", 10}});
    rows.add("itemData", {{"Itemid", 3002}, {"Name", 350002}, {"quality", 2}, {"value", 20}});
    rows.add("fragmentCompose", {{"Itemid", 20194}, {"Type", 1}, {"Cardid", 1001}, {"Sell", 25}});
    useTexts({{"350001", "Iron"}, {"350002", "Silver"}, {"310001", "Hero"}, {"GWD006011", "%s"},
              {"GVFBAR0001", "give %s"}, {"GVFIN00004", "%s"}, {"GVFTXT0002", "left %s"}});
    own(70005, 3002, 3, 1);  // the offered type, too few to give
    own(60001, 3002, 2, 1);  // equipment of the same type id: never touched by the reply
    own(70001, 3001, 3, 12);
    own(70002, 3001, 3, 9);
    own(70003, 20194, 7, 4);
    addFriend({.id = 20011, .relation = 1, .goods = {{3, 3002, 5}}});
  }
  // The factory is reached through static calls and outlives the fixture, so it is reset by hand
  // after each test.
  ~FriendSwapWinTest() override { lib::AdvancedFactory::resetForTesting(); }

  // Puts one held stack among the player's goods. `serverId` names the instance, while `planId` is
  // the type id looked up in the tables, so several instances can share a `planId`, as 70005 and
  // 60001 do.
  void own(uint32_t serverId, uint32_t planId, uint32_t kind, uint32_t count) {
    model::PropsModel p;
    p.setServerId(serverId);
    p.setPlanId(planId);
    p.setType(kind);
    p.setCount(count);
    view::services().info().props().addItem(p);
  }
  // Gives 0 both for an instance that is gone and for one held with a count of 0, so a result of 0
  // does not tell the two apart.
  uint32_t countOf(uint32_t serverId) {
    auto item = view::services().info().props().getItem("serverId", rt::Value(static_cast<double>(serverId)));
    return item ? item->count() : 0;
  }
  std::shared_ptr<FriendSwapWin> open() {
    // The window is pushed by name alone. The friend and the offer's slot reach it through the
    // temporary settings, which therefore have to be set before the push.
    auto temp = view::services().settings().asTemp();
    temp.setFriendID(20011);
    temp.setSwapGoodIndex(0);
    auto w = std::dynamic_pointer_cast<FriendSwapWin>(push("view_friendSwapWin"));
    settle();
    return w;
  }
  // Reads the rows as they are at the moment of the call. A choice changes the state of the other
  // rows too, so the tests ask again after a tap instead of relying on an earlier list.
  std::vector<std::shared_ptr<SwapGood>> cells(const FriendSwapWin& w) {
    return view::testing::cells<SwapGood>(w, "goods");
  }
  // Presses and releases at `x` from the row's left edge, 57 down a row 115 high. The frame run in
  // between keeps press and release apart, as with a real finger, and `x` decides whether the icon
  // or the choosing area is hit.
  void tapCell(const SwapGood& cell, double x) {
    const rt::Rectangle box = cell.getBounds(stage.get());
    stage->injectMouseDown(box.x + x, box.y + 57);
    loop().runFrame();
    stage->injectMouseUp(box.x + x, box.y + 57);
  }
};

TEST_F(FriendSwapWinTest, OnlyGoodsOfExactlyTheOffersValueAreListedMaterialsFirst) {
  auto w = open();
  ASSERT_NE(w, nullptr);
  // The offer's count times its unit value: 5 x 20.
  EXPECT_EQ(w->value(), 100);
  const auto shown = cells(*w);
  // Only two of the five stacks remain. 70002 falls short by 10, 70005 has 1 piece of the 5
  // needed, and the equipment 60001 is not listed either.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->serverId(), 70001u);
  // The pieces to give, not the pieces held: 100 / 10 = 10, out of 12.
  EXPECT_EQ(shown[0]->num(), 10);
  EXPECT_TRUE(view::testing::topOf<SwapMaterialGood>(*shown[0]));
  EXPECT_EQ(shown[1]->serverId(), 70003u);
  EXPECT_EQ(shown[1]->num(), 4);
  EXPECT_TRUE(view::testing::topOf<SwapRoleFragGood>(*shown[1]));
  // With nothing chosen yet there is nothing to send, so the window opens with its button
  // disabled.
  EXPECT_FALSE(view::testing::named<SwapSelectedInfo>(*w, "names")->OKBtn()->enabled());
}

TEST_F(FriendSwapWinTest, OneChoiceAtATimeAndTheIconAreaChoosesNothing) {
  auto w = open();
  auto shown = cells(*w);
  tapCell(*shown[0], 60);  // the icon
  EXPECT_EQ(w->chosen(), 0u);
  tapCell(*shown[0], 300);
  EXPECT_EQ(w->chosen(), 70001u);
  EXPECT_TRUE(view::testing::named<SwapSelectedInfo>(*w, "names")->OKBtn()->enabled());
  shown = cells(*w);
  EXPECT_TRUE(shown[0]->isSelect());
  // While one row is chosen the others are locked. Changing the choice therefore means clearing
  // the first row before tapping another.
  EXPECT_FALSE(shown[1]->canSelect());
  tapCell(*shown[1], 300);  // disabled: nothing
  EXPECT_EQ(w->chosen(), 70001u);
  tapCell(*shown[0], 300);  // the chosen row again: cleared
  EXPECT_EQ(w->chosen(), 0u);
  EXPECT_FALSE(view::testing::named<SwapSelectedInfo>(*w, "names")->OKBtn()->enabled());
  EXPECT_TRUE(cells(*w)[1]->canSelect());
}

TEST_F(FriendSwapWinTest, TheReplyGoesIntoTheInstanceItNamesAndTheGivenPiecesGo) {
  auto w = open();
  tapCell(*cells(*w)[0], 300);
  tapOn(*view::testing::named<SwapSelectedInfo>(*w, "names")->OKBtn());
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<net::CS_PACK_PLAYER_FIREND_SWAP_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miPropsID, 70001u);
  // The request carries the 10 pieces that make up the value, not the whole stack of 12.
  EXPECT_EQ(rq->miPropsCount, 10u);
  EXPECT_EQ(rq->miFriendID, 20011u);
  // The slot and the friend id are those that open() left in the settings; the type id is that of
  // the good on offer, not of the good given.
  EXPECT_EQ(rq->miFriendSwapPropsIndext, 0u);
  EXPECT_EQ(rq->miFriendSwapPropsTypeID, 3002u);
  EXPECT_EQ(sends[0].flags.repeat, 0u);
  net::SC_PACK_PLAYER_FIREND_SWAP_RS rs;
  rs.miAddProps->miPropsID = 70005;
  rs.miAddProps->miPropsType = 3;
  rs.miAddProps->miPropsTypeID = 3002;
  // The new total of the instance: the 1 already held plus the 5 swapped in. Adding it to the old
  // count would give 7.
  rs.miAddProps->miCount = 6;
  auto next = std::make_shared<net::Stru_SWAP_PROPS>();
  next->miPropsType = 3;
  next->miPropsTypeID = 3001;
  next->miPropsCount = 2;
  rs.miFriendSwapProps->push_back(next);
  answer(rs);
  // 12 held less the 10 given. The reply does not mention 70001, so the deduction follows from the
  // request.
  EXPECT_EQ(countOf(70001), 2u);
  EXPECT_EQ(countOf(70005), 6u);  // the count sent, not added to the old one
  EXPECT_EQ(countOf(60001), 1u);  // the equipment of the same type id stays as it was
  EXPECT_EQ(view::services().info().friendGift().swapCount(), 1u);
  // Both notices have to go over the bridge; the search checks that they were sent, not in which
  // order.
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "数据.背包材料数量变化"), bridges.end());
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "场景.购买提示:swapOkAlert"), bridges.end());
  // The friend's new offer is drawn: 2 of unit value 10.
  EXPECT_EQ(w->value(), 20);
  EXPECT_EQ(w->chosen(), 0u);
}

TEST_F(FriendSwapWinTest, AGainedGoodNotHeldYetIsAddedAndARefusalChangesNoGoods) {
  auto w = open();
  tapCell(*cells(*w)[1], 300);
  tapOn(*view::testing::named<SwapSelectedInfo>(*w, "names")->OKBtn());
  net::SC_PACK_PLAYER_FIREND_SWAP_RS rs;
  // An instance id the player does not hold, though its type is the same as that of 70005. Goods
  // are matched by instance, so it becomes an entry of its own.
  rs.miAddProps->miPropsID = 71000;
  rs.miAddProps->miPropsType = 3;
  rs.miAddProps->miPropsTypeID = 3002;
  rs.miAddProps->miCount = 5;
  answer(rs);
  EXPECT_EQ(countOf(70003), 0u);  // all four pieces given: the instance is gone
  EXPECT_EQ(countOf(71000), 5u);
  // A refusal: the server's text, nothing else changes.
  tapCell(*cells(*w)[0], 300);
  tapOn(*view::testing::named<SwapSelectedInfo>(*w, "names")->OKBtn());
  answer(refusal<net::SC_PACK_PLAYER_FIREND_SWAP_RS>(3));
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{3}));
  // The chosen stack keeps all 12 pieces, and the swap count below stays at the 1 of the earlier
  // success: only an accepted swap takes goods or is counted.
  EXPECT_EQ(countOf(70001), 12u);
  EXPECT_EQ(view::services().info().friendGift().swapCount(), 1u);
}

TEST_F(FriendSwapWinTest, ARefusalBringsTheOfferUpToDateOnlyFromAWholeList) {
  auto w = open();
  // An offer of item 3001, worth 10 a piece, so the window's value shows directly which offer was
  // taken over: 2 pieces give 20, 3 would give 30.
  auto offer = [](uint32_t count) {
    auto g = std::make_shared<net::Stru_SWAP_PROPS>();
    g->miPropsType = 3;
    g->miPropsTypeID = 3001;
    g->miPropsCount = static_cast<uint16_t>(count);
    return g;
  };
  auto refused = refusal<net::SC_PACK_PLAYER_FIREND_SWAP_RS>(3);
  refused.miFriendSwapProps->push_back(offer(2));
  tapCell(*cells(*w)[0], 300);
  tapOn(*view::testing::named<SwapSelectedInfo>(*w, "names")->OKBtn());
  answer(refused);
  EXPECT_EQ(w->value(), 20);  // the refusal's offer: 2 of unit value 10

  // The second offer cut off: the list is not the server's, so the offer drawn stays.
  expectErrorLine("解二进制包readByte出错");
  refused.miFriendSwapProps->clear();
  refused.miFriendSwapProps->push_back(offer(3));
  refused.miFriendSwapProps->push_back(offer(4));
  // The count announces two entries, so the reader goes on to the second one and runs out of bytes
  // there.
  refused.miFriendSwapPropsCount = 2;
  lib::CustomByteArray whole;
  whole.setEndian(rt::Endian::Little);
  // Written out in full only to learn its length; the reply sent afterwards stops two bytes
  // earlier.
  ASSERT_TRUE(game::net::mirror::writeReply(refused, whole).ok());
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  tapCell(*cells(*w)[0], 300);
  tapOn(*view::testing::named<SwapSelectedInfo>(*w, "names")->OKBtn());
  answerCut(refused, whole.length() - 2);
  // The first entry of the cut list was complete and would have given 30. Staying at 20 shows that
  // a list read in part is dropped as a whole.
  EXPECT_EQ(w->value(), 20);
  // The refusal's code is still reported for the cut reply; only its list is ignored.
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{3, 3}));
}

TEST_F(FriendSwapWinTest, SnapshotOfTheListWithOneRowChosen) {
  auto w = open();
  tapCell(*cells(*w)[0], 300);
  const auto shown = cells(*w);
  // Bounds are taken in stage coordinates, so offsets from them can be used directly as pixel
  // positions in the picture.
  const rt::Rectangle first = shown[0]->getBounds(stage.get());
  const rt::Rectangle second = shown[1]->getBounds(stage.get());
  auto& r = snap("friend_swap.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  EXPECT_EQ(rgb(first.x + 300, first.y + 100), kTileColour & 0xFFFFFF);  // the chosen row's ground
  // The box is 24 x 24 and starts at 560, 45 in its row; adding 12 both ways probes its centre,
  // clear of the edges.
  EXPECT_EQ(rgb(first.x + 560 + 12, first.y + 45 + 12), kBoxOn & 0xFFFFFF);    // its ticked box
  EXPECT_EQ(rgb(second.x + 560 + 12, second.y + 45 + 12), kBoxOff & 0xFFFFFF);  // the other's empty box
  EXPECT_EQ(rgb(second.x + 300, second.y + 100), kTileOff & 0xFFFFFF);          // disabled: the grey ground
}

}  // namespace
}  // namespace view::friends::testing
