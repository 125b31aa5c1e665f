// Attribute points: the card list's rows and taps, the adding window's checks in order, the blessing
// friend it picks, the request it sends and the reply applied to the card, the player and the friend, a
// short reply as a failure, the premium toggle's gate, and the PNG of the window.

#include <gtest/gtest.h>

#include "game/handle/RoleCardCount.h"
#include "game/model/rules/LineUp.h"
#include "game/view/addpoint/AddPointCardComponent.h"
#include "game/view/addpoint/AddPointCardListPanel.h"
#include "game/view/addpoint/AddPointPanel.h"
#include "game/view/components/TabBtnComponent.h"
#include "lib/tool/ClassParameter.h"
#include "tests/game/view/training/TrainingFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::training::testing {
namespace {

using addpoint::AddPointCardListPanel;
using addpoint::AddPointPanel;
using game::net::CS_PACK_PLAYER_CARD_CULTIVATE_RQ;
using game::net::SC_PACK_PLAYER_CARD_CULTIVATE_RS;
using view::testing::named;

class AddPointTest : public TrainingFixture {
 protected:
  AddPointTest() {
    // Strength 10 + 10 x level / 10, the others alike.
    cardType(1, {{"Cquality", 4}, {"Cstr", 10}, {"CstrAdd", 10}, {"Cint", 20}, {"CintAdd", 10}, {"Cphy", 30}, {"Cagi", 40}});
    cardType(2, {{"Cquality", 6}});
    cardType(3, {{"Cquality", 13}});
    ownCard(100, 1, 10);
    ownCard(101, 2, 10);
    ownCard(102, 3, 10);
    ownCard(103, 1, 5);
    auto card = view::services().info().roleCard().getItem("serverId", rt::Value(100.0));
    card->setPotential(5);
    tablesReady();
    handle::RoleCardCount::updateCard(*card);
    view::services().info().user().setHonor(1000);
    view::services().info().user().setRmb(50);
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 6, 103);  // the bench comes before the others
    useTrainingTexts();
  }
  std::shared_ptr<AddPointPanel> open(uint32_t card = 100) {
    temp().setAddPointServerID(card);
    auto w = std::dynamic_pointer_cast<AddPointPanel>(push("view_addpoint"));
    settle();
    return w;
  }
  model::InfoRoleCardModel card(uint32_t id = 100) {
    return *view::services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  }
  // A tap through the stage on the button of attribute `attr` (1 to 4).
  void press(const AddPointPanel& w, int attr) {
    auto b = named(w, "attr" + std::to_string(attr));
    ASSERT_TRUE(b);
    tapOn(*b);
  }
};

TEST_F(AddPointTest, TheCardListOrdersFiltersAndOpensByTab) {
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  switchTo("view_addpoint_card_list");
  settle();
  auto list = std::dynamic_pointer_cast<AddPointCardListPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_addpoint_card_list").nativeRef<rt::DisplayObject>());
  ASSERT_TRUE(list);
  ASSERT_EQ(named<ui::ScrollPaneContent>(*list, "list")->fast_Lib.size(), 3u);
  std::vector<uint32_t> cards;
  for (const auto& row : view::testing::cells<addpoint::AddPointCardComponent>(*list, "list")) cards.push_back(row->serverId());
  EXPECT_EQ(cards, (std::vector<uint32_t>{103, 101, 100}));  // the bench first; quality 13 never
  temp().setAddPointFriendID(77);
  for (double x : {20.0, 120.0, 121.0}) {
    opened.clear();
    const auto pane = named<ui::ScrollPaneContent>(*list, "list");
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, 40));
    advanceWithFrames(50);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), x > 120 ? "view_addpoint" : "displaySelfHeroCard");
    if (x <= 120) {
      EXPECT_EQ(temp().AddPointFriendID(), 77u);  // the icon column writes neither field
    }
    close(main->modleWindow(opened.front()));
    advanceWithFrames(50);
  }
  EXPECT_EQ(temp().AddPointServerID(), 103u);
  EXPECT_EQ(temp().AddPointFriendID(), 0u);
}

TEST_F(AddPointTest, ChecksStopAPressInOrder) {
  useTexts({{"GHX00025", "no potential"}, {"GHX00027", "short honour"}});
  auto w = open();
  ASSERT_TRUE(w);
  auto c = card();
  view::services().info().user().setHonor(static_cast<int32_t>(c.str()) - 1);
  c.setPotential(0);
  press(*w, 1);
  ASSERT_FALSE(recorder->alerts.empty());
  EXPECT_EQ(recorder->alerts.back().content, "no potential");  // before the honour
  c.setPotential(5);
  press(*w, 1);
  EXPECT_EQ(recorder->alerts.back().content, "short honour");
  EXPECT_FALSE(w->locked());
  view::services().info().user().setHonor(static_cast<int32_t>(c.str()));  // equal honour is enough
  press(*w, 1);
  EXPECT_EQ(sends.size(), 1u);
  EXPECT_TRUE(w->locked());
  press(*w, 2);  // locked: one request at a time
  EXPECT_EQ(sends.size(), 1u);
}

TEST_F(AddPointTest, AFriendBlessedPressIsSentAndItsReplyApplied) {
  addFriend(20, 1, 500, 0);
  addFriend(21, 1, 300, static_cast<uint32_t>(now() + 60));  // weaker, but resting
  addFriend(22, 1, 400, 0, 2);
  addFriend(23, 1, 400, 0);  // as weak as 22, later in the list
  auto w = open();
  auto friendToggle = named<components::TabBtnComponent>(*w, "friendToggle");
  ASSERT_TRUE(friendToggle);
  click(*friendToggle);
  EXPECT_EQ(temp().AddPointFriendID(), 22u);
  // The friend's icon stands in the friend slot.
  auto slot = named<rt::Sprite>(*w, "friendSlot");
  ASSERT_TRUE(slot);
  ASSERT_EQ(slot->numChildren(), 1);
  const uint32_t magic = card().magic();
  press(*w, 2);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentBytes<CS_PACK_PLAYER_CARD_CULTIVATE_RQ>(),
            (std::vector<uint8_t>{100, 0, 0, 0, 1, 22, 0, 0, 0, 2}));
  SC_PACK_PLAYER_CARD_CULTIVATE_RS rs;
  rs.moCardCambatBaseInfo->miMagic = 3;
  rs.moCardCambatBaseInfo->miPotential = 2;
  rs.miHonour = 640;
  answer(rs);
  const int64_t answeredAt = now();
  // The changed value pulses about its centre: three times its size after 0.2 s, back after 0.4 s.
  auto value = w->getChildByName("value2");
  auto still = w->getChildByName("value1");
  ASSERT_TRUE(value && still);
  const double x = value->x(), width = value->width();
  advanceWithFrames(200);
  EXPECT_NEAR(value->scaleX(), 3, 0.25);
  EXPECT_NEAR(value->x(), x - width * (value->scaleX() - 1) / 2, 1);
  EXPECT_DOUBLE_EQ(still->scaleX(), 1);
  advanceWithFrames(300);
  EXPECT_DOUBLE_EQ(value->scaleX(), 1);
  EXPECT_DOUBLE_EQ(value->x(), x);
  auto c = card();
  EXPECT_EQ(c.Pmagic(), 3);
  EXPECT_EQ(c.magic(), magic + 3);
  EXPECT_EQ(c.potential(), 2u);
  EXPECT_EQ(view::services().info().user().honor(), 640);
  auto f = view::services().info().friendList().getItem("id", rt::Value(22.0));
  EXPECT_EQ(static_cast<int64_t>(f->friendBlessing()), answeredAt + 8 * 3600);
  EXPECT_EQ(temp().AddPointFriendID(), 23u);  // the next weakest; the toggle stays on
  EXPECT_TRUE(friendToggle->selected());
  EXPECT_EQ(count("hand_finish_task"), 1u);
  EXPECT_FALSE(w->locked());
}

TEST_F(AddPointTest, ADoubleTapSpendsOnceAndALaterPressAgain) {
  auto w = open();
  SC_PACK_PLAYER_CARD_CULTIVATE_RS rs;
  rs.moCardCambatBaseInfo->miStr = 1;
  rs.moCardCambatBaseInfo->miPotential = 4;
  rs.miHonour = 980;
  press(*w, 1);
  answer(rs);  // the server answers before the second tap lands
  advanceWithFrames(100);
  press(*w, 1);
  EXPECT_EQ(sentCount<CS_PACK_PLAYER_CARD_CULTIVATE_RQ>(), 1u);
  EXPECT_FALSE(w->locked()) << "the second tap let go what it locked";
  EXPECT_EQ(view::services().info().user().honor(), 980);
  // Pressed again once the answer has been seen: a second point.
  advanceWithFrames(kSecondTapMs + 100);
  press(*w, 1);
  EXPECT_EQ(sentCount<CS_PACK_PLAYER_CARD_CULTIVATE_RQ>(), 2u);
}

TEST_F(AddPointTest, AShortReplyOrAFailureChangesNothing) {
  expectErrorLine("解二进制包readByte出错");
  auto w = open();
  press(*w, 1);
  answerRaw<CS_PACK_PLAYER_CARD_CULTIVATE_RQ>(44, {0, 0, 0, 0});  // a result of 0 and nothing after it
  EXPECT_EQ(card().potential(), 5u);
  EXPECT_EQ(view::services().info().user().honor(), 1000);
  EXPECT_EQ(count("hand_finish_task"), 0u);
  EXPECT_FALSE(w->locked());
  advanceWithFrames(kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  press(*w, 1);
  giveUp<CS_PACK_PLAYER_CARD_CULTIVATE_RQ>();
  EXPECT_FALSE(w->locked());
  advanceWithFrames(kSecondTapMs + 100);
  press(*w, 1);
  SC_PACK_PLAYER_CARD_CULTIVATE_RS no;
  no.miResult = 9;
  answer(no);
  EXPECT_EQ(recorder->socketErrors.back(), 9u);
  EXPECT_EQ(card().potential(), 5u);
  EXPECT_EQ(count("hand_finish_task"), 0u);
}

TEST_F(AddPointTest, ThePremiumToggleNeedsVipTwoAndItsPrice) {
  view::services().info().user().setVip(1);
  auto w = open();
  EXPECT_FALSE(named(*w, "premiumToggle"));
  close(w);
  settle();
  view::services().info().user().setVip(2);
  w = open();
  auto premium = named<components::TabBtnComponent>(*w, "premiumToggle");
  ASSERT_TRUE(premium);
  click(*premium);
  view::services().info().user().setRmb(10);  // exactly the price
  press(*w, 4);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sent<CS_PACK_PLAYER_CARD_CULTIVATE_RQ>()->miBlessingType, 2);
  SC_PACK_PLAYER_CARD_CULTIVATE_RS rs;
  rs.moCardCambatBaseInfo->miAgi = 2;
  rs.miHonour = 900;
  answer(rs);
  EXPECT_EQ(view::services().info().user().rmb(), 0);
  EXPECT_EQ(card().Pagi(), 2);
}

TEST_F(AddPointTest, WithoutThePriceRowThereIsNoPremiumBlessing) {
  vars.erase("addPointCostRmb");
  view::services().info().user().setVip(5);
  auto w = open();
  EXPECT_FALSE(w->price().has_value());
  EXPECT_FALSE(named(*w, "premiumToggle"));
}

// Each cost stands under its own button, clear of the others, and the window, its blessing box with the
// premium toggle and its price too, stands above the bottom bar of a 640 x 960 stage; every button takes its taps.
TEST_F(AddPointTest, EachCostStandsUnderItsButtonAndTheWindowAboveTheBottomBar) {
  art["art/addpointfriendbtn.png"] = {80, 30};  // the pack's sizes
  art["art/addpointrmbbtn.png"] = {80, 30};
  view::services().info().user().setVip(2);
  auto w = open();
  expectButtonsAndPricesFit(*w, "attr", "cost", {"range", "blessingBg", "friendSlot", "friendToggle", "premiumToggle",
                                                  "price", "honour"});
  for (int attr = 1; attr <= 4; ++attr) {
    SCOPED_TRACE(attr);
    press(*w, attr);
    ASSERT_EQ(sends.size(), static_cast<size_t>(attr));
    EXPECT_EQ(sent<CS_PACK_PLAYER_CARD_CULTIVATE_RQ>()->miPropertyBit, attr);
    SC_PACK_PLAYER_CARD_CULTIVATE_RS rs;
    rs.moCardCambatBaseInfo->miPotential = 5;
    rs.miHonour = 1000;
    answer(rs);
  }
}

// The card's picture stands below the back arrow and the blessing box below the honour row: both stay in view.
TEST_F(AddPointTest, TheCardAndTheBlessingBoxLeaveTheBackArrowAndTheHonourInView) {
  for (int tier = 1; tier <= 6; ++tier) art["art/card_big_kuang_" + std::to_string(tier) + ".png"] = {190, 250};
  art["art/bt_back.png"] = {32, 32};  // the pack's sizes
  auto w = open();
  auto big = named(*w, "big"), back = named(*w, "back"), honour = named(*w, "honour"), box = named(*w, "blessingBg");
  ASSERT_TRUE(big && back && honour && box);
  const rt::Rectangle card = big->getBounds(stage.get());
  EXPECT_TRUE(card.intersection(back->getBounds(stage.get())).isEmpty());
  EXPECT_GE(card.x, 0);
  EXPECT_TRUE(honour->getBounds(stage.get()).intersection(box->getBounds(stage.get())).isEmpty());
}

TEST_F(AddPointTest, Snapshot) {
  useTexts({{"GHX00011", "STR"}, {"GHX00012", "MAG"}, {"GHX00013", "PHY"}, {"GHX00014", "AGI"}});
  art["art/addico.png"] = {30, 30, 0xFF20E020};
  art["art/addpointfriendbtn.png"] = {100, 40, 0xFFE02080};
  stage->setColor(0x101010);
  auto w = open();
  auto& r = snap("addpoint.png");
  const auto button = named(*w, "attr1")->localToGlobal({0, 0});
  auto friendToggle = named(*w, "friendToggle");
  ASSERT_TRUE(friendToggle);
  const auto toggle = friendToggle->localToGlobal({0, 0});
  const auto beside = named(*w, "attr2")->localToGlobal({0, 0}), under = named(*w, "attr3")->localToGlobal({0, 0});
  EXPECT_GT(beside.x, button.x);  // the buttons stand two by two
  EXPECT_GT(under.y, button.y);
  EXPECT_EQ(r.pixel(static_cast<int>(toggle.x) + 50, static_cast<int>(toggle.y) + 50), 0xFFE02080u);  // the friend toggle
  EXPECT_NE(r.pixel(static_cast<int>(toggle.x) + 50, static_cast<int>(toggle.y) - 40), 0xFFE02080u);  // the panel above it
  EXPECT_EQ(r.pixel(static_cast<int>(button.x) + 35, static_cast<int>(button.y)), 0xFF20E020u);  // the first button's sign
}

}  // namespace
}  // namespace view::training::testing
