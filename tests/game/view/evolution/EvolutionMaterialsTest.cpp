// The material rules of evolution over small fixtures: the hub's availability test and the screens'
// slot list, restoring and automatic fill, on the cases where the two differ.

#include <gtest/gtest.h>

#include "game/model/rules/Evolution.h"
#include "game/model/rules/LineUp.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"

// fontconfig keeps its configuration for the life of the process (the text layout starts it on a thread
// of its own), as the benchmarks' suppressions say.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::evolution::testing {
namespace {

using model::cards::RecipeSlot;
using model::rules::MaterialInfo;

class EvolutionMaterialsTest : public view::strengthen::testing::StrengthenFixture {
 protected:
  EvolutionMaterialsTest() {
    cardType(1, {{"Cquality", 3}, {"Cmenpai", 2}});  // sect 2, quality 3
    cardType(2, {{"Cquality", 3}, {"Cmenpai", 2}});
    cardType(3, {{"Cquality", 4}, {"Cmenpai", 1}});
    equipType(20, {{"quality", 3}, {"Type", 0}});
    tablesReady();
  }
  const model::ReadModel& read() { return rows.read(); }
  bool available(const std::vector<RecipeSlot>& recipe, uint32_t id) {
    return model::rules::MaterialsOK(model::rules::initInfoData(view::services().info(), read()), recipe, id, read());
  }
  // The slots as a screen fills them, cards and equipment in the order given.
  std::vector<MaterialInfo> fill(const std::vector<RecipeSlot>& recipe, uint32_t mainId,
                                 std::vector<uint32_t> cards, std::vector<uint32_t> equips = {},
                                 std::vector<uint32_t> chosen = {}, std::vector<model::rules::SlotCount>* counts = nullptr) {
    auto stock = model::rules::stockOf(view::services().info(), read(), cards, equips);
    auto slots = model::rules::orderMInfo(recipe);
    model::rules::restoreChosen(slots, chosen, mainId, stock);
    for (size_t i = 0; i < slots.size(); ++i) {
      auto c = model::rules::drawMaterial(slots, i, mainId, stock, read());
      if (counts) counts->push_back(c);
    }
    return slots;
  }
  void protect(uint32_t id) { view::services().info().roleCard().getItem("serverId", rt::Value(double(id)))->setProtect(true); }
  void team(uint32_t k, uint32_t id) {
    auto t = view::services().info().team();
    model::rules::setSlotCard(t, k, id);
  }
};

TEST_F(EvolutionMaterialsTest, TheCardBeingEvolvedIsNoMaterialOfItsOwnRecipe) {
  const std::vector<RecipeSlot> ownType = {{1, 1, 0}};
  ownCard(10, 1, 50);
  ownCard(11, 1, 1);
  team(1, 10);
  // In the line-up: one copy outside suffices, none does not.
  EXPECT_TRUE(available(ownType, 10));
  view::services().info().roleCard().delItem("serverId", rt::Value(11.0));
  EXPECT_FALSE(available(ownType, 10));
  // Outside: two copies, itself and the material.
  team(1, 0);
  EXPECT_FALSE(available(ownType, 10));
  ownCard(11, 1, 1);
  EXPECT_TRUE(available(ownType, 10));
  ownCard(12, 1, 1);
  // Two slots of one type take two distinct cards on the screen.
  auto slots = fill({{1, 1, 0}, {1, 1, 0}}, 10, {10, 11, 12});
  EXPECT_EQ(slots[0].card.miPropsID, 11u);
  EXPECT_EQ(slots[1].card.miPropsID, 12u);
  EXPECT_EQ(model::rules::allMOk(slots), -1);
}

TEST_F(EvolutionMaterialsTest, AGroupSlotBesideASpecificTypeOfTheSameGroupNeedsThreeForAGroupCard) {
  const std::vector<RecipeSlot> recipe = {{1, 65502, 3}, {1, 2, 0}};
  ownCard(10, 1, 50);  // the card evolved: sect 2, quality 3
  ownCard(11, 2, 1);
  EXPECT_FALSE(available(recipe, 10));  // the group holds 2: the card itself and type 2
  ownCard(12, 1, 1);
  EXPECT_TRUE(available(recipe, 10));
  // A card of another group needs only one in the group and one of type 2.
  ownCard(20, 3, 50);
  view::services().info().roleCard().delItem("serverId", rt::Value(12.0));
  EXPECT_TRUE(available(recipe, 20));
}

TEST_F(EvolutionMaterialsTest, StacksAreWholeOnTheScreensAndSummedOnTheHub) {
  ownCard(10, 1, 50);
  ownItem(70, 300, 1, 3);
  view::services().info().props().getItem("serverId", rt::Value(70.0))->setCount(5);
  const std::vector<RecipeSlot> recipe = {{3, 300, 3}, {3, 300, 3}};
  EXPECT_FALSE(available(recipe, 10));
  std::vector<model::rules::SlotCount> counts;
  auto slots = fill(recipe, 10, {}, {}, {}, &counts);
  EXPECT_TRUE(slots[0].ok);
  EXPECT_TRUE(slots[1].ok);
  EXPECT_EQ(counts[1].have, 5u);
  EXPECT_EQ(counts[1].need, 3u);
  EXPECT_EQ(model::rules::consumptionList(slots), (std::vector<uint32_t>{70, 70}));
}

TEST_F(EvolutionMaterialsTest, ProtectedCandidatesCountOnTheHubButOnlyCardsSatisfyASlot) {
  ownCard(10, 3, 50);
  ownCard(11, 1, 9);
  ownCard(12, 1, 2);  // the weaker, as the order given puts it first
  protect(11);
  protect(12);
  ownItem(30, 20, 1);
  view::services().info().props().getItem("serverId", rt::Value(30.0))->setProtect(true);
  ownItem(70, 300, 1, 3);
  view::services().info().props().getItem("serverId", rt::Value(70.0))->setProtect(true);
  const std::vector<RecipeSlot> recipe = {{1, 65502, 3}, {2, 20, 0}, {3, 300, 1}};
  EXPECT_TRUE(available(recipe, 10));
  std::vector<model::rules::SlotCount> counts;
  auto slots = fill(recipe, 10, {12, 11, 10}, {30}, {}, &counts);
  EXPECT_TRUE(slots[0].ok);
  EXPECT_EQ(slots[0].card.miPropsID, 12u);
  EXPECT_EQ(slots[0].card.miProtect, 1u);
  EXPECT_FALSE(slots[1].ok);  // recorded, never counted
  EXPECT_EQ(slots[1].card.miPropsID, 30u);
  EXPECT_EQ(counts[1].have, 0u);
  EXPECT_FALSE(slots[2].ok);
  EXPECT_EQ(counts[2].have, 0u);
  EXPECT_EQ(model::rules::allMOk(slots), 1);
}

TEST_F(EvolutionMaterialsTest, GapsOtherKindsFragmentsAndLongChoices) {
  ownCard(10, 3, 50);
  ownCard(11, 1, 1);
  // Slot 2 empty: the screens list slot 3, the hub stops before it.
  const std::vector<RecipeSlot> gap = {{1, 1, 0}, {0, 0, 0}, {1, 2, 0}};
  EXPECT_TRUE(available(gap, 10));
  auto slots = fill(gap, 10, {10, 11});
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[1].id(), 2);
  EXPECT_EQ(model::rules::allMOk(slots), 1);
  // Kind 4 asks nothing of the hub and is never satisfied on a screen.
  EXPECT_TRUE(available({{4, 1, 1}}, 10));
  EXPECT_FALSE(fill({{4, 1, 1}}, 10, {})[0].ok);
  // A fragment without its compose row stays unsatisfied however many are held.
  ownItem(80, 900, 1, 7);
  view::services().info().props().getItem("serverId", rt::Value(80.0))->setCount(99);
  EXPECT_FALSE(fill({{7, 900, 5}}, 10, {})[0].ok);
  rows.add("fragmentCompose", {{"Itemid", 900}, {"Type", 1}, {"Cardid", 1}});
  EXPECT_TRUE(fill({{7, 900, 5}}, 10, {})[0].ok);
  // A restored choice stays; entries past the slots are ignored; a line-up card is not restored.
  ownCard(12, 1, 3);
  auto restored = fill({{1, 1, 0}}, 10, {10, 11, 12}, {}, {12, 11, 99});
  EXPECT_EQ(restored[0].card.miPropsID, 12u);
  EXPECT_EQ(model::rules::chosenList(restored), (std::vector<uint32_t>{12}));
  team(6, 12);
  EXPECT_EQ(fill({{1, 1, 0}}, 10, {10, 11, 12}, {}, {12})[0].card.miPropsID, 11u);
}

}  // namespace
}  // namespace view::evolution::testing
