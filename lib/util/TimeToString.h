#pragma once
// Clock times and durations as texts, chosen by a sample pattern ("2000/01/01 23:59:59", "99:59:59" ...)
// or by the direct operations. Times are milliseconds; clock times are since 1970 UTC and shown in the
// device's local time zone. Stateless.

#include <string>
#include <string_view>

namespace lib {

class TimeToString {
 public:
  // The text for one of the sample patterns; "" for any other pattern.
  static std::string getString(double time, std::string_view strType = "");

  static std::string NumberToChinaTime(double time);
  static std::string NumberToMinTime(double time, bool hasTime, bool hasPM, std::string_view dataStr,
                                     std::string_view timeStr);
  static std::string NumberToOtherMinTime(double time) { return NumberToMinTime(time, true, false, "/", ":"); }
  static std::string NumberToOtherMinTime2(double time) { return NumberToMinTime(time, true, false, "-", ":"); }
  static std::string UseTimeToString(double time);
  static std::string NumberToBaseString(double time);
  static std::string NumberToBaseMinString(double time);
  static std::string NumberToBaseLengString(double time);
  static std::string NumberToFromNow(double time, std::string_view day = "%s 天", std::string_view hours = "%s 小时",
                                     std::string_view minute = "%s 分钟");
  static std::string NumberToSecond(double time);
};

}  // namespace lib
