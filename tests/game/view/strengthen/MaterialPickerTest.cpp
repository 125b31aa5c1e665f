// The material pickers: the list of candidates with the chosen ones first, a choice by a tap on a row, the
// sixth choice greying the rest, the summary against the player's silver, and the hand-back on confirm.

#include <gtest/gtest.h>

#include "game/model/rules/LineUp.h"
#include "game/view/strengthen/EquipCardsSelectPanel.h"
#include "game/view/strengthen/MaterialCard.h"
#include "game/view/strengthen/RoleCardsSelectPanel.h"
#include "game/view/strengthen/SelectedInfo.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"
#include "tests/support/ListCells.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::strengthen::testing {
namespace {

// Whether the bitmap text named `name` under `root` draws the language pack's text of `id` with those values:
// the same shared picture, whatever the pack holds.
bool showsText(const rt::DisplayObjectContainer& root, std::string_view name, const std::string& id,
                      const std::vector<rt::Value>& values = {}) {
  auto shown = view::testing::named<rt::Bitmap>(root, name);
  if (!shown || !shown->bitmapData()) return false;
  auto made = ui::language().getBitmapField(id, values);
  const bool same = made && made->bitmapData() == shown->bitmapData();
  ui::language().removeBitmapText(made);
  return same;
}


class MaterialPickerTest : public StrengthenFixture {
 protected:
  MaterialPickerTest() {
    cardType(1, {{"Cquality", 4}, {"Clvcap", 30}, {"Cmenpai", 2}});
    cardType(10, {{"Cquality", 1}, {"Clvcap", 30}, {"Cmenpai", 2}});
    ownCard(100, 1, 12);
    for (uint32_t id = 1; id <= 8; ++id) ownCard(id, 10, id);
    view::services().info().roleCard().getItem("serverId", rt::Value(8.0))->setProtect(true);
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 1, 100);
    model::rules::setSlotCard(team, 2, 7);
    view::services().info().user().setGold(12 * 10 * 2 * 8);
    tablesReady();
  }
  template <typename T>
  std::shared_ptr<T> open(std::string_view item) {
    auto w = std::dynamic_pointer_cast<T>(push(std::string(item)));
    settle();  // the bottom bar slides away
    return w;
  }
  static std::vector<uint32_t> listed(const MaterialPicker& p) {
    std::vector<uint32_t> out;
    for (const auto& row : p.listed()) out.push_back(row.serverId);
    return out;
  }
  // The cell that shows row `index`, brought into view: whatever cell it is, it shows the row's state.
  static std::shared_ptr<MaterialCard> cellOf(const MaterialPicker& p, size_t index) {
    named<ui::ScrollPaneContent>(p, "list")->fastMoveIndex(static_cast<uint32_t>(index));
    auto card = view::testing::cellAt<MaterialCard>(p, "list", index);
    return card && card->serverId() == p.listed().at(index).serverId ? card : nullptr;
  }
  // A tap on row `index` at x, through the stage, brought into view first; each a tap of its own, not the
  // rest of a double tap on the row the last one scrolled under the finger.
  void tapRow(MaterialPicker& p, size_t index, double x = 300) {
    advanceWithFrames(view::kSecondTapMs + 100);
    const double y = static_cast<double>(index) * MaterialPicker::kRowHeight + 50;
    named<ui::ScrollPaneContent>(p, "list")->fastMoveIndex(static_cast<uint32_t>(index));
    const auto pane = named<ui::ScrollPaneContent>(p, "list");
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, y)) << "row " << index << " at " << x;
  }
};

TEST_F(MaterialPickerTest, ChoosesUpToSixAndHandsThemBackOnConfirm) {
  temp().setStrengthenRoleCardId(100);
  temp().setStrengthenRoleMaterialList(array({3}));
  auto p = open<RoleCardsSelectPanel>("view_roleCardsSelectPanel");
  ASSERT_TRUE(p);
  // The chosen card first, then quality up and level down; neither the main card nor the team card 7.
  EXPECT_EQ(listed(*p), (std::vector<uint32_t>{3, 8, 6, 5, 4, 2, 1}));
  EXPECT_TRUE(cellOf(*p, 0)->isSelect());
  EXPECT_TRUE(cellOf(*p, 1)->isLock());

  tapRow(*p, 1);  // locked: nothing
  EXPECT_EQ(model::rules::chosenOf(p->slots()), std::vector<uint32_t>{3});
  tapRow(*p, 2, 60);  // the portrait: the card pop-up, no choice
  EXPECT_EQ(model::rules::chosenOf(p->slots()), std::vector<uint32_t>{3});
  EXPECT_EQ(temp().DisplayBigHeroServerId(), 6u);
  close(main->modleWindow("displaySelfHeroCard"));  // the pop-up stands over the list
  for (size_t row : {2u, 3u, 4u, 5u, 6u}) tapRow(*p, row);
  EXPECT_EQ(model::rules::chosenOf(p->slots()), (std::vector<uint32_t>{3, 6, 5, 4, 2, 1}));
  // Six chosen: nothing else can be chosen, and two materials at level 12 cost what the player has.
  tapRow(*p, 0);  // removing the first moves the others left
  EXPECT_EQ(model::rules::chosenOf(p->slots()), (std::vector<uint32_t>{6, 5, 4, 2, 1}));
  tapRow(*p, 0);
  EXPECT_EQ(model::rules::chosenOf(p->slots()).size(), 6u);
  // The rows shown and the rows made when scrolled to agree.
  for (size_t row = 7; row-- > 0;) {
    SCOPED_TRACE(row);
    EXPECT_EQ(cellOf(*p, row)->canSelect(), row != 1);
  }
  auto summary = named<SelectedInfo>(*p, "selectedInfo");
  ASSERT_TRUE(summary);
  // The silver needed reads as short while it is more than the player holds.
  auto goldShows = [&](const char* id, int32_t value) {
    return showsText(*summary, "gold", id, {rt::Value(value)});
  };
  summary->setGold(12 * 10 * 2 * 8);
  EXPECT_TRUE(goldShows("GVSIN00003", 12 * 10 * 2 * 8));
  summary->setGold(12 * 10 * 2 * 8 + 1);
  EXPECT_TRUE(goldShows("GVSIN00004", 12 * 10 * 2 * 8 + 1));

  tapOn(*std::dynamic_pointer_cast<rt::DisplayObject>(summary->getChildByName("confirm")));
  EXPECT_EQ(ids(temp().StrengthenRoleMaterialList()), (std::vector<uint32_t>{6, 5, 4, 2, 1, 3}));
}

TEST_F(MaterialPickerTest, SortModeListsTheSectFirstAndReturnKeepsTheList) {
  cardType(11, {{"Cquality", 1}, {"Clvcap", 30}, {"Cmenpai", 5}});
  ownCard(9, 11, 20);
  temp().setStrengthenRoleCardId(100);
  temp().setStrengthenRoleMaterialList(array({}));
  auto p = open<RoleCardsSelectPanel>("view_roleCardsSelectPanel");
  EXPECT_EQ(listed(*p).front(), 9u);
  snap("strengthen_role_picker.png");
  tapOn(*named(*p, "sort"));
  EXPECT_EQ(listed(*p).back(), 9u);
  tapRow(*p, 0);
  tapOn(*std::dynamic_pointer_cast<rt::DisplayObject>(p->getChildByName("back")));
  advanceWithFrames(50);
  EXPECT_FALSE(p->parent());  // closed, the choice dropped
  EXPECT_TRUE(ids(temp().StrengthenRoleMaterialList()).empty());
}

TEST_F(MaterialPickerTest, TheEquipmentPickerOffersUnwornPiecesAndPricesByLevel) {
  equipType(20, {{"quality", 3}, {"Lvcap", 30}});
  ownItem(30, 20, 12);
  ownItem(31, 20, 1);
  ownItem(32, 20, 2);
  ownItem(33, 20, 3);
  view::services().info().props().getItem("serverId", rt::Value(33.0))->setOwnerId(100);
  tablesReady();
  temp().setStrengthenEquipCardId(30);
  temp().setStrengthenEquipMaterialList(array({}));
  auto p = open<EquipCardsSelectPanel>("view_equipCardsSelectPanel");
  ASSERT_TRUE(p);
  EXPECT_EQ(listed(*p), (std::vector<uint32_t>{32, 31}));
  tapRow(*p, 0);
  tapRow(*p, 1);
  EXPECT_EQ(model::rules::equipMaterialSummary(view::services().info(), rows.read(), 30, p->slots()).silver, 2400);
  EXPECT_EQ(named(*p, "sort"), nullptr);
}

}  // namespace
}  // namespace view::strengthen::testing
