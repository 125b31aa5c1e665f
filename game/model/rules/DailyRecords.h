#pragma once
// The month card, the day's sect tasks, the sale selections and the task rows: what the handlers, the quest
// engine and the screens do to them. The sect allowance is always the client variable "sectCount".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/value/Array.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"

namespace model::rules {

inline constexpr double kDaySeconds = 86400;

// Days left from the server (or 30 for a reported purchase) and the device time `nowSec` they count from.
void setMonthCardDays(MonthCardModel& card, int32_t days, double nowSec);
// Whether a month card runs at `nowSec`; a card whose time ran out is set to 0 days here.
bool monthCardRunning(MonthCardModel& card, double nowSec);
// The daily reset: days above 1 drop by one; a last day ends once its time ran out.
void monthCardDailyReset(MonthCardModel& card, double nowSec);

// The day's allowance of sect tasks: "sectCount", 20 when that row is missing.
uint32_t sectAllowance(const ReadModel& read);
// A hand-in: the count rises by one up to the allowance, the next task becomes current at state 0.
void handInSectTask(SectModel& sect, uint32_t nextTaskId, const ReadModel& read);
// The home screen's badge: tasks left today, 0 at the allowance.
uint32_t sectTasksLeft(const SectModel& sect, const ReadModel& read);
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

// Whether a task's finishing conditions hold now (the quest engine's answer).
using TaskCheck = std::function<bool(uint32_t taskId)>;
// A task of the condition table's opening rows: its id, and its questInfo play_id when it has a row.
struct OpeningCondition {
  uint32_t taskId = 0;
  std::optional<uint32_t> playId;
};
// Rebuilds the rows: one at state 0 per opening condition of an ordinary (0) or exchange (3) task.
void createTaskRows(TasksModel_ArrayLib& tasks, const std::vector<OpeningCondition>& conditions);
// The server's progress: a record of a held task sets its state and count; state 1 whose finishing
// conditions hold is stored as 2. Records of tasks without a row or with a state past 3 are skipped.
struct TaskProgress {
  uint32_t id = 0, state = 0, times = 0;
};
void applyTaskProgress(TasksModel_ArrayLib& tasks, const std::vector<TaskProgress>& records,
                       const TaskCheck& finishes);
// A successful hand-in: the tasks named not completed to 0, the handed-in task to 3, each next task at 0
// or 3 to 2 when it already finishes, else 1.
void applyHandIn(TasksModel_ArrayLib& tasks, uint32_t handedIn, const std::vector<uint32_t>& notCompleted,
                 const std::vector<uint32_t>& next, const TaskCheck& finishes);
// The month-card task is claimable while a card runs, unless it is done.
void markMonthCardTask(TasksModel_ArrayLib& tasks, uint32_t taskId, bool cardRunning);

}  // namespace model::rules
