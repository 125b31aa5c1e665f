#pragma once
// The daily panel: which go-to rows a player sees and whether each activity still has uses left today, and
// the seven-day login strip's columns, bar and texts.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

// The levels the four gated rows open at (client variables, with their defaults).
struct DailyUnlocks {
  int64_t sect = 20, exam = 25, formation = 28, arena = 18;
};
// The rows shown at a level: 1, 5, 6, 7, 8 always, then 2, 3, 4 and 9 as the level reaches each.
std::vector<int> dailyRows(int64_t level, const DailyUnlocks& unlocks);

// What a row reads of the player, counted today.
struct DailyFacts {
  std::optional<int64_t> powerAllowed;  // `power_num` of the player's VIP row; none without the row
  int64_t powerBought = 0;
  int64_t sectDone = 0, sectCap = 20;
  int64_t examUsed = 0, examFree = 1;
  int64_t formationResets = 0;
  int64_t giftsGiven = 0;
  int64_t swaps = 0, swapCap = 5;
  bool peachOpen = false, moneyTreeOpen = false;  // one of the row's three gates is still open
  int64_t energy = 0;
};
// A row: open with the value its text shows, or done. A kind outside 1 to 9 is neither.
struct DailyRow {
  bool known = false;
  bool open = false;
  int64_t value = 0;  // the open text's fill-in (rows 7, 8 and 9 have none)
};
DailyRow dailyRow(int kind, const DailyFacts& facts);
// A gate of the peach-garden and money-tree rows is open while it has no progress record or 0 runs.
bool dailyGateOpen(const std::optional<int64_t>& timesRun);

// The seven-day login strip of one group of `meirizhanshi`.
struct WeekStrip {
  int current = 0;      // the highlighted column; -1 before the group's first day
  bool todayShown = false;  // today's row is today's (not a later day picked)
  double barMax = 0, barValue = 0;
  std::vector<int32_t> highlighted;  // the days marked `special_show`
};
// Today's row: the first row of the table whose `day` is at least the login days.
std::optional<MeiRiZhanShiModel> showcaseToday(const MeiRiZhanShiModel_ArrayLib& table, int64_t loginDays);
WeekStrip weekStrip(const std::vector<MeiRiZhanShiModel>& group, const MeiRiZhanShiModel& today, int64_t loginDays);
// The strip's seven columns: a column that exists and is the current one or before it is reached.
inline constexpr int kWeekColumns = 7;
enum class ColumnLook { Reached, Current, Ahead };
ColumnLook columnLook(int column, int current);

}  // namespace model::progression
