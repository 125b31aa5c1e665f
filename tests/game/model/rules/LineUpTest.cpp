// The line-up and formation: the card-list fill, the editor's changes, the position list and the line-up
// totals.

#include "game/model/rules/LineUp.h"

#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

// Checks how the server's card list becomes slots and positions, and how later edits and totals
// follow from them. Two tables work together: the team maps slots 1 to 9 to card ids, and the war
// team maps positions 0 to 8 to slot numbers. Editing cards changes the first and leaves the
// second alone, so a position shows whichever card its slot now holds.
class LineUpTest : public testing::PlayerFixture {
 protected:
  std::vector<uint32_t> sizes() {
    std::vector<uint32_t> out;
    auto war = info.teamWar();
    for (uint32_t p = 0; p < 9; ++p) out.push_back(positionSlot(war, p));
    return out;
  }
  std::vector<uint32_t> slots() {
    std::vector<uint32_t> out;
    auto team = info.team();
    for (uint32_t k = 1; k <= 9; ++k) out.push_back(slotCard(team, k));
    return out;
  }
  // A captain, the cards of slots 2 on and the nine positions' slots 1 to 9 in the order of a new role.
  static void standardLineUp(UserTeamModel& team, WarTeamModel& war, uint32_t captain,
                             const std::vector<uint32_t>& cards) {
    team.setItem1(captain);
    // k starts at 2, so the unsigned k - 2 cannot wrap. Slots beyond the given cards are set to 0.
    for (uint32_t k = 2; k <= kSlots; ++k) setSlotCard(team, k, k - 2 < cards.size() ? cards[k - 2] : 0);
    // Position 5 names slot 9, and positions 6 to 8 name the bench slots 6 to 8.
    const uint32_t order[kPositions] = {1, 2, 3, 4, 5, 9, 6, 7, 8};
    for (uint32_t p = 0; p < kPositions; ++p) setPositionSlot(war, p, order[p]);
  }
};

TEST_F(LineUpTest, CardListFill) {
  const uint32_t C = 100, A = 11, B = 12, D = 13;
  struct Case {
    std::vector<uint32_t> entries;
    std::vector<uint32_t> sizes;
    std::vector<uint32_t> slots;
  } cases[] = {
      {{C, 0, A, 0, B, 0, 0, 0, 0}, {1, 9, 2, 4, 3, 5, 6, 7, 8}, {C, A, B, 0, 0, 0, 0, 0, 0}},
      {{C, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 9, 2, 3, 4, 5, 6, 7, 8}, {C, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{A, B, C, D, 0, 0, 21, 22, 0}, {2, 3, 1, 4, 9, 5, 6, 7, 8}, {C, A, B, D, 0, 21, 22, 0, 0}},
      // A short reply counts its missing entries as empty.
      {{C, A}, {1, 2, 9, 3, 4, 5, 6, 7, 8}, {C, A, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries.size());
    // The cases share one player, so both tables are reset before each.
    info.team().setDefault();
    info.teamWar().setDefault();
    auto team = info.team();
    auto war = info.teamWar();
    // The captain must be set before the fill, which finds him by id: in the third case C comes
    // third in the list and still gets slot 1.
    team.setItem1(C);
    fillFromCardList(team, war, c.entries);
    // The first empty position gets slot 9 and the others the numbers left over, in order. In the
    // first case position 1 gets 9, then positions 3 and 5 get 4 and 5.
    EXPECT_EQ(sizes(), c.sizes);
    EXPECT_EQ(slots(), c.slots);
  }
}

TEST_F(LineUpTest, AFullFrontWithoutTheCaptainStaysWithinTheMainTeam) {
  auto team = info.team();
  auto war = info.teamWar();
  team.setItem1(100);
  fillFromCardList(team, war, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Cards 1 to 4 fill slots 2 to 5. Cards 5 and 6 find no place, and 7 to 9 go to the bench.
  EXPECT_EQ(slots(), (std::vector<uint32_t>{100, 1, 2, 3, 4, 7, 8, 9, 0}));
  for (uint32_t s : sizes()) EXPECT_LE(s, 9u);
}

TEST_F(LineUpTest, EditorChanges) {
  auto team = info.team();
  auto war = info.teamWar();
  standardLineUp(team, war, 100, {1, 2, 3, 4});

  EXPECT_TRUE(addToLineUp(team, 30, true));
  changeCaptain(team, 30);  // from the bench: the old captain takes its slot
  EXPECT_EQ(slots(), (std::vector<uint32_t>{30, 1, 2, 3, 4, 100, 0, 0, 0}));
  EXPECT_FALSE(addToLineUp(team, 31, false));

  // The argument is a slot, not a card: slot 3 holds card 2, and card 3 moves up into it.
  EXPECT_TRUE(removeFromLineUp(team, 3));
  EXPECT_EQ(slots(), (std::vector<uint32_t>{30, 1, 3, 4, 0, 100, 0, 0, 0}));
  EXPECT_EQ(sizes(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 9, 6, 7, 8}));
  // The captain's slot cannot be emptied, and 10 is no slot.
  EXPECT_FALSE(removeFromLineUp(team, 1));
  EXPECT_FALSE(removeFromLineUp(team, 10));

  setSlotCard(team, 3, 33);
  EXPECT_EQ(selectArmyEntries(team), (std::array<uint32_t, 9>{30, 1, 33, 4, 0, 0, 100, 0, 0}));
  EXPECT_EQ(lineUpRole(team, 30), 1);
  EXPECT_EQ(lineUpRole(team, 4), 2);
  EXPECT_EQ(lineUpRole(team, 100), 3);
  EXPECT_EQ(lineUpRole(team, 77), 0);
}

TEST_F(LineUpTest, PositionListAndBounds) {
  auto team = info.team();
  auto war = info.teamWar();
  standardLineUp(team, war, 100, {1, 2});
  team.setItem6(60);
  auto list = positionList(team, war, false);
  EXPECT_EQ(list.cards, (std::array<uint32_t, 9>{100, 1, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(list.assistPosition);
  list = positionList(team, war, true, 555u);
  EXPECT_EQ(list.cards[6], 60u);
  // Positions 3 and 4 are empty too, but the assist card gets position 5, the one naming slot 9.
  EXPECT_EQ(list.assistPosition, 5u);


  // Slot numbers from the server beyond 9 name nothing.
  setPositionSlot(war, 1, 0);
  war.set("size2", rt::Value(12.0));
  list = positionList(team, war, true);
  // Positions 1 and 2 showed cards 1 and 2 before; slot numbers 0 and 12 both read as empty.
  EXPECT_EQ(list.cards[1], 0u);
  EXPECT_EQ(list.cards[2], 0u);
  EXPECT_EQ(slotCard(team, 12), 0u);
}

TEST_F(LineUpTest, TotalsSumLeadershipAndCombatPower) {
  cardType(7, {{"Cleadership", 3}, {"Catt", 10}, {"Chp", 100}});
  addCard(server(1, 7, 1));
  addCard(server(2, 7, 1));
  addCard(server(3, 8, 1));  // no type row
  auto team = info.team();
  team.setItem1(1);
  team.setItem6(2);
  team.setItem2(3);
  team.setItem3(404);  // not owned
  updateLineUpTotals(info, read());
  auto user = info.user();
  // Members and bench have separate leadership sums, each with one card of 3 here. Card 3 has no
  // type row and 404 is not owned, so neither adds anything.
  EXPECT_EQ(user.consumption(), 3);
  EXPECT_EQ(user.TB_consumption(), 3);
  // Combat power takes in the bench: cards 1 and 2 give 4 + 10 = 14 each, 28 together.
  EXPECT_EQ(user.combatPower(), 2u * 14);  // 10 * 0.4 + 100 * 0.1
  EXPECT_TRUE(logged("[通知:策划]获取人物卡牌表缺少ID:8"));
}

}  // namespace
}  // namespace model::rules
