// The evolution material pickers: the slot's current choice first, the greying of the other rows in the
// shown tiles and those made later alike, a reused tile, OK writing the working list (zeros included) and
// return writing nothing; the equipment side's policy.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/model/rules/Evolution.h"
#include "game/model/rules/LineUp.h"
#include "game/view/evolution/EquipEvolutionSelectPanel.h"
#include "game/view/evolution/EvolveEquipMaterial.h"
#include "game/view/evolution/EvolveRoleMaterial.h"
#include "game/view/evolution/RoleEvolutionSelectPanel.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::evolution::testing {
namespace {

using view::testing::named;

class MaterialPickerTest : public view::strengthen::testing::StrengthenFixture {
 protected:
  MaterialPickerTest() {
    cardType(1, {{"Cquality", 3}, {"Cjinhua", 1}});
    cardType(3, {{"Cquality", 1}, {"Cmenpai", 2}});
    cardType(4, {{"Cquality", 1}, {"Cmenpai", 4}, {"Cprofession", 2}});
    rows.upsert("cardRoleEvolution", "card_ID", rt::Value(1),
                // No target row: the evolution window closes at once and leaves the hand-over as the picker wrote it.
                {{"target_card_ID", 99}, {"material1_type", 3}, {"material1_ID", 300}, {"material1_num", 1},
                 {"material2_type", 1}, {"material2_ID", 3}, {"material3_type", 1}, {"material3_ID", 3}});
    ownCard(100, 1, 10);
    for (uint32_t id = 101; id <= 106; ++id) ownCard(id, 3, id - 100);
    ownCard(107, 4, 1);  // of another sect, fitting no slot
    view::services().info().roleCard().getItem("serverId", rt::Value(105.0))->setProtect(true);
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 6, 106);
    tablesReady();
    expectErrorLine("[事件桥:弹出窗口]获取失败");
    // What the picker handed over, read as it closes (the evolution window it reopens reads it next).
    frame::g::event().addEventBridge(rt::Value(probe), "场景.关闭弹窗", rt::makeFunction([this](rt::Args) -> rt::Value {
      if (!closed) handedOver = ids(temp().EvolveRoleMaterialList());
      closed = true;
      return rt::Value();
    })).release();
  }
  std::vector<uint32_t> handedOver;
  bool closed = false;
  // The look of a tile's right-hand square: the picture, among the tile's own, named after the art it shows.
  static std::string squareLook(const rt::DisplayObjectContainer& tile) {
    for (const char* art : {"art/icon_lock.png", "art/select_false.png", "art/select_true.png"})
      if (tile.getChildByName(art)) return art;
    return "";
  }
  template <typename Picker = RoleEvolutionSelectPanel>
  std::shared_ptr<Picker> open(const char* item, std::initializer_list<uint32_t> chosen, uint32_t index) {
    temp().setEvolveRoleCardId(100);
    temp().setEvolveRoleMaterialList(array(chosen));
    temp().setEvolveRoleMaterialIndex(index);
    auto w = std::dynamic_pointer_cast<Picker>(push(item));
    advanceWithFrames(50);
    return w;
  }
  struct Row {
    uint32_t id;
    bool lock, select, can;
    bool operator==(const Row&) const = default;
  };
  // Each row as the tile that shows it does, the row brought into view first.
  static std::vector<Row> listed(const RoleEvolutionSelectPanel& p) {
    std::vector<Row> out;
    for (size_t i = 0; i < p.listed().size(); ++i) {
      view::testing::named<ui::ScrollPaneContent>(p, "list")->fastMoveIndex(static_cast<uint32_t>(i));
      if (auto t = view::testing::cellAt<strengthen::MaterialCard>(p, "list", i); t && t->serverId() == p.listed()[i].serverId)
        out.push_back({t->serverId(), t->isLock(), t->isSelect(), t->canSelect()});
    }
    return out;
  }
  void tap(const RoleEvolutionSelectPanel& p, double x, double y) {
    const auto pane = view::testing::named<ui::ScrollPaneContent>(p, "list");
    EXPECT_TRUE(view::testing::tapListAt(*stage, loop(), *pane, x, y));
    advanceWithFrames(20);
  }
};

TEST_F(MaterialPickerTest, TheChoiceComesFirstAndGreysTheRestInRecordsAndTiles) {
  auto p = open("view_roleEvolutionSelectPanel", {70, 102, 101}, 1);
  ASSERT_TRUE(p);
  // 102 chosen here first; 101 chosen elsewhere, the main card and the bench card 106 never; 105 locked.
  EXPECT_EQ(listed(*p), (std::vector<Row>{{102, false, true, true}, {103, false, false, false}, {104, false, false, false},
                                          {105, true, false, false}}));
  // A greyed row outside its icon does nothing.
  tap(*p, 300, 115 + 40);
  EXPECT_EQ(p->working(), (std::vector<uint32_t>{70, 102, 101}));
  // Deselecting frees every row.
  view::testing::named<ui::ScrollPaneContent>(*p, "list")->fastMoveIndex(0);
  tap(*p, 300, 40);
  EXPECT_EQ(p->working(), (std::vector<uint32_t>{70, 0, 101}));
  EXPECT_EQ(listed(*p), (std::vector<Row>{{102, false, false, true}, {103, false, false, true}, {104, false, false, true},
                                          {105, true, false, true}}));
  // Another choice greys the rest again; the locked card may be chosen while nothing else is.
  view::testing::named<ui::ScrollPaneContent>(*p, "list")->fastMoveIndex(0);
  tap(*p, 300, 3 * 115 + 40);
  EXPECT_EQ(p->working(), (std::vector<uint32_t>{70, 105, 101}));
  EXPECT_EQ(listed(*p)[0], (Row{102, false, false, false}));
  EXPECT_EQ(listed(*p)[3], (Row{105, true, true, true}));

  // Return writes nothing; OK writes the whole working list.
  closed = false;
  tapOn(*named(*p, "back"));
  advanceWithFrames(20);
  EXPECT_EQ(handedOver, (std::vector<uint32_t>{70, 102, 101}));
  p = open("view_roleEvolutionSelectPanel", {70, 102, 101}, 1);
  tap(*p, 300, 40);
  closed = false;
  tapOn(*named(*p, "ok"));
  advanceWithFrames(20);
  EXPECT_EQ(handedOver, (std::vector<uint32_t>{70, 0, 101}));
}

TEST_F(MaterialPickerTest, AReusedTileShowsItsNewRow) {
  auto p = open("view_roleEvolutionSelectPanel", {70, 0, 0}, 1);
  ASSERT_TRUE(p);
  view::testing::named<ui::ScrollPaneContent>(*p, "list")->removeAllContent();
  EXPECT_TRUE(view::testing::cells<rt::DisplayObject>(*p, "list").empty());
  auto tile = EvolveRoleMaterial::create();
  auto choice = std::make_shared<strengthen::MaterialCard::Choice>();
  choice->chosen = {105};
  choice->room = 1;
  tile->setRow({.serverId = 105, .isLock = true, .choice = choice});
  EXPECT_EQ(squareLook(*tile), "art/icon_lock.png");
  tile->setRow({.serverId = 103, .choice = choice});
  EXPECT_FALSE(tile->canSelect());
  choice->chosen.clear();
  tile->follow();
  EXPECT_TRUE(tile->canSelect());
  EXPECT_EQ(squareLook(*tile), "art/select_false.png");
  choice->chosen = {103};
  tile->follow();
  EXPECT_EQ(squareLook(*tile), "art/select_true.png");

  // The sect emblem follows the row's card, and is kept while the sect stays.
  ASSERT_TRUE(tile->sect());
  EXPECT_EQ(tile->sect()->name(), "img_mp_2");
  const auto emblem = tile->sect();
  tile->setRow({.serverId = 104, .choice = choice});
  EXPECT_EQ(tile->sect(), emblem);
  tile->setRow({.serverId = 107, .choice = choice});
  ASSERT_TRUE(tile->sect() && tile->getChildByName("vocation"));
  EXPECT_EQ(tile->sect()->name(), "img_mp_4");
  EXPECT_EQ(tile->sect()->parent(), tile);
  EXPECT_FALSE(emblem->parent());
  EXPECT_DOUBLE_EQ(tile->sect()->scaleX(), 0.6);
  tile->setRow({.serverId = 100, .choice = choice});  // a type of no sect and no profession
  EXPECT_FALSE(tile->sect());
  EXPECT_FALSE(tile->getChildByName("vocation"));
}

TEST_F(MaterialPickerTest, AStatusNumberSetsTheTileLookAndATapFlipsTheCheckBox) {
  // Each picture its own colour, so the look is read off what the tile shows.
  const std::map<std::string, uint32_t> colours = {{"art/barbg_1.png", 0xFF000001}, {"art/barbg_2.png", 0xFF000002},
                                                   {"art/bar_blue_end.png", 0xFF000003}, {"art/bar_gray_end.png", 0xFF000004},
                                                   {"art/bar_2_bg3.png", 0xFF000005}, {"art/bar_2_bg4.png", 0xFF000006}};
  for (const auto& [path, argb] : colours) art[path] = {8, 8, argb};
  equipType(20, {{"quality", 3}, {"Type", 0}});
  ownItem(60, 20, 1);
  tablesReady();
  auto colour = [](const std::shared_ptr<rt::Bitmap>& b) {
    return b && b->bitmapData() ? b->bitmapData()->getPixel32(0, 0) : 0u;
  };
  auto choice = std::make_shared<strengthen::MaterialCard::Choice>();
  choice->room = 1;
  auto role = EvolveRoleMaterial::create();
  role->setRow({.serverId = 103, .choice = choice});
  auto equip = EvolveEquipMaterial::create();
  equip->setRow({.serverId = 60, .choice = choice});
  struct Case {
    uint32_t status;
    bool normal;
  };
  for (const auto& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
    SCOPED_TRACE(c.status);
    role->setBgStatus(c.status);
    equip->setBgStatus(c.status);
    for (components::ComponentBar* tile : {static_cast<components::ComponentBar*>(role.get()),
                                           static_cast<components::ComponentBar*>(equip.get())}) {
      EXPECT_EQ(tile->enabled(), c.normal);
      EXPECT_EQ(colour(tile->background()), c.normal ? 0xFF000001u : 0xFF000002u);
      EXPECT_EQ(colour(tile->rightPicture()), c.normal ? 0xFF000003u : 0xFF000004u);
      EXPECT_EQ(colour(std::dynamic_pointer_cast<rt::Bitmap>(tile->getChildByName("strip"))),
                c.normal ? 0xFF000005u : 0xFF000006u);
    }
  }

  // Under the lock the choice still shows once the lock goes.
  choice->chosen = {60};
  equip->setRow({.serverId = 60, .isLock = true, .choice = choice});
  EXPECT_TRUE(equip->isSelect());
  EXPECT_EQ(squareLook(*equip), "art/icon_lock.png");
  equip->setRow({.serverId = 60, .choice = choice});
  EXPECT_EQ(squareLook(*equip), "art/select_true.png");

  // The picker flips the tapped tile.
  auto p = open("view_roleEvolutionSelectPanel", {70, 0, 101}, 1);
  ASSERT_TRUE(p);
  tap(*p, 300, 115 + 40);
  EXPECT_EQ(p->working(), (std::vector<uint32_t>{70, 103, 101}));
  bool shownSelected = false;
  for (const auto& t : view::testing::cells<EvolveRoleMaterial>(*p, "list"))
    if (t->serverId() == 103) shownSelected = t->isSelect() && squareLook(*t) == "art/select_true.png";
  EXPECT_TRUE(shownSelected);
}

TEST_F(MaterialPickerTest, AnIndexOutsideTheSlotsListsNothingAndOkWritesTheListBack) {
  auto p = open("view_roleEvolutionSelectPanel", {70, 102, 101}, 7);
  ASSERT_TRUE(p);
  EXPECT_TRUE(listed(*p).empty());
  closed = false;
  tapOn(*named(*p, "ok"));
  advanceWithFrames(20);
  EXPECT_EQ(handedOver, (std::vector<uint32_t>{70, 102, 101}));
}

TEST_F(MaterialPickerTest, TheEquipmentSideListsNoProtectedCandidatesButItsChoice) {
  equipType(20, {{"Image", "equip_20"}, {"quality", 3}, {"Type", 0}});
  rows.upsert("cardEquipEvolution", "equip_ID", rt::Value(20),
              {{"target_equip_ID", 20}, {"material1_type", 1}, {"material1_ID", 3}});
  ownItem(60, 20, 1);
  tablesReady();
  temp().setEvolveRoleCardId(60);
  temp().setEvolveRoleMaterialList(array({105}));
  temp().setEvolveRoleMaterialIndex(0);
  auto p = std::dynamic_pointer_cast<EquipEvolutionSelectPanel>(push("view_equipEvolutionSelectPanel"));
  advanceWithFrames(50);
  ASSERT_TRUE(p);
  EXPECT_EQ(listed(*p), (std::vector<Row>{{105, true, true, true}, {101, false, false, false}, {102, false, false, false},
                                          {103, false, false, false}, {104, false, false, false}}));
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  closed = false;
  tapOn(*named(*p, "back"));
  advanceWithFrames(20);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "view_equipCardEvolutionPanel");
}

}  // namespace
}  // namespace view::evolution::testing
