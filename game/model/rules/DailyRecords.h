#pragma once
// The month card, the day's sect tasks, the sale tab and the task rows: what the handlers, the quest engine
// and the screens do to them.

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

// Daily reset and clearing: all three fields 0.
void sectDailyReset(SectModel& sect);

// The sale tab to show: 1, 2 or 3; any other stored value is shown and stored as 1.
uint32_t saleTab(SessionVarsModel& vars);

// Task rows: the first row of the id, 0 to 3. A state outside 0 to 3 from the server is refused.
bool setTaskState(TasksModel_ArrayLib& tasks, uint32_t id, uint32_t state, uint32_t times);

}  // namespace model::rules
