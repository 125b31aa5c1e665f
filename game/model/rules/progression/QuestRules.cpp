/*
 * Sorts a quest's condition rows into open, completion and sect rows by `action_type` and `sign`,
 * then tests them against the player or turns them into prices, list entries and display text.
 * Rows are picked first and read into ConditionValues; conditionHolds then sees only those values,
 * the role and PlayerFacts, never the table. Nothing is kept between calls, so a result changes
 * only with the arguments and, for the time window, the device's time zone. The go-to destinations
 * and icon pictures are fixed maps that need no table.
 */
#include "game/model/rules/progression/QuestRules.h"

#include "game/model/ItemNames.h"
#include "game/model/rules/GoodsKinds.h"

#include <ctime>

namespace model::progression {

using rules::GoodsType;
namespace {

bool between(int64_t v, int64_t lo, int64_t hi) { return lo <= v && v <= hi; }

// Start hour YYYYMMDDHH, local time, to seconds since 1970.
std::time_t startHour(int64_t v) {
  // Splits the number by pairs of digits from the right: 2024031518 gives year 2024, month 3, day
  // 15 and hour 18, stored as 124 and 2 for year and month because tm counts years from 1900 and
  // months from 0.
  std::tm tm{};
  tm.tm_year = static_cast<int>(v / 1000000) - 1900;
  tm.tm_mon = static_cast<int>(v / 10000 % 100) - 1;
  tm.tm_mday = static_cast<int>(v / 100 % 100);
  tm.tm_hour = static_cast<int>(v % 100);
  // -1 lets mktime find out whether daylight saving applies on that date; a fixed 0 would move the
  // start by an hour in summer.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

}  // namespace

bool openRow(const QuestConditionModel& c) {
  // The object test has to stay in front, as `has` is called through that pointer.
  return c.getObject() && c.getObject()->has("sign") && c.sign() == 0 && c.action_type() == 1;
}

// Together with sectRow this splits the `action_type` 2 rows in two, so no row is both. A row
// without the `sign` column reads 0 and counts as a completion row here, although openRow turns it
// down.
bool completionRow(const QuestConditionModel& c) { return c.action_type() == 2 && c.sign() != 2; }

bool sectRow(const QuestConditionModel& c) { return c.action_type() == 2 && c.sign() == 2; }

// Keeps the order in which the table hands out the rows; conditionText takes the last one, so
// sorting here could change the text a quest shows.
std::vector<QuestConditionModel> completionConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  std::vector<QuestConditionModel> out;
  for (auto& c : table.getList("task_id", taskId))
    if (completionRow(c)) out.push_back(c);
  return out;
}

std::vector<QuestConditionModel> sectTaskConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  std::vector<QuestConditionModel> out;
  for (auto& c : table.getList("task_id", taskId))
    if (sectRow(c)) out.push_back(c);
  return out;
}

// Leaves `exchange` false, since the condition row alone does not tell the quest's kind. A caller
// that tests the completion of an exchange quest has to set it, or codes 1 and 7 fall through to
// the plain card and stack tests.
ConditionValues valuesOf(const QuestConditionModel& c) {
  return {c.task_id(), c.condition_type(), c.condition_value_min(), c.condition_value_max()};
}

bool conditionHolds(const ConditionValues& c, ConditionRole role, const PlayerFacts& p, double nowMs) {
  const int64_t min = c.min, max = c.max;
  const bool open = role == ConditionRole::Open;
  // Has to come before the switch, which has cases of its own for 1 and 7. Code 3 is not diverted,
  // and open conditions of an exchange quest still take the plain tests.
  if (c.exchange && !open && (c.type == 1 || c.type == 7)) return p.handInHeld && p.handInHeld(c);
  switch (c.type) {
    case 1: {
      // For a card row min is the card's plan id and max the level it must reach. The test against
      // 0 keeps the -1 of a missing card from meeting a max of -1 or less.
      const int64_t level = p.firstCardLevel ? p.firstCardLevel(static_cast<int32_t>(min)) : -1;
      return level >= 0 && level >= max;
    }
    // Asks only whether the stack exists: one with a count of 0 is enough here, while codes 3 and
    // 7 compare the count with max.
    case 2: return p.firstStackCount && p.firstStackCount(static_cast<int32_t>(min)) >= 0;
    case 3:
    case 7: {
      // A missing stack never meets a count, also one stored negative.
      const int64_t count = p.firstStackCount ? p.firstStackCount(static_cast<int32_t>(min)) : -1;
      return count >= 0 && count >= max;
    }
    case GoodsType::YUANBAO: return p.of(c.type) >= min;
    case GoodsType::TILI: return between(p.of(c.type), min, max);
    // From here to HUOLI the kinds count only as open conditions; as completion conditions they
    // are false however much the player holds. YUANBAO and TILI above hold in both roles.
    case GoodsType::YINLIANG:
    case GoodsType::SHENGWANG:
    case GoodsType::RONGYU:
    case GoodsType::EXP: return open && p.of(c.type) >= min;
    case GoodsType::YOUQING_DIAN:
    case GoodsType::HUOLI: return open && between(p.of(c.type), min, max);
    case 31: {
      if (!open) return false;
      std::time_t start = startHour(min);
      if (start == static_cast<std::time_t>(-1)) return false;
      // Elapsed real hours with fractions. With a start at 18:00 and max 24, 18:30 gives 0.5 and
      // holds, and 18:00 the next day gives exactly 24 and still holds.
      const double hours = (nowMs - static_cast<double>(start) * 1000.0) / 3'600'000.0;
      return hours > 0 && hours <= static_cast<double>(max);
    }
    case 61: return p.boughtPremium >= static_cast<double>(min);
    case 62: return p.loginDays >= min;
    case 63: return p.loginStreak >= min;
    case 64: return p.friends >= min;
    case 67: {
      // An empty run (min above max) is never met.
      if (!p.stageRating || min > max) return false;
      // Every stage from min to max needs a rating of at least 3: ratings 3, 3, 2 for stages 101
      // to 103 fail at the last. The 64-bit counter can step past the largest 32-bit id and end
      // the loop.
      for (int64_t s = min; s <= max; ++s)
        if (p.stageRating(static_cast<int32_t>(s)) < 3) return false;
      return true;
    }
    case 71: return between(p.level, min, max);
    case 72: return p.stageRating && p.stageRating(static_cast<int32_t>(min)) > 0;
    case 73: return p.questState && p.questState(static_cast<int32_t>(min)) == 3;
    default: return false;
  }
}

// Gives 0 for a quest without a code-10 row, so 0 alone does not tell a free quest from a paid one
// priced 0; inClaimAll looks for the row itself.
int64_t paidQuestPrice(const QuestConditionModel_ArrayLib& table, int32_t taskId) {
  int64_t sum = 0;
  for (const auto& c : completionConditions(table, taskId))
    if (c.condition_type() == 10) sum += c.condition_value_min();
  return sum;
}

std::optional<int32_t> monthCardQuest(const QuestConditionModel_ArrayLib& table) {
  auto row = table.getItem("condition_type", rt::Value(74));
  if (!row) return std::nullopt;
  return row->task_id();
}

bool stageReportCounts(const QuestConditionModel_ArrayLib& table, int32_t taskId, int32_t stageId) {
  auto first = table.getItem("task_id", rt::Value(taskId));
  return first && first->condition_value_min() == stageId;
}

ConditionText conditionText(const QuestConditionModel_ArrayLib& table, int32_t taskId, int32_t completeConditionDes,
                            const PlayerFacts& p) {
  ConditionText t;
  // A language text wins over the condition rows, and code, min, max and progress keep their
  // defaults.
  if (completeConditionDes != 0) {
    t.kind = TextKind::Language;
    t.languageId = completeConditionDes;
    return t;
  }
  auto rows = completionConditions(table, taskId);
  if (rows.empty()) return t;
  const auto& last = rows.back();
  t.code = last.condition_type();
  t.min = last.condition_value_min();
  t.max = last.condition_value_max();
  switch (t.code) {
    case 61: case 62: case 63: case 64: case 71: case 73: t.kind = TextKind::Own; break;
    case 3: case 7: case 72: t.kind = TextKind::None; break;
    default: t.kind = TextKind::General; break;
  }
  // -1 stands for no ring, so a player value of 0 still gets one, at 0. For code 63 with min 7, a
  // streak of 3 gives 3/7 and a streak of 9 is cut to 1. Codes 61 and 64 have their own text but
  // no ring.
  int64_t value = -1;
  if (t.code == 62) value = p.loginDays;
  if (t.code == 63) value = p.loginStreak;
  if (t.code == 71) value = p.level;
  if (value >= 0) {
    // A zero goal is already reached; the ring never runs past full.
    double r = t.min > 0 ? static_cast<double>(value) / static_cast<double>(t.min) : 1.0;
    t.progress = r > 1.0 ? 1.0 : r;
  }
  return t;
}

bool listedKind(int32_t playId) { return playId == 0 || playId == 3; }

std::vector<int32_t> taskListEntries(const QuestInfoModel_Table& info, const QuestConditionModel_ArrayLib& conditions) {
  std::vector<int32_t> out;
  // Entries are not merged: a quest with two such rows appears twice.
  for (const auto& c : conditions.getList("action_type", rt::Value(1))) {
    auto quest = info.getItem("task_id", rt::Value(c.task_id()));
    if (quest && listedKind(quest->play_id())) out.push_back(c.task_id());
  }
  return out;
}

bool inClaimAll(const QuestInfoModel& quest, const QuestConditionModel_ArrayLib& conditions) {
  if (exchangeQuest(quest)) return false;
  // One code-10 row is enough to leave the quest out, whatever its price.
  for (const auto& c : completionConditions(conditions, quest.task_id()))
    if (c.condition_type() == 10) return false;
  return true;
}

int32_t questTab(const QuestInfoModel& quest) { return quest.skip() >= 1000 ? 1 : 0; }

QuestDestination questDestination(int32_t skip) {
  QuestDestination d;
  // The thousands only choose the tab, see questTab: a skip of 1021 lies on tab 1 and has code 21,
  // which opens the campaign module with type 2.
  d.code = skip % 1000;
  auto tutorial = [&](const char* flow, std::string_view module) {
    d.tutorialFlow = flow;
    d.module = module;
  };
  switch (d.code) {
    case 9: case 15: case 17: d.module = items::kIndex; break;
    case 10: tutorial("14_0", items::kIndex); break;
    case 11: tutorial("9_0", items::kIndex); break;
    case 12: tutorial("5_0", items::kIndex); break;
    case 13: tutorial("6_0", items::kIndex); break;
    case 14: tutorial("15_0", items::kIndex); break;
    case 16: tutorial("13_0", items::kIndex); break;
    case 30: tutorial("12_0", items::kIndex); break;
    case 20: case 21: case 22:
      d.module = items::kCopyModule;
      d.campaignType = d.code - 19;
      break;
    case 26:
      tutorial("7_0", items::kCopyModule);
      break;
    case 40: d.module = items::kFriendPanel; break;
    case 50: d.module = items::kBuyRmbPanel; break;
    case 51: case 52: d.module = items::kGetRewardPanel; break;
    default: break;
  }
  return d;
}

std::optional<std::string> questIconPicture(int32_t taskIco) {
  switch (taskIco) {
    case -1: return "art/icon_m_bg_kp.png";
    case -2: return "art/icon_m_bg_lb.png";
    case -3: return "art/icon_m_bg_yb.png";
    case -4: return "art/icon_m_bg_yl.png";
    case -5: return "art/icon_yindaojiangli.png";
    default: return std::nullopt;
  }
}

bool sectConditionHolds(const QuestConditionModel& c, const PlayerFacts& p) {
  // Any other code gives false, so false for a reported code says nothing about whether that
  // condition is met.
  return c.condition_type() == GoodsType::YINLIANG && p.of(GoodsType::YINLIANG) >= c.condition_value_min();
}

}  // namespace model::progression
