// The batched equipment change: the moves over three cards and their undo, what leaving the slots window
// sends, the roll-back after a refusal, after a send that never got its answer and for a late reply, the
// list's order and groups, the slot strip, and the PNG of the window.

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/model/rules/EquipChange.h"
#include "game/model/rules/Strengthening.h"
#include "game/view/changeEquip/ChangeEquipEquipCard.h"
#include "game/view/changeEquip/ChangeEquipPanel.h"
#include "game/view/changeEquip/ChangeEquipRoleCard.h"
#include "game/view/changeEquip/EquipSelectPanel.h"
#include "tests/game/view/training/TrainingFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::training::testing {
namespace {

using changeEquip::ChangeEquipEquipCard;
using model::rules::equip::EquipChange;
using changeEquip::EquipSelectPanel;
using game::net::CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ;
using game::net::SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS;
using Slots = std::vector<uint32_t>;

class EquipChangeTest : public TrainingFixture {
 protected:
  EquipChangeTest() {
    cardType(1, {{"Cquality", 4}, {"Cname", 9001}});
    cardType(2, {{"Cquality", 3}, {"Cname", 9002}});
    equipType(20, {{"Type", 0}, {"quality", 3}, {"Att", 10}});
    equipType(21, {{"Type", 0}, {"quality", 4}, {"Att", 5}});
    equipType(22, {{"Type", 1}, {"quality", 3}, {"Hp", 40}});
    equipType(23, {{"Type", 0}, {"quality", 3}, {"Att", 1}});
    ownCard(100, 1, 10);  // E, the edited card
    ownCard(101, 2, 10);  // C
    ownCard(102, 2, 10);  // D
    ownItem(30, 20, 1);   // E's slot 0
    ownItem(31, 21, 1);   // C's slot 0
    ownItem(32, 23, 1);   // free, slot 0
    ownItem(33, 22, 1);   // D's slot 1
    wear(100, 30, 0);
    wear(101, 31, 0);
    wear(102, 33, 1);
    tablesReady();
  }
  void wear(uint32_t card, uint32_t item, size_t slot) {
    auto c = view::services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(card)));
    auto list = slotsOf(card);
    list[slot] = item;
    auto a = rt::Array::create();
    for (uint32_t id : list) a->push(rt::Value(static_cast<double>(id)));
    c->setEquipIDList(a);
    view::services().info().props().getItem("serverId", rt::Value(static_cast<double>(item)))->setOwnerId(card);
  }
  static Slots s(uint32_t a, uint32_t b = 0) { return {a, b, 0, 0, 0, 0}; }
  static Slots slotsOf(uint32_t card) { return model::rules::equip::slotsOf(view::services().info(), card); }
  static uint32_t wearerOf(uint32_t item) { return model::rules::equip::wearerOf(view::services().info(), item); }
  // The models as the program hands them to a move.
  model::rules::equip::Models models() {
    tables_ = view::services().read();
    return {view::services().info(), tables_.get()};
  }
  std::shared_ptr<model::ReadModel> tables_;
  std::shared_ptr<EquipSelectPanel> open(uint32_t card = 100) {
    temp().setChangeEquipRoleCardId(card);
    auto w = std::dynamic_pointer_cast<EquipSelectPanel>(push("view_equipSelectPanel"));
    settle();
    return w;
  }
  // The tiles the list shows, top first.
  template <typename Tile>
  static std::vector<std::shared_ptr<Tile>> tiles(const ui::ScrollPaneContent& list) {
    return view::testing::cells<Tile>(list);
  }
  static std::vector<uint32_t> listed(const EquipSelectPanel& w) {
    std::vector<uint32_t> out;
    for (const auto& t : tiles<ChangeEquipEquipCard>(*view::testing::named<ui::ScrollPaneContent>(w, "list"))) out.push_back(t->serverId());
    return out;
  }
  static bool mine(const EquipSelectPanel& w, size_t row) { return tiles<ChangeEquipEquipCard>(*view::testing::named<ui::ScrollPaneContent>(w, "list")).at(row)->isMine(); }
  // A tap on the list at the content point of row `row`.
  void tapRow(EquipSelectPanel& w, size_t row, double x = 300) {
    const double y = static_cast<double>(row) * EquipSelectPanel::kRowHeight + 60;
    const auto pane = view::testing::named<ui::ScrollPaneContent>(w, "list");
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, y));
    advanceWithFrames(5);
  }
  // Selects the row's tile, then taps its button.
  void changeRow(EquipSelectPanel& w, size_t row) {
    tapRow(w, row);
    tapRow(w, row);
  }
};

TEST_F(EquipChangeTest, MovesOverThreeCardsAndTheirUndo) {
  EquipChange change(view::services().info(), 100);
  auto m = models();
  EXPECT_TRUE(change.unchanged(view::services().info()));
  // C's item onto E: C's slot empties, E's own item goes free.
  change.change(m, 31, false);
  EXPECT_EQ(slotsOf(100), s(31));
  EXPECT_EQ(slotsOf(101), s(0));
  EXPECT_EQ(wearerOf(30), 0u);
  // A free item in the same slot: C's item goes back to C first; E's first item stays free.
  change.change(m, 32, false);
  EXPECT_EQ(slotsOf(100), s(32));
  EXPECT_EQ(slotsOf(101), s(31));
  EXPECT_EQ(wearerOf(30), 0u);
  // Taking off the free item it just put on: back to the free stock, the slot ends empty.
  change.change(m, 32, true);
  EXPECT_EQ(slotsOf(100), s(0));
  EXPECT_EQ(wearerOf(32), 0u);
  // D's item of slot 1: D's slot empties.
  change.change(m, 33, false);
  EXPECT_EQ(slotsOf(100), s(0, 33));
  EXPECT_EQ(slotsOf(102), s(0, 0));
  EXPECT_FALSE(change.unchanged(view::services().info()));
  change.rollBack(m);
  EXPECT_EQ(slotsOf(100), s(30));
  EXPECT_EQ(slotsOf(101), s(31));
  EXPECT_EQ(slotsOf(102), s(0, 33));
  EXPECT_EQ(wearerOf(32), 0u);
  EXPECT_EQ(wearerOf(33), 102u);
}

TEST(EquipSlotStripTest, APressPicksTheSlotUnderItAndNoneOffTheStrip) {
  struct Case {
    double x, y;
    std::optional<int> slot;
  };
  for (const auto& c : {Case{150, 48, 0}, Case{599, 107, 5}, Case{600, 60, std::nullopt}, Case{149, 60, std::nullopt},
                        Case{300, 108, std::nullopt}, Case{300, 47, std::nullopt}, Case{225, 60, 1}, Case{224.9, 60, 0}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(EquipSelectPanel::slotAt(c.x, c.y), c.slot);
  }
}

TEST_F(EquipChangeTest, TakingOffAndPuttingBackIsNoChange) {
  EquipChange change(view::services().info(), 100);
  auto m = models();
  change.change(m, 30, true);
  EXPECT_EQ(slotsOf(100), s(0));
  change.change(m, 30, false);
  EXPECT_EQ(slotsOf(100), s(30));
  EXPECT_TRUE(change.unchanged(view::services().info()));
  // Taken from C, then taken off again: back to C.
  EquipChange other(view::services().info(), 100);
  other.change(m, 31, false);
  other.change(m, 31, true);
  EXPECT_EQ(slotsOf(101), s(31));
  EXPECT_EQ(slotsOf(100), s(0));
  EXPECT_EQ(wearerOf(30), 0u);
}

TEST_F(EquipChangeTest, TheListGroupsBySlotWithTheCardsOwnItemFirst) {
  auto w = open();
  ASSERT_TRUE(w);
  // Slot 0: the own item, then quality low to high and power low to high; slot 1 after it.
  EXPECT_EQ(listed(*w), (std::vector<uint32_t>{30, 32, 31, 33}));
  EXPECT_EQ(w->groupIndexes(), (std::array<int, 6>{0, 3, -1, -1, -1, -1}));
  EXPECT_TRUE(mine(*w, 0));
  EXPECT_FALSE(mine(*w, 2));
  // A press on the strip's slot 2 (nothing listed) highlights it without scrolling; on slot 1 it scrolls.
  const auto origin = w->localToGlobal({0, 0});
  tapAt(origin.x + 150 + 75 * 2 + 10, origin.y + 52);
  auto frame = view::testing::named(*w, "whiteFrame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->x(), view::testing::named(*w, "slot2")->x());
  tapAt(origin.x + 150 + 75 * 1 + 10, origin.y + 52);
  frame = view::testing::named(*w, "whiteFrame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->x(), view::testing::named(*w, "slot1")->x());
  close(w);
  settle();
  EXPECT_TRUE(sends.empty());  // nothing changed
}

TEST_F(EquipChangeTest, EachChangeSendsTheSixSlotsAsItIsShownAndASuccessRunsTheNotices) {
  auto w = open();
  const size_t before = bridges.size();
  changeRow(*w, 2);  // C's item onto E
  EXPECT_EQ(slotsOf(100), s(31));
  EXPECT_EQ(slotsOf(101), s(0));
  // The list is not rebuilt: the tile stays where it stood, now marked own.
  EXPECT_EQ(listed(*w), (std::vector<uint32_t>{30, 32, 31, 33}));
  EXPECT_TRUE(mine(*w, 2));
  EXPECT_FALSE(mine(*w, 0));
  // Sent while the window stands: a game closed now loses nothing the slots show.
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentBytes<CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ>(),
            (std::vector<uint8_t>{100, 0, 0, 0, 6, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(count("hand_finish_task"), 0u);  // only once the server agrees
  SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS ok;
  answer(ok);
  EXPECT_EQ(since(before), (std::vector<std::string>{game::control::keys::kSocketSend, "hand_finish_task", "数据.人物卡牌信息变化",
                                                   "数据.装备卡牌信息变化"}));
  // The notices rebuilt the list: E's own item first.
  EXPECT_EQ(listed(*w), (std::vector<uint32_t>{31, 32, 30, 33}));
  changeRow(*w, 3);  // D's item onto slot 1: the next change carries both
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sentBytes<CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ>(),
            (std::vector<uint8_t>{100, 0, 0, 0, 6, 31, 0, 0, 0, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  answer(ok);
  close(w);
  settle();
  EXPECT_EQ(sends.size(), 2u) << "leaving sends nothing more";
  EXPECT_EQ(slotsOf(100), s(31, 33));
}

TEST_F(EquipChangeTest, ARefusalAFailedSendOrAShortReplyRollsItsChangeBack) {
  expectErrorLine("解二进制包readByte出错");  // the short reply's own decoding line
  for (int how : {0, 1, 2}) {
    SCOPED_TRACE(how);
    const bool refused = how == 0;
    sends.clear();
    auto w = open();
    changeRow(*w, 2);
    ASSERT_EQ(sends.size(), 1u);
    const size_t before = bridges.size();
    if (refused) {
      SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS no;
      no.miResult = 7;
      answer(no);
      EXPECT_EQ(recorder->socketErrors.back(), 7u);
    } else if (how == 1) {
      giveUp<CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ>();
    } else {
      answerRaw<CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ>(40, {});  // a body too short for its result is no confirmation
    }
    EXPECT_EQ(since(before), (std::vector<std::string>{"数据.人物卡牌信息变化", "数据.装备卡牌信息变化"}));
    EXPECT_EQ(slotsOf(100), s(30));
    EXPECT_EQ(slotsOf(101), s(31));
    EXPECT_EQ(slotsOf(102), s(0, 33));
    EXPECT_EQ(wearerOf(32), 0u);
    close(w);
    settle();
    EXPECT_EQ(sends.size(), 1u);
  }
}

TEST_F(EquipChangeTest, ALateRefusalRollsBackItsOwnChangeOnly) {
  auto w = open();
  changeRow(*w, 2);  // 31 onto E, not yet answered
  ASSERT_EQ(sends.size(), 1u);
  changeRow(*w, 3);  // then D's item onto slot 1
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(slotsOf(100), s(31, 33));
  SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS no;
  no.miResult = 3;
  answer(no);  // to the later one, the last waiting
  // Its own move goes back to D; the first change stands.
  EXPECT_EQ(slotsOf(102), s(0, 33));
  EXPECT_EQ(slotsOf(101), s(0));
  EXPECT_EQ(slotsOf(100), s(31));
}

TEST_F(EquipChangeTest, TheCardListOpensTheSlotsWindowOrTheCard) {
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  cardType(3, {{"Cquality", 14}});
  ownCard(103, 3, 10);  // never listed
  switchTo("view_changeEquipPanel");
  settle();
  auto panel = std::dynamic_pointer_cast<changeEquip::ChangeEquipPanel>(
      frame::g::loader().asset().asset().getAssetClassObj("view_changeEquipPanel").nativeRef<rt::DisplayObject>());
  ASSERT_TRUE(panel);
  std::vector<uint32_t> ids;
  for (const auto& t : tiles<changeEquip::ChangeEquipRoleCard>(*view::testing::named<ui::ScrollPaneContent>(*panel, "list"))) ids.push_back(t->serverId());
  EXPECT_EQ(ids, (std::vector<uint32_t>{100, 101, 102}));
  for (double x : {20.0, 120.0, 121.0}) {
    opened.clear();
    const auto pane = view::testing::named<ui::ScrollPaneContent>(*panel, "list");
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, 40));
    advanceWithFrames(50);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), x > 120 ? "view_equipSelectPanel" : "displaySelfHeroCard");
    close(main->modleWindow(opened.front()));
    advanceWithFrames(50);
  }
  EXPECT_EQ(temp().ChangeEquipRoleCardId(), 100u);
}

TEST_F(EquipChangeTest, TheSlotsWindowsIconBandOpensThePieceAndTheRestSelectsIt) {
  expectErrorLine("没有获取到大图的图形");  // the piece's window asks for a picture the test pack has not
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  auto w = open();
  ASSERT_TRUE(w);
  for (double x : {20.0, 120.0}) {  // both edges of the icon's band
    opened.clear();
    tapRow(*w, 1, x);
    ASSERT_EQ(opened, std::vector<std::string>{"PropsCards"}) << x;
    EXPECT_EQ(temp().DisplayBigEquipServerId(), 32u);
    EXPECT_FALSE(temp().DisplayBigEquipPlanOrSvr());
    close(main->modleWindow(opened.front()));
    advanceWithFrames(50);
  }
  opened.clear();
  auto tile = tiles<ChangeEquipEquipCard>(*view::testing::named<ui::ScrollPaneContent>(*w, "list")).at(1);
  tapRow(*w, 1, 121);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(tile->isSelect());
  tapRow(*w, 1, 121);  // beside the button: the tile lets go, nothing changes
  EXPECT_FALSE(tile->isSelect());
  EXPECT_EQ(slotsOf(100), s(30));
}

TEST_F(EquipChangeTest, ATypeTwoTileLeavesTheCureLineOutOfItsFillIn) {
  // Only a cure bonus and a rage value: the rage takes line 1; the cure would fill line 2 elsewhere.
  equipType(24, {{"Type", 2}, {"quality", 3}, {"cureX", 125}, {"Anger", 3}, {"Skill_id", 999}});
  equipType(25, {{"Type", 0}, {"quality", 3}, {"cureX", 125}});
  tablesReady();
  const auto& read = rows.read();
  const auto two = model::rules::equipTwoLines(*read.cardEquip().getItem("Id", rt::Value(24)), 1, read.skillActive(), false);
  EXPECT_EQ(two.lines[0].label, "GVCBA0013");
  EXPECT_EQ(two.lines[0].value, "3");
  EXPECT_TRUE(two.lines[1].label.empty());
  EXPECT_TRUE(two.skillMissing);
  // The strengthening lists keep it; a row of another type shows it as a percent either way.
  EXPECT_EQ(model::rules::equipTwoLines(*read.cardEquip().getItem("Id", rt::Value(24)), 1, read.skillActive()).lines[1].label,
            "GVCBA0020");
  const auto zero = model::rules::equipTwoLines(*read.cardEquip().getItem("Id", rt::Value(25)), 1, read.skillActive(), false);
  EXPECT_EQ(zero.lines[0].label, "GVCBA0020");
  EXPECT_EQ(zero.lines[0].value, "+1.25%");
}

TEST_F(EquipChangeTest, Snapshot) {
  useTexts({{"GVCTI0002", "Equipment"}});
  art["art/barbg_1.png"] = {610, 115, 0xFF406080};
  art["art/changeEquip_puton.png"] = {120, 40, 0xFFE0E020};
  stage->setColor(0x101010);
  auto w = open();
  tapRow(*w, 1);  // selected: its button shows
  auto& r = snap("equip_select.png");
  const auto origin = view::testing::named<ui::ScrollPaneContent>(*w, "list")->localToGlobal({0, 0});
  const int top = static_cast<int>(origin.y), left = static_cast<int>(origin.x);
  EXPECT_EQ(r.pixel(left + 5, top + 100), 0xFF406080u);                     // the first tile's background
  EXPECT_EQ(r.pixel(left + 20 + 30, top + 8 + 30), 0xFF2222AAu);             // its item's icon
  EXPECT_EQ(r.pixel(left + 300, top + 115 + 20), 0xFFE0E020u);               // the second tile's put-on button
  EXPECT_NE(r.pixel(left + 300, top + 20), 0xFFE0E020u);                     // none on the first
  const auto strip = view::testing::named(*w, "slot0")->localToGlobal({0, 0});
  EXPECT_EQ(r.pixel(static_cast<int>(strip.x) + 20, static_cast<int>(strip.y) + 20) & 0xFFF0F0F0u, 0xFF2020A0u);  // slot 0 shows the worn item
}

// The list's title reads whole between the slot strip and the list; the banner shows no plate cut by the
// top of the stage.
TEST_F(EquipChangeTest, TheListsTitleStandsWholeBetweenTheStripAndTheList) {
  useTexts({{"GVCTI0002", "可用装备"}});
  auto w = open();
  ASSERT_TRUE(w);
  auto title = view::testing::named(*w, "title");
  ASSERT_TRUE(title);
  const rt::Rectangle box = title->getBounds(w.get());
  EXPECT_GT(box.width, 40);
  EXPECT_GE(box.y, EquipSelectPanel::kStripY + EquipSelectPanel::kStripHeight);
  EXPECT_LE(box.bottom(), EquipSelectPanel::kListY);
  if (auto plate = view::testing::named(*w, "plate")) {
    EXPECT_FALSE(plate->visible());
  }
}

}  // namespace
}  // namespace view::training::testing
