/*
 * Computes the daily panel and the login strip from plain facts and table rows, with no state kept
 * between calls. For the strip, `showcaseToday` picks a row first, `weekStrip` then places it
 * within its group, and `columnLook` compares each column with the resulting `current`.
 */
#include "game/model/rules/progression/DailyPanel.h"


namespace model::progression {

// Gated rows are appended in a fixed order, not sorted by unlock level: with the default levels,
// level 25 gives 1, 5, 6, 7, 8, 2, 3, 9.
std::vector<int> dailyRows(int64_t level, const DailyUnlocks& unlocks) {
  std::vector<int> rows{1, 5, 6, 7, 8};
  if (level >= unlocks.sect) rows.push_back(2);
  if (level >= unlocks.exam) rows.push_back(3);
  if (level >= unlocks.formation) rows.push_back(4);
  if (level >= unlocks.arena) rows.push_back(9);
  return rows;
}

DailyRow dailyRow(int kind, const DailyFacts& f) {
  // With cap 5 and 3 used, the row is open with value 2.
  auto left = [](int64_t cap, int64_t used) { return DailyRow{true, used < cap, cap - used}; };
  switch (kind) {
    // Without the VIP row the player is taken to have no purchases: the row shows done.
    case 1: return f.powerAllowed ? DailyRow{true, *f.powerAllowed - f.powerBought > 0, *f.powerAllowed - f.powerBought}
                                  : DailyRow{true, false, 0};
    case 2: return left(f.sectCap, f.sectDone);
    case 3: return {true, f.examUsed < f.examFree, f.examFree};
    case 4: return left(2, f.formationResets);
    case 5: return left(5, f.giftsGiven);
    case 6: return left(f.swapCap, f.swaps);
    case 7: return {true, f.peachOpen, 0};
    case 8: return {true, f.moneyTreeOpen, 0};
    case 9: return {true, f.energy >= 2, 0};
    default: return {};
  }
}

bool dailyGateOpen(const std::optional<int64_t>& timesRun) { return !timesRun || *timesRun == 0; }

std::optional<MeiRiZhanShiModel> showcaseToday(const MeiRiZhanShiModel_ArrayLib& table, int64_t loginDays) {
  // The first match in table order wins, so it is the nearest day only while the rows ascend by
  // day.
  for (const auto& row : table.getAll())
    if (row.day() >= loginDays) return row;
  return std::nullopt;
}

WeekStrip weekStrip(const std::vector<MeiRiZhanShiModel>& group, const MeiRiZhanShiModel& today, int64_t loginDays) {
  WeekStrip s;
  for (size_t i = 0; i < group.size(); ++i)
    if (group[i].day() == today.day()) s.current = static_cast<int>(i);
  s.todayShown = today.day() == loginDays;
  // A later day was picked, so the strip stays one column back: for days 8, 10, 14 and login day
  // 9, row 10 has index 1 and `current` becomes 0.
  if (today.day() > loginDays) --s.current;
  // The guard protects `front` and `back`. Days 8 to 14 on login day 10 give a maximum of 6 and a
  // value of 2; before day 8 the value is held at 0.
  if (!group.empty()) {
    s.barMax = group.back().day() - group.front().day();
    const double v = static_cast<double>(loginDays - group.front().day());
    s.barValue = v > 0 ? v : 0;
  }
  for (const auto& row : group)
    if (row.special_show() == 1) s.highlighted.push_back(row.day());
  return s;
}

// With `current` at -1, every column from 0 on is Ahead.
ColumnLook columnLook(int column, int current) {
  if (column < current) return ColumnLook::Reached;
  if (column == current) return ColumnLook::Current;
  return ColumnLook::Ahead;
}

}  // namespace model::progression
