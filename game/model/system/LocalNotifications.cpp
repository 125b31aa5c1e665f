/*
 * Manages notification records and their id counter directly in the settings object, leaving
 * saving to the caller. Ids are handed out by assignNotificationIds, not by addNotification, and
 * notificationFired later finds a record by that id.
 */
#include "game/model/system/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace model {

void seedNotificationId(SystemModel& sys, double fraction) {
  if (sys.notificationId() != 0) return;
  // Capping just below 1 keeps the highest seed at 10099; a fraction of 0.5 gives 5100.
  fraction = std::clamp(fraction, 0.0, std::nextafter(1.0, 0.0));
  sys.setNotificationId(static_cast<int32_t>(std::trunc(fraction * 10000)) + 100);
}

NotificationsInfo addNotification(SystemModel& sys, const std::string& title, double delaySeconds, double now) {
  NotificationsInfo notice;
  notice.setKillInRun(true);
  // The delay is in seconds and the clock in milliseconds, so 90 adds 90000.
  notice.setTime(now + delaySeconds * 1000);
  notice.setTitle(title);
  sys.notification().addItem(notice);
  return notice;
}

std::vector<NotificationsInfo> assignNotificationIds(SystemModel& sys) {
  std::vector<NotificationsInfo> notices = sys.notification().getAll();
  std::stable_sort(notices.begin(), notices.end(),
                   [](const NotificationsInfo& a, const NotificationsInfo& b) { return a.time() > b.time(); });
  int32_t next = sys.notificationId();
  for (auto& n : notices) {
    // Past the top the counter starts again at the bottom of the seed range rather than going negative.
    if (next <= 0 || next == std::numeric_limits<int32_t>::max()) next = 100;
    n.setId(next++);
  }
  // Stores the next unused id, where the following pass continues.
  sys.setNotificationId(next);
  return notices;
}

int64_t secondsUntil(double time, double now) {
  // 2999 ms gives 2, while 400 ms or a time already past gives 1.
  const double seconds = std::trunc((time - now) / 1000);
  return seconds < 1 ? 1 : static_cast<int64_t>(seconds);
}

bool notificationFired(SystemModel& sys, int32_t id) {
  auto list = sys.notification();
  auto notice = list.getItem("id", id);
  if (!notice || !notice->killInRun()) return false;
  return list.delItem("id", id).has_value();
}

}  // namespace model
