#pragma once
// The line-up (which owned cards, slots 1 to 9, slot 1 the captain) and the formation (which slot stands at
// each battle position 0 to 8; 9 the assist's card): fills from the server, the editor's changes, the
// position list a battle start sends, and the line-up totals of the player record. Slot and position
// numbers that come from the server or the tables are checked; out of range they name nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"

namespace model::rules {

inline constexpr uint32_t kSlots = 9;
inline constexpr uint32_t kPositions = 9;
inline constexpr uint32_t kAssistSlot = 9;

// Slot k (1 to 9) of the line-up; 0 for any other k.
uint32_t slotCard(const UserTeamModel& team, uint32_t k);
void setSlotCard(UserTeamModel& team, uint32_t k, uint32_t cardId);
// The slot number at position p (0 to 8); 0 for any other p.
uint32_t positionSlot(const WarTeamModel& war, uint32_t p);
void setPositionSlot(WarTeamModel& war, uint32_t p, uint32_t slot);

// The card-list reply's nine combat entries (fronts 0 to 5, bench 6 to 8; missing entries count 0) into
// the line-up and formation; item1 must already hold the captain.
void fillFromCardList(UserTeamModel& team, WarTeamModel& war, const std::vector<uint32_t>& entries);
// A captain change the server accepted: a slot holding the new captain takes the old one.
void changeCaptain(UserTeamModel& team, uint32_t newCaptain);
// Adds to the first empty slot of 2 to 5 or of 6 to 8; false when the group is full.
bool addToLineUp(UserTeamModel& team, uint32_t cardId, bool bench);
// Removes slot k (2 to 9): later slots of its group move up and its last slot empties; a main-team removal
// also empties slot 9. False for another k.
bool removeFromLineUp(UserTeamModel& team, uint32_t k);
// The select-army request's nine entries: slots 1 to 5, 0, slots 6 to 8.
std::array<uint32_t, 9> selectArmyEntries(const UserTeamModel& team);
// 1 captain, 2 main member, 3 bench, 0 not in the line-up.
int lineUpRole(const UserTeamModel& team, uint32_t cardId);

struct PositionList {
  std::array<uint32_t, kPositions> cards{};
  std::optional<uint32_t> assistPosition;  ///< where the assist stands, when one was given
};
// The battle start's position list. `assistId` is the assist friend of a campaign battle, when there is one.
PositionList positionList(const UserTeamModel& team, const WarTeamModel& war, bool benchOn,
                          std::optional<uint32_t> assistId = std::nullopt);

// The `Cunique` values (not 0) of the slotted owned cards, slots 1 to 9 in order, repeats kept. A card
// without a type row adds nothing and is logged.
std::vector<int32_t> teamUniqueValues(InfoModel& info, const ReadModel& read);

// Leadership of slots 1 to 5 into consumption, of 6 to 9 into TB_consumption, and the combat power of
// every slotted card into combatPower. Cards not owned or without a type row add nothing (the latter
// logged).
void updateLineUpTotals(InfoModel& info, const ReadModel& read);
// The same after a card's values changed (equipment, points, a strengthening): only when it stands in the
// line-up, so home, the line-up and every other screen read one combat power.
void updateLineUpTotalsFor(InfoModel& info, const ReadModel& read, uint32_t cardId);

}  // namespace model::rules
