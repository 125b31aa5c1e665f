#pragma once
// The line-up editor's rules, apart from any drawing: the view a scratch number names, which group a tap
// edits and how, whether a card's row can be tapped in the current view and why not, the snapshot of the
// opening and its undo, the test of what changed against it, the totals line of the bottom panel, the look
// of an empty header slot. The slot moves themselves are the line-up rules (model::rules::addToLineUp and its
// kin).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/info_root.h"

namespace model::rules::lineup {

// The text ids the rules answer with.
inline constexpr std::string_view kLeadLabel = "GWB02006";       // the main team's totals
inline constexpr std::string_view kBenchLeadLabel = "GWB02016";  // the bench's
inline constexpr std::string_view kLeadUsed = "GWB02008";        // within the capacity
inline constexpr std::string_view kLeadOver = "GWB02009";        // over it
inline constexpr std::string_view kMsgUnique = "GWD006001";      // a card of the same group is in
inline constexpr std::string_view kMsgLeadership = "GWD006002";  // the leadership would go over

// Slots 1 to 9 of the line-up (item1 the captain), card server ids, 0 empty.
using Slots = std::array<uint32_t, 9>;
// item2 to item9 as they were when the editor opened.
using Snapshot = std::array<uint32_t, 8>;

Slots slotsOf(const model::UserTeamModel& team);

// The editor's three views, from the scratch record's ChangeTeamNum: 1 (and 0) the captain, 2 to 5 the
// members, 6 and above the bench.
enum class TeamView : uint8_t { Captain, Members, Bench };
TeamView viewOf(uint32_t changeTeamNum);

// --- Taps ---
// A tap on a selectable card in the member or bench view: the card leaves the group it sits in (later
// cards move up); a card that was not marked then joins the first empty slot of the view's group (item2 to
// item5, or item6 to item8: item9 is never filled). The captain view edits nothing here.
void tapInGroup(model::UserTeamModel& team, TeamView view, uint32_t cardId, bool wasSelected);

// --- Selection ---
// What a row shows of a card's standing, and whether a tap on it counts in the view.
struct CardTypeFacts {
  uint32_t unique = 0;      ///< Cunique: 0 is no group
  uint32_t leadership = 0;  ///< Cleadership
};
struct PlayerLimits {
  int64_t consumption = 0, consumptionMax = 20;      ///< the main team's leadership
  int64_t tbConsumption = 0, tbConsumptionMax = 20;  ///< the bench's
  int64_t bcardMax = 1, scardMax = 0;                ///< cards of the main team (captain included), of the bench
};
struct SelectionFacts {
  uint32_t cardId = 0;
  CardTypeFacts type;
  CardTypeFacts captainType;  ///< the type of item1's card
  Slots team{};
  uint32_t changeTeamNum = 1;
  bool mainMode = true;                ///< TeamChangeMode
  std::vector<int32_t> teamUniques;    ///< TeamCuniqueList
  PlayerLimits limits;
};
struct Selection {
  int role = 0;  ///< 0 outside the line-up, 1 captain, 2 member, 3 bench
  bool canSelect = false;
  // The select mark when selectable; none when not (the mark is removed and isSelect stays as it was).
  std::optional<bool> isSelect;
  std::string_view message;  ///< "", "GWD006001" (unique group) or "GWD006002" (leadership)
};
Selection evaluateSelection(const SelectionFacts& facts);

// --- Snapshot, undo and the change test ---
Snapshot takeSnapshot(const model::UserTeamModel& team);
void restoreSnapshot(model::UserTeamModel& team, const Snapshot& snapshot);
enum class LineUpChange : uint8_t {
  None,       ///< both groups hold what they held, in the same order
  Reordered,  ///< the same cards in each group, another order
  Changed,    ///< a group holds other cards
};
// The members (item2 to item5) and the bench (item6 to item9) against the snapshot; the captain takes no
// part. Both a reorder and a change are sent: the server keeps the order too.
LineUpChange compareWithSnapshot(const Snapshot& snapshot, const model::UserTeamModel& team);

// --- The bottom panel's totals ---
struct LeadLine {
  std::string_view label;  ///< "GWB02006" main team, "GWB02016" bench
  std::string_view text;   ///< "GWB02008" within the capacity, "GWB02009" over it
  int64_t used = 0, capacity = 0;
};
LeadLine leadLine(bool mainMode, const PlayerLimits& limits);

// --- Header slots ---
// An empty header slot shows "add" while its number lies within the group's limit, else the lock.
enum class EmptySlotLook : uint8_t { Add, Lock };
// `number` is the slot's number in the header (1 the captain; 2 to 5 the members; 1 to 4 the bench).
EmptySlotLook emptySlotLook(TeamView view, uint32_t number, const PlayerLimits& limits);

}  // namespace model::rules::lineup
