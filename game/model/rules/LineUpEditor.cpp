/*
 * Decides what the line-up editor allows over nine slots split into captain (1), members (2 to 5)
 * and bench (6 to 9). A view number picks the group; evaluateSelection then judges one card from
 * plain facts without touching the team, while tapInGroup and restoreSnapshot write to it through
 * the slot rules. Undo and the change test both read a snapshot, so it has to be taken before the
 * first edit. Slot k sits at index k - 1 in Slots but at k - 2 in a Snapshot, which leaves out the
 * captain.
 */
#include "game/model/rules/LineUpEditor.h"

#include <algorithm>

#include "game/model/rules/LineUp.h"

namespace model::rules::lineup {

namespace {

uint32_t filled(const Slots& slots, uint32_t first, uint32_t last) {
  uint32_t n = 0;
  for (uint32_t k = first; k <= last; ++k) n += slots[k - 1] != 0 ? 1 : 0;
  return n;
}

int roleIn(const Slots& slots, uint32_t cardId) {
  // Empty slots hold 0, so without this a zero id would match the first empty slot and come back
  // with a role.
  if (cardId == 0) return 0;
  for (uint32_t k = 1; k <= 9; ++k) {
    if (slots[k - 1] != cardId) continue;
    return k == 1 ? 1 : k <= 5 ? 2 : 3;
  }
  return 0;
}

}  // namespace

Slots slotsOf(const model::UserTeamModel& team) {
  Slots out{};
  for (uint32_t k = 1; k <= 9; ++k) out[k - 1] = model::rules::slotCard(team, k);
  return out;
}

TeamView viewOf(uint32_t changeTeamNum) {
  if (changeTeamNum <= 1) return TeamView::Captain;
  return changeTeamNum <= 5 ? TeamView::Members : TeamView::Bench;
}

void tapInGroup(model::UserTeamModel& team, TeamView view, uint32_t cardId, bool wasSelected) {
  if (view == TeamView::Captain || cardId == 0) return;
  const bool bench = view == TeamView::Bench;
  // Only the view's own group: a card of the other group is never selectable here.
  const uint32_t first = bench ? 6 : 2, last = bench ? 9 : 5;
  for (uint32_t k = first; k <= last; ++k) {
    if (model::rules::slotCard(team, k) != cardId) continue;
    // Removal moves later cards up, so slot k may now hold another card; the loop stops rather
    // than read on.
    model::rules::removeFromLineUp(team, k);
    break;
  }
  if (!wasSelected) model::rules::addToLineUp(team, cardId, bench);
}

Selection evaluateSelection(const SelectionFacts& f) {
  const TeamView view = viewOf(f.changeTeamNum);
  Selection out;
  out.role = roleIn(f.team, f.cardId);
  bool selectable = true;
  if (out.role == 1) selectable = view == TeamView::Captain;
  if (out.role == 0) {
    bool blocked = false;
    const bool taken = f.type.unique != 0 &&
                       std::find(f.teamUniques.begin(), f.teamUniques.end(), static_cast<int32_t>(f.type.unique)) !=
                           f.teamUniques.end();
    // A card of the captain's own group may take the captain's place.
    if (taken && (view != TeamView::Captain || f.captainType.unique != f.type.unique)) {
      blocked = true;
      out.message = kMsgUnique;
    }
    if (!blocked) {
      const int64_t lead = f.type.leadership;
      bool over;
      // A new captain replaces the old one, so the old cost comes off first: 18 used, 5 for the
      // captain and 7 for the card give 20, which still fits a maximum of 20.
      if (view == TeamView::Captain)
        over = f.limits.consumption - static_cast<int64_t>(f.captainType.leadership) + lead > f.limits.consumptionMax;
      else if (f.mainMode)
        over = f.limits.consumption + lead > f.limits.consumptionMax;
      else
        over = f.limits.tbConsumption + lead > f.limits.tbConsumptionMax;
      if (over) {
        blocked = true;
        out.message = kMsgLeadership;
      }
    }
    selectable = !blocked;
  }
  if ((out.role == 2 && !f.mainMode) || (out.role == 3 && f.mainMode)) selectable = false;
  if (view == TeamView::Members) {
    // The captain's place counts as used even when empty. With bcardMax 3 and two members the
    // count is 3, so a card from outside is refused, without a message, while in main mode the
    // members can still be tapped and leave.
    const int64_t count = 1 + filled(f.team, 2, 5);
    if (f.limits.bcardMax <= count && (out.role == 0 || out.role == 3)) selectable = false;
  } else if (view == TeamView::Bench) {
    const int64_t count = filled(f.team, 6, 9);
    if (f.limits.scardMax <= count && (out.role == 0 || out.role == 2)) selectable = false;
  }
  out.canSelect = selectable;
  if (selectable)
    out.isSelect = (out.role == 1 && view == TeamView::Captain) || (out.role == 2 && view == TeamView::Members) ||
                   (out.role == 3 && view == TeamView::Bench);
  return out;
}

Snapshot takeSnapshot(const model::UserTeamModel& team) {
  Snapshot out{};
  for (uint32_t k = 2; k <= 9; ++k) out[k - 2] = model::rules::slotCard(team, k);
  return out;
}

void restoreSnapshot(model::UserTeamModel& team, const Snapshot& snapshot) {
  for (uint32_t k = 2; k <= 9; ++k)
    if (model::rules::slotCard(team, k) != snapshot[k - 2]) model::rules::setSlotCard(team, k, snapshot[k - 2]);
}

LineUpChange compareWithSnapshot(const Snapshot& snapshot, const model::UserTeamModel& team) {
  const Snapshot now = takeSnapshot(team);
  if (now == snapshot) return LineUpChange::None;
  // Sorting each group of four hides order but not membership: 11, 12 turned into 12, 11 is
  // Reordered, while a card that crosses from members to bench makes Changed.
  auto sortedGroup = [](const Snapshot& s, size_t from) {
    std::array<uint32_t, 4> g{s[from], s[from + 1], s[from + 2], s[from + 3]};
    std::sort(g.begin(), g.end());
    return g;
  };
  for (size_t from : {size_t{0}, size_t{4}})
    if (sortedGroup(now, from) != sortedGroup(snapshot, from)) return LineUpChange::Changed;
  return LineUpChange::Reordered;
}

LeadLine leadLine(bool mainMode, const PlayerLimits& l) {
  LeadLine out;
  out.label = mainMode ? kLeadLabel : kBenchLeadLabel;
  out.used = mainMode ? l.consumption : l.tbConsumption;
  out.capacity = mainMode ? l.consumptionMax : l.tbConsumptionMax;
  out.text = out.capacity >= out.used ? kLeadUsed : kLeadOver;
  return out;
}

EmptySlotLook emptySlotLook(TeamView view, uint32_t number, const PlayerLimits& l) {
  // With bcardMax 3, member numbers 2 and 3 show Add and 4 and 5 the lock; bench numbers restart
  // at 1, so scardMax 0 locks them all.
  const int64_t limit = view == TeamView::Bench ? l.scardMax : number == 1 ? 1 : l.bcardMax;
  return static_cast<int64_t>(number) <= limit ? EmptySlotLook::Add : EmptySlotLook::Lock;
}

}  // namespace model::rules::lineup
