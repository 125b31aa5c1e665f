// The editor's rules without pixels: group taps, the selection table, the snapshot and its undo, the change
// test, the totals line, and the header's empty slots.

#include "game/model/rules/LineUpEditor.h"

#include <gtest/gtest.h>

#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/model/rules/LineUp.h"
#include "tests/support/FrameTest.h"

namespace model::rules::lineup {
namespace {

// Runs the line-up editor's decisions on small tables of card ids and limits. Slot 1 holds the
// captain, slots 2 to 5 the members and the slots from 6 on the bench. The fixture publishes one
// root object as allInfo and keeps a team model taken from it; set writes the nine slots, a rule
// runs, and slotsOf reads them back. Taps, captain changes and the undo write to that shared team,
// so the order of steps counts, while evaluateSelection, leadLine and emptySlotLook work on the
// plain values handed to them.
class LineUpRulesTest : public frame::testing::FrameTest {
 protected:
  LineUpRulesTest() { info.setDefault(); }
  // Slots count from 1 and the array from 0, so s[5] is slot 6, the first bench place. Zeros are
  // written too, which clears whatever an earlier call left in a slot.
  void set(const Slots& s) {
    for (uint32_t k = 1; k <= 9; ++k) model::rules::setSlotCard(team, k, s[k - 1]);
  }
  // The result is constant; returning a value lets a member initialiser make this call.
  static bool publish(const std::shared_ptr<rt::Object>& root) {
    frame::g::bridge().setObjByName("allInfo", rt::Value(root));
    return true;
  }
  // The order of these four members matters, since C++ initialises them as declared: the root
  // exists before it is published, and it is published before info and team are taken from it. The
  // constructor's setDefault runs after all four.
  std::shared_ptr<rt::Object> root = rt::Object::create();
  bool published = publish(root);
  model::InfoModel info = model::InfoModel::getThis(root);
  model::UserTeamModel team = info.team();
};

TEST_F(LineUpRulesTest, GroupTapsRemoveMoveUpAndAddAtTheFirstGap) {
  constexpr uint32_t A = 21, B = 22, C = 23, X = 31, Y = 32;
  struct Step {
    TeamView view;
    uint32_t card;
    bool selected;
    Slots after;
  };
  set({11, A, B, 0, 0, 0, 0, 0, 0});
  // Each row starts from the slots the row before it left. Removing A from slot 2 moves B and C
  // up, so adding A again puts it in slot 4, behind them, and not back in its old place.
  const Step members[] = {
      {TeamView::Members, C, false, {11, A, B, C, 0, 0, 0, 0, 0}},
      {TeamView::Members, A, true, {11, B, C, 0, 0, 0, 0, 0, 0}},
      {TeamView::Members, A, false, {11, B, C, A, 0, 0, 0, 0, 0}},
      // The captain view edits no group.
      {TeamView::Captain, X, false, {11, B, C, A, 0, 0, 0, 0, 0}},
  };
  for (const auto& s : members) {
    tapInGroup(team, s.view, s.card, s.selected);
    EXPECT_EQ(slotsOf(team), s.after) << s.card;
  }

  set({11, A, B, C, 0, 0, X, 0, 0});
  // Slot 6 is empty while X stands in slot 7, so Y goes into the gap in front of X. The empty
  // member slot 5 is passed over, because a bench tap looks only at the bench.
  const Step bench[] = {
      {TeamView::Bench, Y, false, {11, A, B, C, 0, Y, X, 0, 0}},
      {TeamView::Bench, X, true, {11, A, B, C, 0, Y, 0, 0, 0}},
  };
  for (const auto& s : bench) {
    tapInGroup(team, s.view, s.card, s.selected);
    EXPECT_EQ(slotsOf(team), s.after) << s.card;
  }

  // Full groups take nobody: four members, or three bench cards (item9 is never filled).
  set({11, A, B, C, 24, 0, 0, 0, 0});
  tapInGroup(team, TeamView::Members, 40, false);
  EXPECT_EQ(slotsOf(team), (Slots{11, A, B, C, 24, 0, 0, 0, 0}));
  set({11, 0, 0, 0, 0, 31, 32, 33, 0});
  tapInGroup(team, TeamView::Bench, 40, false);
  EXPECT_EQ(slotsOf(team), (Slots{11, 0, 0, 0, 0, 31, 32, 33, 0}));
}

TEST_F(LineUpRulesTest, SelectionTable) {
  // Limits wide enough not to interfere, so that rows using them turn on the role, the view or the
  // unique group alone.
  const PlayerLimits roomy{.consumption = 10, .consumptionMax = 100, .tbConsumption = 0, .tbConsumptionMax = 100,
                           .bcardMax = 5, .scardMax = 3};
  // Captain 11, members 21 and 22, bench card 31. Card 40, used by many rows, stands nowhere in it
  // and so counts as free.
  const Slots lineUp{11, 21, 22, 0, 0, 31, 0, 0, 0};
  struct Case {
    const char* what;
    uint32_t card;
    uint32_t view;
    bool mainMode;
    CardTypeFacts type;
    std::vector<int32_t> uniques;
    PlayerLimits limits;
    bool canSelect;
    std::optional<bool> isSelect;
    std::string_view message;
    CardTypeFacts captain = {};
  };
  // In the first unique row a leadership of 999 would also break the limit of 100, yet the message
  // is the one for the unique group: that rule is reported first. For a captain swap the old
  // captain's cost is taken off before the new one's is added, so 18 - 8 + 10 = 20 just fits and
  // 11 gives 21, which does not.
  const Case cases[] = {
      // The table of roles by view.
      {"captain, captain view", 11, 1, true, {}, {}, roomy, true, true, ""},
      {"captain, member view", 11, 2, true, {}, {}, roomy, false, std::nullopt, ""},
      {"captain, bench view", 11, 6, false, {}, {}, roomy, false, std::nullopt, ""},
      {"member, captain view", 21, 1, true, {}, {}, roomy, true, false, ""},
      {"member, member view", 21, 2, true, {}, {}, roomy, true, true, ""},
      {"member, bench view", 21, 6, false, {}, {}, roomy, false, std::nullopt, ""},
      {"bench, captain view", 31, 1, true, {}, {}, roomy, false, std::nullopt, ""},
      {"bench, member view", 31, 2, true, {}, {}, roomy, false, std::nullopt, ""},
      {"bench, bench view", 31, 6, false, {}, {}, roomy, true, true, ""},
      {"free, captain view", 40, 1, true, {}, {}, roomy, true, false, ""},
      {"free, member view", 40, 2, true, {}, {}, roomy, true, false, ""},
      {"free, bench view", 40, 6, false, {}, {}, roomy, true, false, ""},
      // Unique groups: blocked in the member and bench views; in the captain view only by another card's group.
      {"unique taken, member view", 40, 2, true, {.unique = 7, .leadership = 999}, {7}, roomy, false, std::nullopt,
       kMsgUnique},
      {"unique taken, bench view", 40, 6, false, {.unique = 7}, {5, 7}, roomy, false, std::nullopt, kMsgUnique},
      {"captain's own group, captain view", 40, 1, true, {.unique = 7, .leadership = 5}, {7}, roomy, true, false, "",
       {.unique = 7}},
      {"a member's group, captain view", 40, 1, true, {.unique = 8}, {7, 8}, roomy, false, std::nullopt,
       kMsgUnique, {.unique = 7}},
      {"unique 0 never meets the rule", 40, 2, true, {.unique = 0}, {0}, roomy, true, false, ""},
      // Leadership: equal to the capacity fits.
      {"lead 15 + 5 of 20", 40, 2, true, {.leadership = 5}, {},
       {.consumption = 15, .consumptionMax = 20, .bcardMax = 5}, true, false, ""},
      {"lead 15 + 6 of 20", 40, 2, true, {.leadership = 6}, {},
       {.consumption = 15, .consumptionMax = 20, .bcardMax = 5}, false, std::nullopt, kMsgLeadership},
      {"bench lead", 40, 6, false, {.leadership = 6}, {},
       {.consumption = 0, .consumptionMax = 100, .tbConsumption = 15, .tbConsumptionMax = 20, .scardMax = 3},
       false, std::nullopt, kMsgLeadership},
      {"captain swap 18 - 8 + 10 of 20", 40, 1, true, {.leadership = 10}, {},
       {.consumption = 18, .consumptionMax = 20, .bcardMax = 5}, true, false, "", {.leadership = 8}},
      {"captain swap 18 - 8 + 11 of 20", 40, 1, true, {.leadership = 11}, {},
       {.consumption = 18, .consumptionMax = 20, .bcardMax = 5}, false, std::nullopt, kMsgLeadership,
       {.leadership = 8}},
      // Count limits: captain and two members fill bcard_max 3; the members stay marked; no message.
      {"bcard_max reached, free card", 40, 2, true, {}, {}, {.consumptionMax = 100, .bcardMax = 3}, false,
       std::nullopt, ""},
      {"bcard_max reached, member", 22, 2, true, {}, {}, {.consumptionMax = 100, .bcardMax = 3}, true, true, ""},
      {"scard_max 0, free card", 40, 6, false, {}, {}, {.consumptionMax = 100, .scardMax = 0}, false, std::nullopt,
       ""},
  };
  for (const auto& c : cases) {
    const Selection s = evaluateSelection({.cardId = c.card, .type = c.type, .captainType = c.captain,
                                           .team = lineUp, .changeTeamNum = c.view, .mainMode = c.mainMode,
                                           .teamUniques = c.uniques, .limits = c.limits});
    EXPECT_EQ(s.canSelect, c.canSelect) << c.what;
    // An empty optional differs from false: these rows expect no mark to be decided at all when
    // the card cannot be selected, and a definite true or false when it can.
    EXPECT_EQ(s.isSelect, c.isSelect) << c.what;
    EXPECT_EQ(s.message, c.message) << c.what;
  }
  EXPECT_EQ(evaluateSelection({.cardId = 11, .team = lineUp}).role, 1);
  EXPECT_EQ(evaluateSelection({.cardId = 22, .team = lineUp}).role, 2);
  EXPECT_EQ(evaluateSelection({.cardId = 31, .team = lineUp}).role, 3);
  // Id 0 marks an empty slot, and this line-up has several, so a plain search for 0 would find a
  // match. The role must still be 0.
  EXPECT_EQ(evaluateSelection({.cardId = 0, .team = lineUp}).role, 0);
}

TEST_F(LineUpRulesTest, SnapshotUndoAndTheChangeTest) {
  set({11, 21, 22, 0, 0, 31, 0, 0, 0});
  const Snapshot opening = takeSnapshot(team);
  // The snapshot has eight entries, slots 2 to 9; the captain is left out, so index 0 is slot 2
  // and index 4 is the first bench slot.
  EXPECT_EQ(opening, (Snapshot{21, 22, 0, 0, 31, 0, 0, 0}));

  struct Case {
    const char* what;
    Slots now;
    LineUpChange change;
  };
  // Members and bench are compared as separate groups. Card 22 going from slot 3 to slot 7 leaves
  // the same cards in the team, but each group now holds a different set, so the answer is Changed
  // and not Reordered.
  const Case cases[] = {
      {"as opened", {11, 21, 22, 0, 0, 31, 0, 0, 0}, LineUpChange::None},
      {"members reordered", {11, 22, 21, 0, 0, 31, 0, 0, 0}, LineUpChange::Reordered},
      {"bench moved up a place", {11, 21, 22, 0, 0, 0, 31, 0, 0}, LineUpChange::Reordered},
      {"a member added", {11, 21, 22, 23, 0, 31, 0, 0, 0}, LineUpChange::Changed},
      {"only the bench changed", {11, 21, 22, 0, 0, 32, 0, 0, 0}, LineUpChange::Changed},
      {"a member went to the bench", {11, 21, 0, 0, 0, 31, 22, 0, 0}, LineUpChange::Changed},
      {"the captain takes no part", {99, 21, 22, 0, 0, 31, 0, 0, 0}, LineUpChange::None},
  };
  for (const auto& c : cases) {
    set(c.now);
    EXPECT_EQ(compareWithSnapshot(opening, team), c.change) << c.what;
  }

  // Members edited, then the bench: the undo puts both back and leaves the captain.
  set({11, 23, 0, 0, 0, 32, 33, 0, 0});
  restoreSnapshot(team, opening);
  EXPECT_EQ(slotsOf(team), (Slots{11, 21, 22, 0, 0, 31, 0, 0, 0}));
}

TEST_F(LineUpRulesTest, SelectArmyEntriesLeaveThePlaceBeforeTheBenchEmpty) {
  set({11, 21, 22, 0, 0, 31, 0, 0, 0});
  // The entries have an extra empty place at index 5, so card 31 from slot 6, index 5 in Slots, is
  // sent at index 6.
  EXPECT_EQ(model::rules::selectArmyEntries(team), (std::array<uint32_t, 9>{11, 21, 22, 0, 0, 0, 31, 0, 0}));
  // A swap with a member: the old captain takes the member's slot; with a free card it leaves.
  model::rules::changeCaptain(team, 22);
  // Card 22 stood in slot 3, so 11 lands there and the other slots keep their cards.
  EXPECT_EQ(slotsOf(team), (Slots{22, 21, 11, 0, 0, 31, 0, 0, 0}));
  model::rules::changeCaptain(team, 40);
  // Card 40 held no slot to hand over, so 22 is gone from the line-up and 11 does not return.
  EXPECT_EQ(slotsOf(team), (Slots{40, 21, 11, 0, 0, 31, 0, 0, 0}));
}

TEST_F(LineUpRulesTest, TotalsLineHeaderLooksAndVerdicts) {
  EXPECT_EQ(leadLine(true, {.consumption = 25, .consumptionMax = 20}).text, kLeadOver);
  // Using the whole capacity is not over it: 20 of 20 gets the normal text, 25 of 20 the other
  // one.
  EXPECT_EQ(leadLine(true, {.consumption = 20, .consumptionMax = 20}).text, kLeadUsed);
  // The main pair, 99 of 1, would read as over the limit. The bench line must take the other pair,
  // 4 of 9, and so shows the normal text.
  const LeadLine bench = leadLine(false, {.consumption = 99, .consumptionMax = 1, .tbConsumption = 4,
                                          .tbConsumptionMax = 9});
  EXPECT_EQ(bench.label, kBenchLeadLabel);
  EXPECT_EQ(bench.text, kLeadUsed);
  EXPECT_EQ(bench.used, 4);
  EXPECT_EQ(bench.capacity, 9);

  const PlayerLimits three{.bcardMax = 3, .scardMax = 4};
  // Place 4 is past a limit of 3 and locked; with a limit of 5 it can be filled.
  EXPECT_EQ(emptySlotLook(TeamView::Members, 4, three), EmptySlotLook::Lock);
  EXPECT_EQ(emptySlotLook(TeamView::Members, 4, {.bcardMax = 5}), EmptySlotLook::Add);
  // The first place in the member view stays open even at a limit of 0, whereas the bench has no
  // such exception and locks its first place at 0.
  EXPECT_EQ(emptySlotLook(TeamView::Members, 1, {.bcardMax = 0}), EmptySlotLook::Add);
  EXPECT_EQ(emptySlotLook(TeamView::Bench, 4, three), EmptySlotLook::Add);
  EXPECT_EQ(emptySlotLook(TeamView::Bench, 1, {.scardMax = 0}), EmptySlotLook::Lock);

  EXPECT_EQ(viewOf(1), TeamView::Captain);
  EXPECT_EQ(viewOf(5), TeamView::Members);
  EXPECT_EQ(viewOf(9), TeamView::Bench);
}

}  // namespace
}  // namespace model::rules::lineup
