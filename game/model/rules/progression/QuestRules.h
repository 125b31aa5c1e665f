#pragma once
// Quest conditions: which rows are a quest's open and completion conditions, and whether a state-based
// condition holds for the player. Reported actions and the month-card quest are not tested here: the quest
// engine marks their entries met when the report or the month card comes.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

enum class ConditionRole { Open, Completion };

struct ConditionValues;

// What the evaluation needs of the player; a missing callback answers no.
struct PlayerFacts {
  // The player's value kinds (model/rules/ValueKinds.h) by kind; a kind not set holds 0.
  std::map<int32_t, int64_t> held;
  int64_t of(int32_t kind) const {
    auto it = held.find(kind);
    return it == held.end() ? 0 : it->second;
  }
  int64_t level = 0, loginDays = 0, loginStreak = 0, friends = 0;
  double boughtPremium = 0;  // compared as a real number
  std::function<int64_t(int32_t planId)> firstCardLevel;   // -1 when no such card
  std::function<int64_t(int32_t planId)> firstStackCount;  // -1 when no such stack
  std::function<int64_t(int32_t stageId)> stageRating;     // 0 when not cleared
  std::function<int32_t(int32_t questId)> questState;      // 3: claimed
  // A card or fragment row of an exchange quest: the player holds what its hand-in takes.
  std::function<bool(const ConditionValues& row)> handInHeld;
};

// The month-card quest: the task of the first row, in table order, with code 74.
std::optional<int32_t> monthCardQuest(const QuestConditionModel_ArrayLib& table);
// Whether a stage-cleared report (56) counts for a sect or guild task: the task's first row, of whatever
// code, names that stage. Callers check first that the task has a code-56 condition.
bool stageReportCounts(const QuestConditionModel_ArrayLib& table, int32_t taskId, int32_t stageId);

// The gold check of a sect or guild task's code-4 row: the player's silver reaches min. The reported codes
// (44, 47, 56) are the engine's, by their own keys.
bool sectConditionHolds(const QuestConditionModel& c, const PlayerFacts& p);
// The go button of a task, from its first row: the strengthening module for 47, the campaign list of stage
// min for 56, nothing otherwise.
struct SectGo {
  std::string module;
  int32_t stageId = 0;
};

// Quest kinds the engine enters and the window lists: 0 ordinary, 3 exchange.
bool listedKind(int32_t playId);
// The player's task list: one entry per open-condition row (`action_type` 1), in table order, whose quest
// has a quest row of a listed kind.
std::vector<int32_t> taskListEntries(const QuestInfoModel_Table& info, const QuestConditionModel_ArrayLib& conditions);
// A quest whose completion is handing in cards or fragments.
inline bool exchangeQuest(const QuestInfoModel& quest) { return quest.play_id() == 3; }
// Whether a claim of all completable quests takes this one: not an exchange quest and not a paid one.
bool inClaimAll(const QuestInfoModel& quest, const QuestConditionModel_ArrayLib& conditions);
// Whether the quest is reset at the day change.
inline bool dailyQuest(const QuestInfoModel& quest) { return quest.loop_type() == 1; }


// The list tab (0 first, 1 second) and the go-to destination of a quest, from `skip`.
struct QuestDestination {
  int32_t code = 0;          // skip modulo 1000
  std::string module;        // empty: no destination
  std::string tutorialFlow;  // set and shown before the module
  int32_t campaignType = 0;  // for the campaign module
};
int32_t questTab(const QuestInfoModel& quest);
QuestDestination questDestination(int32_t skip);
// The fixed picture of a negative icon code, or none (a card icon for 0 and above, nothing for other codes).
std::optional<std::string> questIconPicture(int32_t taskIco);
// A tap on the icon opens the card detail only above 0.
inline bool iconOpensCard(int32_t taskIco) { return taskIco > 0; }

// The condition text of a quest's list row.
enum class TextKind { Language, Own, General, None };
struct ConditionText {
  TextKind kind = TextKind::None;
  int32_t languageId = 0;  // Language: the quest's completion text
  int32_t code = 0;        // Own: the code of the last completion row
  int64_t min = 0, max = 0;
  std::optional<double> progress;  // ring for 62, 63, 71: the player's value over min, at most 1
};
ConditionText conditionText(const QuestConditionModel_ArrayLib& table, int32_t taskId, int32_t completeConditionDes,
                            const PlayerFacts& p);

// Open conditions need a stored `sign` of 0: a row lacking the column reads 0 but is never an open condition.
bool openRow(const QuestConditionModel& c);
// Completion conditions of ordinary quests (`action_type` 2, `sign` not 2) and of sect and guild tasks (2, 2).
bool completionRow(const QuestConditionModel& c);
bool sectRow(const QuestConditionModel& c);
std::vector<QuestConditionModel> completionConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId);
std::vector<QuestConditionModel> sectTaskConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId);

// A condition row's columns, read once. A completion row of an exchange quest with code 1 or 7 is met by
// what its hand-in takes (PlayerFacts::handInHeld), not by the first card's level or stack's count.
struct ConditionValues {
  int32_t taskId = 0, type = 0;
  int64_t min = 0, max = 0;
  bool exchange = false;
};
ConditionValues valuesOf(const QuestConditionModel& c);
// Whether the condition holds in that role; `nowMs` (device time, milliseconds since 1970) is for the time
// window (code 31, a start hour YYYYMMDDHH in local time and max hours after it, the start itself excluded).
// A code without a test (the reported actions among them) never holds.
bool conditionHolds(const ConditionValues& c, ConditionRole role, const PlayerFacts& p, double nowMs);
// The claim price of a paid quest: the sum of min over its completion rows with code 10.
int64_t paidQuestPrice(const QuestConditionModel_ArrayLib& table, int32_t taskId);

}  // namespace model::progression
