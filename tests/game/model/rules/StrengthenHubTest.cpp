// The strengthening hub's list orders over cards already in the card sorts' order: the head, the material
// qualities left out, a head that is gone.

#include "game/model/rules/StrengthenHub.h"

#include <gtest/gtest.h>

#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules::testing {
namespace {

using Ids = std::vector<uint32_t>;

class StrengthenHubTest : public PlayerFixture {};

// Types 1, 2 and 3 get rows here; type 9, used by card 13, gets none, so that card is left out of
// the order in the same way as material card 11.
TEST_F(StrengthenHubTest, TheRoleListIsHeadedByTheLastCardAndLeavesMaterialsOut) {
  cardType(1, {{"Cquality", 4}});
  cardType(2, {{"Cquality", 14}});  // a special material
  cardType(3, {{"Cquality", 2}});
  const std::vector<std::pair<uint32_t, uint32_t>> sorted = {{10, 1}, {11, 2}, {12, 3}, {13, 9}, {14, 1}};
  struct Case {
    const char* name;
    uint32_t last;
    bool held;
    Ids ids;
    bool headGone;
  } cases[] = {
      {"no head", 0, false, {10, 12, 14}, false},
      {"the head leaves its place", 12, true, {12, 10, 14}, false},
      {"a material head still leads", 11, true, {11, 10, 12, 14}, false},
      {"a head no longer held is reset", 99, false, {10, 12, 14}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Whether the head is still held is passed in, not looked up in the sorted list. A held head
    // leads whatever its quality and is not repeated further down; headGone is set only for a
    // nonzero head that is not held.
    const auto order = roleHubOrder(c.last, c.held, sorted, read());
    EXPECT_EQ(order.ids, c.ids);
    EXPECT_EQ(order.headGone, c.headGone);
  }
}

TEST_F(StrengthenHubTest, TheEquipmentListTakesPiecesBelowTheirCap) {
  rows.upsert("cardEquip", "Id", rt::Value(1), {{"quality", 4}, {"Lvcap", 20}});
  rows.upsert("cardEquip", "Id", rt::Value(2), {{"quality", 13}, {"Lvcap", 20}});
  // addItem makes kind 2, equipment, unless told otherwise, so only 24 fails on its kind. Level 20
  // equals the cap and counts as capped, and type 7 has no row to take a cap from.
  const auto low = addItem(20, 1, 5), capped = addItem(21, 1, 20), material = addItem(22, 2, 1),
             noRow = addItem(23, 7, 1), notEquipment = addItem(24, 1, 1, 3);
  EXPECT_TRUE(belowCapEquip(low, read()));
  EXPECT_FALSE(belowCapEquip(capped, read()));
  EXPECT_FALSE(belowCapEquip(noRow, read()));
  EXPECT_FALSE(belowCapEquip(notEquipment, read()));

  const auto other = addItem(25, 1, 2);
  // Piece 22 is below its cap, yet its quality of 13 keeps it out of every order below.
  const std::vector<PropsModel> sorted = {low, material, other};
  EXPECT_EQ(equipHubOrder(25, sorted, read()).ids, (Ids{25, 20}));
  EXPECT_EQ(equipHubOrder(0, sorted, read()).ids, (Ids{20, 25}));
  const auto gone = equipHubOrder(21, sorted, read());  // capped since: not listed, so no head
  EXPECT_EQ(gone.ids, (Ids{20, 25}));
  EXPECT_TRUE(gone.headGone);
}

}  // namespace
}  // namespace model::rules::testing
