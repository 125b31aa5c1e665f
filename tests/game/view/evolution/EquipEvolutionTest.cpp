// The equipment evolution window: the previewed level and attribute entries, its request, and the model
// update of a success (stacks, the evolved record, the wearer recomputed).

#include <gtest/gtest.h>

#include "game/model/rules/Evolution.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/evolution/EquipCardEvolutionPanel.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"

namespace view::evolution::testing {
namespace {

using game::net::CS_PACK_PLAYER_EVOLVE_EQUIP_RQ;
using game::net::SC_PACK_PLAYER_EVOLVE_EQUIP_RS;
using view::testing::named;

// Every test starts from a wearer, card 100, holding piece 60 of type 20 at level 10, with ten of
// material 300 in stack 70 and 100 gold, which is enough for one evolution into type 21.
class EquipEvolutionTest : public view::strengthen::testing::StrengthenFixture {
 protected:
  EquipEvolutionTest() {
    // An attribute is its base plus its growth times the level, so attack here is 10 + 2 x 10 =
    // 30. Hit has no growth column and stays at 1234.
    equipType(20, {{"Image", "equip_20"}, {"quality", 3}, {"Type", 0}, {"Lvcap", 30}, {"Att", 10}, {"attXnum", 2}, {"Hit", 1234}});
    equipType(21, {{"Image", "equip_21"}, {"quality", 4}, {"Type", 0}, {"Lvcap", 40}, {"Att", 20}, {"attXnum", 3}, {"Hit", 2000}});
    cardType(1, {{"Cquality", 3}});
    // The row is kept so that a test can change a column in place before it opens the window.
    recipe_ = rows.upsert("cardEquipEvolution", "equip_ID", rt::Value(20),
                          {{"equip_lv", 5}, {"target_equip_ID", 21}, {"level_change", 7}, {"material1_type", 3},
                           {"material1_ID", 300}, {"material1_num", 4}, {"tael", 50}});
    ownItem(60, 20, 10);
    ownItem(70, 300, 1, 3);
    view::services().info().props().getItem("serverId", rt::Value(70.0))->setCount(10);
    ownCard(100, 1, 5);
    // The link between piece and wearer is set from both ends: the item names its owner, and the
    // card lists the item in the first of six places. The success test relies on both.
    view::services().info().props().getItem("serverId", rt::Value(60.0))->setOwnerId(100);
    view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->setEquipIDList(array({60, 0, 0, 0, 0, 0}));
    view::services().info().user().setGold(100);
    tablesReady();
    // Adds the material notice to the recorded bridges, so that it is counted with the others
    // after a success.
    frame::g::event().addEventBridge(rt::Value(probe), "数据.背包材料数量变化", rt::makeFunction([this](rt::Args) -> rt::Value {
      bridges.push_back("数据.背包材料数量变化");
      return rt::Value();
    })).release();
    expectErrorLine("[事件桥:弹出窗口]获取失败");
  }
  std::shared_ptr<EquipCardEvolutionPanel> open() {
    // The window reads which piece to show from here, so the id must be set before the push. It is
    // the item's server id, despite the setter's name.
    temp().setEvolveRoleCardId(60);
    auto w = std::dynamic_pointer_cast<EquipCardEvolutionPanel>(push("view_equipCardEvolutionPanel"));
    advanceWithFrames(50);
    return w;
  }
  // The confirm button under the slots, found by its name.
  static std::shared_ptr<components::DisplayButton> confirmOf(const CardEvolutionPanel& w) {
    return named<components::DisplayButton>(w, "confirm");
  }
  std::shared_ptr<rt::Object> recipe_;
};

TEST_F(EquipEvolutionTest, TheLevelAndTheEntriesFollowTheRecipeAndTheSlot) {
  struct Case {
    int change;
    int64_t level;
  };
  std::shared_ptr<EquipCardEvolutionPanel> w;
  // A positive change is the new level itself, 0 keeps the current level 10, and a negative one is
  // subtracted from it: 10 - 3 = 7.
  for (const auto& c : {Case{7, 7}, Case{0, 10}, Case{-3, 7}}) {
    recipe_->set("level_change", c.change);
    // There is no window on the first pass; later ones close the old window so that the next opens
    // on the changed recipe.
    if (w) close(w);
    advanceWithFrames(20);
    w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->previewLevel(), c.level) << c.change;
  }
  // Slot 0: attack, then hit in hundredths; an attribute 0 now is left out even when the target has it.
  const auto& e = w->preview().entries;
  // The window left open is the one for -3, so the new attack is taken at level 7: 20 + 3 x 7 =
  // 41.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].label, "GVSTX0003");
  EXPECT_EQ(e[0].oldText, " + 30");
  EXPECT_EQ(e[0].newText, " + 41");
  EXPECT_EQ(e[1].oldText, " + 12.34%");
  // A value below one percent keeps its leading zero and both decimals.
  EXPECT_EQ(model::rules::evolutionValueText("Hit", 5), " + 0.05%");

  // Slot 2 takes anger, tenacity, HpX and health whatever their number, and shows its skill line.
  equipType(22, {{"Type", 2}, {"Anger", 1}, {"tenacity", 1}, {"HpX", 1}, {"Hp", 1}, {"Att", 1}});
  const auto row = *rows.read().cardEquip().getItem("Id", rt::Value(22));
  // The same row serves as both source and target at level 1, so only the choice and order of
  // entries is tested here, not a change in values.
  const auto p = model::rules::equipEvolutionPreview(row, row, 1, 1);
  ASSERT_EQ(p.entries.size(), 5u);
  EXPECT_EQ(p.entries[0].label, "GVSTX10009");
  EXPECT_EQ(p.entries[3].label, "GVSTX0002");
  EXPECT_TRUE(p.skillLine);
}

TEST_F(EquipEvolutionTest, ASuccessLowersTheStackAndRecomputesTheWearer) {
  auto w = open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(confirmOf(*w)->enabled());
  tapOn(*confirmOf(*w));
  ASSERT_EQ(sends.size(), 1u);
  // The piece and the material stack travel as server ids, 60 and 70, each in four bytes with the
  // lowest first; the material's type id 300 is not sent.
  EXPECT_EQ(sentBytes<CS_PACK_PLAYER_EVOLVE_EQUIP_RQ>(), (std::vector<uint8_t>{60, 0, 0, 0, 1, 70, 0, 0, 0}));
  SC_PACK_PLAYER_EVOLVE_EQUIP_RS rs;
  rs.miEquipInfo->miPropsID = 60;
  rs.miEquipInfo->miPropsTypeID = 21;
  rs.miEquipInfo->miPropsType = 2;
  rs.miEquipInfo->miPropsLv = 7;
  rs.miEquipInfo->miCount = 1;
  // Taken before the reply, so that notices raised while the window opened are not counted.
  const size_t mark = bridges.size();
  answer(rs);
  // The reply filled in above describes only the piece, so the cost comes from the recipe: 100 -
  // 50 gold here, and 10 - 4 = 6 materials below.
  EXPECT_EQ(view::services().info().user().gold(), 50);
  advanceWithFrames(4000);
  EXPECT_EQ(w->ghostsShown(), 5);
  const auto item = view::services().info().props().getItem("serverId", rt::Value(60.0));
  EXPECT_EQ(item->planId(), 21u);
  EXPECT_EQ(item->ownerId(), 100u);
  EXPECT_EQ(view::services().info().props().getItem("serverId", rt::Value(70.0))->count(), 6u);
  // The wearer's attack follows the evolved piece: 20 + 3 x 7.
  EXPECT_GE(view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->attack(), 41u);
  size_t notices = 0;
  // Finding the prefix at position 0 means the name starts with it; the comparison adds 1 or 0.
  for (const auto& b : since(mark)) notices += b.rfind("数据.", 0) == 0;
  EXPECT_EQ(notices, 5u);
  EXPECT_FALSE(confirmOf(*w)->enabled());
}

TEST_F(EquipEvolutionTest, AReplyOfAnotherIdChangesNothingAndKeepsTheWindowLocked) {
  expectErrorLine("进化装备卡牌返回错误，包ID没有对应上99!=");
  auto w = open();
  ASSERT_TRUE(w);
  tapOn(*confirmOf(*w));
  SC_PACK_PLAYER_EVOLVE_EQUIP_RS rs;
  rs.miEquipInfo->miPropsID = 60;
  rs.miEquipInfo->miPropsTypeID = 21;
  // The body names the right piece and target, so only the mismatched id 99 can be what keeps the
  // model unchanged.
  answer(rs, 99);
  EXPECT_EQ(recorder->socketIdErrors, 1);
  EXPECT_EQ(view::services().info().props().getItem("serverId", rt::Value(60.0))->planId(), 20u);
  EXPECT_EQ(view::services().info().user().gold(), 100);
  EXPECT_FALSE(confirmOf(*w)->enabled()) << "locked under the login window";
}

}  // namespace
}  // namespace view::evolution::testing
