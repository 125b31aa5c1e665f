#pragma once
// The scheduled local notifications as the notification adapter keeps them in the settings object: the
// records, and the id counter notificationId (0 until seeded). A rescheduling pass gives every record a
// new id, latest notice first, so ids rise and are not reused while the counter runs on.

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/system_notice.h"
#include "game/model/system_root.h"

namespace model {

// Seeds a zero counter with 100 + trunc(fraction * 10000), fraction in [0, 1); a seeded one is kept.
void seedNotificationId(SystemModel& sys, double fraction);
// Appends a notice due `delaySeconds` after `now` (device-clock ms), killInRun true.
NotificationsInfo addNotification(SystemModel& sys, const std::string& title, double delaySeconds, double now);
// Gives every record the counter's value in turn, latest time first (equal times keep stored order), and
// returns them in that order. The stored order does not change.
std::vector<NotificationsInfo> assignNotificationIds(SystemModel& sys);
// Whole seconds from now until `time`, truncated, at least 1.
int64_t secondsUntil(double time, double now);
// A notice reported displayed or selected: its record is deleted when killInRun is true. True when deleted.
bool notificationFired(SystemModel& sys, int32_t id);

}  // namespace model
