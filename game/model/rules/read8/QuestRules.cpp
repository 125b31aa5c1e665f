/*
 * Picks a task's condition rows by role and tests them against a snapshot of the player's facts.
 * The selectors split the rows by action_type and sign, conditionHolds judges a single row by its
 * condition_type, and allHold stops at the first row that fails. The meaning of a row's min and
 * max changes with its type: an id, a threshold, a range or a time window.
 */
#include "game/model/rules/read8/QuestRules.h"

namespace model::read8 {
namespace {

bool between(int64_t v, int64_t lo, int64_t hi) { return lo <= v && v <= hi; }

// Start hour YYYYMMDDHH, local time, to seconds since 1970.
std::time_t startHour(int64_t v) {
  std::tm tm{};
  // 2015060718 splits into year 2015, month 6, day 7 and hour 18; tm counts years from 1900 and
  // months from 0.
  tm.tm_year = static_cast<int>(v / 1000000) - 1900;
  tm.tm_mon = static_cast<int>(v / 10000 % 100) - 1;
  tm.tm_mday = static_cast<int>(v / 100 % 100);
  tm.tm_hour = static_cast<int>(v % 100);
  // A negative value leaves it to mktime to work out whether daylight saving applies.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

}  // namespace

std::vector<QuestConditionModel> openConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  std::vector<QuestConditionModel> out;
  for (auto& c : table.getList("task_id", taskId))
    if (c.sign() == 0 && c.action_type() == 1) out.push_back(c);
  return out;
}

// Rows with sign 2 are left to sectTaskConditions, so no row is in both lists.
std::vector<QuestConditionModel> completionConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  std::vector<QuestConditionModel> out;
  for (auto& c : table.getList("task_id", taskId))
    if (c.action_type() == 2 && c.sign() != 2) out.push_back(c);
  return out;
}

std::vector<QuestConditionModel> sectTaskConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  std::vector<QuestConditionModel> out;
  for (auto& c : table.getList("task_id", taskId))
    if (c.action_type() == 2 && c.sign() == 2) out.push_back(c);
  return out;
}

bool conditionHolds(const QuestConditionModel& c, ConditionRole role, const PlayerFacts& p, std::time_t now) {
  const int64_t min = c.condition_value_min(), max = c.condition_value_max();
  const bool open = role == ConditionRole::Open;
  switch (c.condition_type()) {
    // Here min is the card's id and max the level needed. The second comparison rejects the -1 of
    // a missing card even if max is negative. The callback is tested first because calling an
    // empty std::function throws.
    case 1: return p.firstCardLevel && p.firstCardLevel(static_cast<int32_t>(min)) >= max && p.firstCardLevel(static_cast<int32_t>(min)) >= 0;
    case 2: return p.firstStackCount && p.firstStackCount(static_cast<int32_t>(min)) >= 0;
    case 3:
    case 7: return p.firstStackCount && p.firstStackCount(static_cast<int32_t>(min)) >= max;
    // Types guarded by open are false in the Completion role, however large the balance is.
    case 4: return open && p.silver >= min;
    case 10: return p.premium >= min;
    case 11: return open && p.prestige >= min;
    case 12: return open && p.honour >= min;
    case 14: return open && between(p.friendship, min, max);
    case 15: return between(p.power, min, max);
    case 16: return open && between(p.energy, min, max);
    case 17: return open && p.exp >= min;
    case 31: {
      if (!open) return false;
      std::time_t start = startHour(min);
      if (start == static_cast<std::time_t>(-1)) return false;
      int64_t since = static_cast<int64_t>(now) - static_cast<int64_t>(start);
      // The start second itself is outside the window and the last one inside: with max 2, 1 to
      // 7200 seconds after the start hold.
      return since > 0 && since <= max * 3600;
    }
    case 61: return p.boughtPremium >= min;
    case 62: return p.loginDays >= min;
    case 63: return p.loginStreak >= min;
    case 64: return p.friends >= min;
    case 67: {
      if (!p.stageRating) return false;
      // Each stage id from min to max needs a rating of at least 3; an empty range holds.
      for (int64_t s = min; s <= max; ++s)
        if (p.stageRating(static_cast<int32_t>(s)) < 3) return false;
      return true;
    }
    case 71: return between(p.level, min, max);
    case 72: return p.stageRating && p.stageRating(static_cast<int32_t>(min)) > 0;
    case 73: return p.questState && p.questState(static_cast<int32_t>(min)) == 3;
    // Types not evaluated here fail, so a list containing one can't pass allHold.
    default: return false;
  }
}

bool allHold(const std::vector<QuestConditionModel>& conditions, ConditionRole role, const PlayerFacts& p,
             std::time_t now) {
  for (const auto& c : conditions)
    if (!conditionHolds(c, role, p, now)) return false;
  return true;
}

int64_t paidQuestPrice(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  int64_t sum = 0;
  for (const auto& c : completionConditions(table, taskId))
    if (c.condition_type() == 10) sum += c.condition_value_min();
  return sum;
}

}  // namespace model::read8
