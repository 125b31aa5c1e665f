#pragma once
// The award of a won campaign or world-boss fight, worked out before anything is shown: the values by
// kind, the drops merged and sorted, the first cells of the drop grid, the experience walked over the level
// table, the exp bar's segments, the level-up values, the wheel condition and the exit road. Crediting is a
// separate step, so a replayed fight shows the same award and credits nothing.
//
// EXAMPLE:
//   auto award = planVictory(*battle->award, user.level(), user.exp(), read);
//   if (!info.game().inGameReplay()) creditVictory(info, *battle->award, read);
//   for (size_t i = 0; i < shownDrops(award); ++i) place(award.drops[i], dropCell(i));

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/ItemRules.h"
#include "game/net/card.h"

namespace model::rules {

inline constexpr double kExpBarWidth = 366;      // a full level
inline constexpr double kExpBarSeconds = 1.25;   // to fill a whole bar
inline constexpr size_t kDropCellsShown = 10;
inline constexpr size_t kDropCellsPerRow = 5;
inline constexpr double kDropCellX = 30, kDropCellY = 550, kDropCellWidth = 120, kDropCellHeight = 130;

// Award value kinds the victory credits.
inline constexpr uint32_t kAwardSilver = 4, kAwardIngots = 10, kAwardPrestige = 11, kAwardFriendship = 14,
                          kAwardExp = 17;

// One drop: a card record or a merged item record, with the key it sorts by (high first).
struct VictoryDrop {
  bool isCard = false;
  game::net::Stru_CARD_DISPLAY_INFO card;
  ItemRecord item;
  int32_t key = 0;
};

struct VictoryAward {
  int32_t oldLV = 0, oldExp = 0;  // the level, and exp within it, before the award
  int32_t nowLV = 0, nowExp = 0;  // after the walk
  int32_t expShown = 0;     // the last exp entry's amount, 0 without one
  int32_t silverShown = 0;  // the last silver entry's amount, 0 without one
  std::vector<uint32_t> unknownKinds;  // value kinds the victory does not credit, in list order
  std::vector<VictoryDrop> drops;      // cards then merged items, sorted by key, ties in award order
  bool hasCards = false, hasItems = false;
  bool levelRose() const { return nowLV > oldLV; }
};

// The experience walk: while the row of the level has a requirement above 0 and the experience reaches
// it, the requirement is taken off and the level rises. It stops at the first level without a row (the top)
// or with a requirement of 0 or below.
struct ExperienceWalk {
  int32_t level = 0;
  int32_t exp = 0;
};
ExperienceWalk walkExperience(int32_t level, int32_t exp, const ReadModel& read);

// The award against the player's level and exp within it; changes nothing.
VictoryAward planVictory(const game::net::Stru_AWARD_INFO& award, int32_t level, int32_t exp, const ReadModel& read);

// Credits the award to the player: the values of the credited kinds (each entry above 0), each card as a new
// owned card, the items merged into the player's stacks. Returns what changed, for the count notices.
struct VictoryCredit {
  bool cardsAdded = false, itemsAdded = false;
};
VictoryCredit creditVictory(InfoModel& info, const game::net::Stru_AWARD_INFO& award, const ReadModel& read);

// How many drops get a cell, and where cell `index` (from 0) has its corner.
size_t shownDrops(const VictoryAward& award);
struct Cell {
  double x = 0, y = 0;
};
Cell dropCell(size_t index);

// The exp bar: where the fill starts, and its segments one after another. A segment empties the fill and
// plays the burst first when `burst` is set, brings up the level-up sign when `sign` is set, then grows the
// fill to `to` in `seconds`; a segment of 0 seconds or less ends the animation where it stands.
struct BarSegment {
  double to = 0;
  double seconds = 0;
  bool burst = false;
  bool sign = false;
};
double expBarStart(const VictoryAward& award, const ReadModel& read);
std::vector<BarSegment> expBarSegments(const VictoryAward& award, const ReadModel& read);

// The four rows shown after a level-up. The old stamina takes off what every level passed added.
struct LevelUpValues {
  int32_t oldLevel = 0, newLevel = 0;
  int32_t oldPower = 0, newPower = 0;
  int32_t oldLeader = 0, newLeader = 0;
  int32_t oldBench = 0, newBench = 0;
};
LevelUpValues levelUpValues(const VictoryAward& award, int32_t power, const ReadModel& read);

// The prize wheel after a level-up to a level with a wheel row, with "turntableenable" 1, outside a fight.
bool victoryWheel(const VictoryAward& award, const ReadModel& read, std::optional<int64_t> turntableEnable,
                  bool inGame);

// Where the exit button leads.
enum class VictoryExit {
  WorldBoss,         // the world-boss screen, nothing else
  BefriendStranger,  // the offer to befriend the assisting stranger, who then leaves the stranger list
  StageListTutorial, // the first-clear tutorial step, then the stage list
  StageList,
};
struct ExitFacts {
  uint32_t fightType = 0;
  int32_t helpFriendType = 0;
  uint32_t helpFriendId = 0;
  uint32_t materialTipId = 0;
  int32_t oldQuality = 0;
};
VictoryExit victoryExit(const ExitFacts& facts);

}  // namespace model::rules
