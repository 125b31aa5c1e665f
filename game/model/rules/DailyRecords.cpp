#include "game/model/rules/DailyRecords.h"

#include <algorithm>

#include "game/model/rules/progression/ClientVars.h"

namespace model::rules {

void setMonthCardDays(MonthCardModel& card, int32_t days, double nowSec) {
  card.setMonthCardDays(days);
  card.setEndTime(days > 0 ? nowSec + days * kDaySeconds : 0);
}

bool monthCardRunning(MonthCardModel& card, double nowSec) {
  if (card.monthCardDays() <= 0) return false;
  const double end = card.endTime();
  if (end > 0 && nowSec >= end) {
    card.setMonthCardDays(0);
    card.setEndTime(0);
    return false;
  }
  return true;
}

void monthCardDailyReset(MonthCardModel& card, double nowSec) {
  if (card.monthCardDays() > 1) {
    card.setMonthCardDays(card.monthCardDays() - 1);
    return;
  }
  monthCardRunning(card, nowSec);
}

uint32_t sectAllowance(const ReadModel& read) {
  return static_cast<uint32_t>(std::max<int64_t>(0, progression::ClientVars(read.clientVarsConfig()).integer("sectCount")));
}

void handInSectTask(SectModel& sect, uint32_t nextTaskId, const ReadModel& read) {
  const uint32_t allowance = sectAllowance(read);
  if (sect.sect_task_num() < allowance) sect.setSect_task_num(sect.sect_task_num() + 1);
  sect.setCur_task_id(nextTaskId);
  sect.setCur_task_state(0);
}

uint32_t sectTasksLeft(const SectModel& sect, const ReadModel& read) {
  const uint32_t allowance = sectAllowance(read);
  return sect.sect_task_num() < allowance ? allowance - sect.sect_task_num() : 0;
}

void sectDailyReset(SectModel& sect) {
  sect.setSect_task_num(0);
  sect.setCur_task_id(0);
  sect.setCur_task_state(0);
}

uint32_t saleTab(SessionVarsModel& vars) {
  const uint32_t tab = vars.SaleCardSelectType();
  if (tab >= 1 && tab <= 3) return tab;
  vars.setSaleCardSelectType(1);
  return 1;
}

void toggleSelection(const std::shared_ptr<rt::Array>& selection, uint32_t id) {
  auto& items = selection->items();
  auto it = std::find_if(items.begin(), items.end(), [id](const rt::Value& v) { return v.toUint32() == id; });
  if (it != items.end()) {
    items.erase(it);
  } else {
    items.push_back(rt::Value(static_cast<double>(id)));
  }
}

bool setTaskState(TasksModel_ArrayLib& tasks, uint32_t id, uint32_t state, uint32_t times) {
  if (state > 3) return false;
  auto row = tasks.getItem("id", static_cast<double>(id));
  if (!row) return false;
  row->setModel(state);
  row->setTimes(times);
  return true;
}

uint32_t finishableTasks(const TasksModel_ArrayLib& tasks) {
  return static_cast<uint32_t>(tasks.getList("model", 2.0).size());
}

void createTaskRows(TasksModel_ArrayLib& tasks, const std::vector<OpeningCondition>& conditions) {
  tasks.delAll();
  for (const auto& c : conditions) {
    if (!c.playId || (*c.playId != 0 && *c.playId != 3)) continue;
    TasksModel row;
    row.setId(c.taskId);
    row.setModel(0);
    tasks.addItem(row);
  }
}

void applyTaskProgress(TasksModel_ArrayLib& tasks, const std::vector<TaskProgress>& records,
                       const TaskCheck& finishes) {
  for (const auto& r : records) {
    const uint32_t state = r.state == 1 && finishes && finishes(r.id) ? 2 : r.state;
    setTaskState(tasks, r.id, state, r.times);
  }
}

void applyHandIn(TasksModel_ArrayLib& tasks, uint32_t handedIn, const std::vector<uint32_t>& notCompleted,
                 const std::vector<uint32_t>& next, const TaskCheck& finishes) {
  auto first = [&tasks](uint32_t id) { return tasks.getItem("id", static_cast<double>(id)); };
  for (uint32_t id : notCompleted)
    if (auto row = first(id)) row->setModel(0);
  if (auto row = first(handedIn)) row->setModel(3);
  for (uint32_t id : next) {
    auto row = first(id);
    if (!row || (row->model() != 0 && row->model() != 3)) continue;
    row->setModel(finishes && finishes(id) ? 2 : 1);
  }
}

void markMonthCardTask(TasksModel_ArrayLib& tasks, uint32_t taskId, bool cardRunning) {
  auto row = tasks.getItem("id", static_cast<double>(taskId));
  if (row && cardRunning && row->model() != 3) row->setModel(2);
}

}  // namespace model::rules
