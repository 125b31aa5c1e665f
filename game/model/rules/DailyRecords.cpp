/*
 * Small state changes on the month card, sect, sale tab and task records, written straight into
 * the record passed in. The month card keeps a day count and an end time, and monthCardRunning
 * clears both once the time has passed.
 */
#include "game/model/rules/DailyRecords.h"

#include <algorithm>

#include "game/model/rules/progression/ClientVars.h"

namespace model::rules {

void setMonthCardDays(MonthCardModel& card, int32_t days, double nowSec) {
  card.setMonthCardDays(days);
  card.setEndTime(days > 0 ? nowSec + days * kDaySeconds : 0);
}

bool monthCardRunning(MonthCardModel& card, double nowSec) {
  // An end time of 0 sets no limit: the card runs while it has days.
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
  // The end time stays untouched, and a count of 1 remains until that time passes.
  if (card.monthCardDays() > 1) {
    card.setMonthCardDays(card.monthCardDays() - 1);
    return;
  }
  monthCardRunning(card, nowSec);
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

bool setTaskState(TasksModel_ArrayLib& tasks, uint32_t id, uint32_t state, uint32_t times) {
  if (state > 3) return false;
  auto row = tasks.getItem("id", static_cast<double>(id));
  if (!row) return false;
  row->setModel(state);
  row->setTimes(times);
  return true;
}

}  // namespace model::rules
