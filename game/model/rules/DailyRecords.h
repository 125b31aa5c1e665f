#pragma once
// The month card, the day's sect tasks, the sale selections and the task rows: what the handlers, the quest
// engine and the screens do to them. The sect allowance is always the client variable "sectCount".

#include <cstdint>
#include <memory>

#include "engine/value/Array.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/PlayerTables.h"

namespace model::rules {

inline constexpr double kDaySeconds = 86400;

// Days left from the server (or 30 for a reported purchase) and the device time `nowSec` they count from.
void setMonthCardDays(MonthCardModel& card, int32_t days, double nowSec);
// Whether a month card runs at `nowSec`; a card whose time ran out is set to 0 days here.
bool monthCardRunning(MonthCardModel& card, double nowSec);
// The daily reset: days above 1 drop by one; a last day ends once its time ran out.
void monthCardDailyReset(MonthCardModel& card, double nowSec);

// The day's allowance of sect tasks: "sectCount", 20 when that row is missing.
uint32_t sectAllowance(const PlayerTables& tables);
// A hand-in: the count rises by one up to the allowance, the next task becomes current at state 0.
void handInSectTask(SectModel& sect, uint32_t nextTaskId, const PlayerTables& tables);
// The home screen's badge: tasks left today, 0 at the allowance.
uint32_t sectTasksLeft(const SectModel& sect, const PlayerTables& tables);
// Daily reset and clearing: all three fields 0.
void sectDailyReset(SectModel& sect);

// The sale tab to show: 1, 2 or 3; any other stored value is shown and stored as 1.
uint32_t saleTab(SessionVarsModel& vars);
// A tap on a row of a selection: adds the id, or removes it when present.
void toggleSelection(const std::shared_ptr<rt::Array>& selection, uint32_t id);

// Task rows: the first row of the id, 0 to 3. A state outside 0 to 3 from the server is refused.
bool setTaskState(TasksModel_ArrayLib& tasks, uint32_t id, uint32_t state, uint32_t times);
// Tasks in state 2, the finishable count the top bar shows.
uint32_t finishableTasks(const TasksModel_ArrayLib& tasks);

}  // namespace model::rules
