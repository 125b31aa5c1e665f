/*
 * Turns the stored count of milliseconds into UTC text by splitting it into a calendar day and the
 * time left within that day.
 */
#include "engine/value/Date.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace rt {

std::string Date::toString() const {
  // The platform's range: 8.64e15 ms either side of the epoch.
  if (!valid() || std::fabs(time_) > 8.64e15) return "Invalid Date";
  using namespace std::chrono;
  // Floor, not truncation, keeps times before 1970 on the right day: -1.5 becomes -2, the day is
  // 31 December 1969 and inDay is 86399998, printed as 23:59:59. The range test above must come
  // first, since it keeps this cast within int64_t.
  const auto ms = static_cast<int64_t>(std::floor(time_));
  const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(ms)));
  const year_month_day ymd(day);
  const weekday wd(day);
  const int64_t inDay = ms - duration_cast<milliseconds>(day.time_since_epoch()).count();
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return fmt::format("{} {} {} {:02}:{:02}:{:02} GMT+0000 {}", kDays[wd.c_encoding()],
                     kMonths[static_cast<unsigned>(ymd.month()) - 1], static_cast<unsigned>(ymd.day()),
                     inDay / 3600000, inDay / 60000 % 60, inDay / 1000 % 60, static_cast<int>(ymd.year()));
}

}  // namespace rt
