/*
 * Turns millisecond counts into display text along two paths. Clock times pass through localParts,
 * which yields calendar fields in local time plus the milliseconds; durations pass through split,
 * which yields days down to milliseconds. The formatters differ in how they fold large units
 * together and treat zero ones. getString compares its pattern literally with known samples and
 * hands over to a formatter, so the digits in a sample are not parsed. NumberToFromNow and
 * NumberToSecond divide the raw number themselves.
 */
#include "lib/util/TimeToString.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "engine/base/Numbers.h"
#include "lib/util/StringReplace.h"

namespace lib {
namespace {

struct Parts {
  int64_t days, hours, minutes, seconds, millis;
};

// Durations split into whole units; negative and non-finite spans count as 0.
Parts split(double time) {
  // NaN fails this comparison just as negative numbers do, so neither reaches the floor.
  int64_t ms = time > 0 ? rt::clampedWholeNumber<int64_t>(std::floor(time)) : 0;
  Parts p{};
  // Each unit is what remains of the next larger one: 90061001 ms gives 1 day, 1 hour, 1 minute, 1
  // second and 1 ms.
  p.days = ms / 86400000;
  p.hours = ms % 86400000 / 3600000;
  p.minutes = ms % 3600000 / 60000;
  p.seconds = ms % 60000 / 1000;
  p.millis = ms % 1000;
  return p;
}

// A non-finite time becomes 0, so it shows as the start of 1970. Flooring moves fractions down on
// both sides of 0: -0.5 becomes -1.
int64_t wholeMs(double time) { return std::isfinite(time) ? rt::clampedWholeNumber<int64_t>(std::floor(time)) : 0; }

std::tm localParts(double time, int* millis) {
  const int64_t ms = wholeMs(time);
  int64_t seconds = ms / 1000;
  int64_t rest = ms % 1000;
  // Integer division truncates towards zero, so a time before 1970 can leave a negative rest.
  // Borrowing one second keeps it in 0 to 999: -1 ms becomes second -1 with 999 ms.
  if (rest < 0) {
    rest += 1000;
    --seconds;
  }
  *millis = static_cast<int>(rest);
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

// Two digits are a minimum: 5 gives "05", 125 stays "125".
std::string two(int64_t v) { return fmt::format("{:02}", v); }

// Writes `v` with two digits when `text` already holds something, else without a leading zero.
std::string padIfFollowing(const std::string& text, int64_t v) { return text.empty() ? std::to_string(v) : two(v); }

}  // namespace

std::string TimeToString::getString(double time, std::string_view strType) {
  if (strType == "2000年01月01日 下午 11:59 星期一 毫秒:999") return NumberToChinaTime(time);
  if (strType == "2000/01/01 PM 11:59:59") return NumberToMinTime(time, true, true, "/", ":");
  if (strType == "2000/01/01 23:59:59") return NumberToMinTime(time, true, false, "/", ":");
  if (strType == "00/01/01 23:59:59") {
    const std::string full = NumberToMinTime(time, true, false, "/", ":");
    // Cuts the century off a four-digit year: "2024/03/05 ..." becomes "24/03/05 ...".
    return full.size() > 2 ? full.substr(2) : std::string();
  }
  if (strType == "2000-01-01 23:59:59") return NumberToMinTime(time, true, false, "-", ":");
  if (strType == "1Day 23:59:59.999") return UseTimeToString(time);
  if (strType == "99:59:59") return NumberToBaseString(time);
  if (strType == "9:59") return NumberToBaseMinString(time);
  if (strType == "09:59") return NumberToBaseLengString(time);
  return {};
}

std::string TimeToString::NumberToChinaTime(double time) {
  // The order follows tm_wday, which counts from 0 for Sunday.
  static const char* const kWeekdays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  int millis = 0;
  const std::tm t = localParts(time, &millis);
  const bool afternoon = t.tm_hour >= 12;
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  return fmt::format("{}年{}月{}日 {} {}:{}:{} {} 毫秒:{:03}", t.tm_year + 1900, two(t.tm_mon + 1), two(t.tm_mday),
                     afternoon ? "下午" : "上午", two(afternoon ? t.tm_hour - 12 : t.tm_hour), two(t.tm_min),
                     two(t.tm_sec), kWeekdays[t.tm_wday], millis);
}

// dataStr separates the date parts and timeStr the clock parts. Without hasTime the text ends
// after the day and hasPM has no effect.
std::string TimeToString::NumberToMinTime(double time, bool hasTime, bool hasPM, std::string_view dataStr,
                                          std::string_view timeStr) {
  int millis = 0;
  const std::tm t = localParts(time, &millis);
  std::string out = fmt::format("{}{}{}{}{}", t.tm_year + 1900, dataStr, two(t.tm_mon + 1), dataStr, two(t.tm_mday));
  if (!hasTime) return out;
  int hour = t.tm_hour;
  if (hasPM) {
    // The marker brings its own spaces, in place of the single space of the 24-hour form. Hour 23
    // becomes " PM 11".
    out += hour >= 12 ? " PM " : " AM ";
    if (hour >= 12) hour -= 12;
  } else {
    out += ' ';
  }
  return out + fmt::format("{}{}{}{}{}", two(hour), timeStr, two(t.tm_min), timeStr, two(t.tm_sec));
}

// The first unit written goes without a leading zero and later ones get two digits: 3723004 ms
// gives "1:02:03.004".
std::string TimeToString::UseTimeToString(double time) {
  const Parts p = split(time);
  std::string out;
  if (p.days) out += std::to_string(p.days) + "Day ";
  if (p.hours) out += padIfFollowing(out, p.hours) + ":";
  if (p.minutes) out += padIfFollowing(out, p.minutes) + ":";
  if (p.seconds) out += padIfFollowing(out, p.seconds) + ".";
  // Below one second nothing has been written yet, so 5 ms reads "0.005".
  if (out.empty()) out = "0.";
  return out + fmt::format("{:03}", p.millis);
}

std::string TimeToString::NumberToBaseString(double time) {
  const Parts p = split(time);
  // Days are folded into the hours, which may pass 24: 90061000 ms gives "25:01:01".
  const int64_t hours = p.days * 24 + p.hours;
  return (hours ? std::to_string(hours) + ":" : std::string("00:")) + two(p.minutes) + ":" + two(p.seconds);
}

// Leading units that are zero are dropped: 65000 ms gives "1:05", 9000 ms gives "9", and less than
// a second gives "0".
std::string TimeToString::NumberToBaseMinString(double time) {
  const Parts p = split(time);
  const int64_t hours = p.days * 24 + p.hours;
  std::string out;
  if (hours) out += std::to_string(hours) + ":";
  if (p.minutes) out += padIfFollowing(out, p.minutes) + ":";
  if (p.seconds) out += padIfFollowing(out, p.seconds);
  return out.empty() ? "0" : out;
}

std::string TimeToString::NumberToBaseLengString(double time) {
  const Parts p = split(time);
  // Hours and days are folded into the minutes, which may pass 59: 3725000 ms gives "62:05".
  const int64_t minutes = (p.days * 24 + p.hours) * 60 + p.minutes;
  return two(minutes) + ":" + two(p.seconds);
}

std::string TimeToString::NumberToFromNow(double time, std::string_view day, std::string_view hours,
                                          std::string_view minute) {
  auto fill = [](std::string_view text, double n) {
    return StringReplace::mateUseArr(std::string(text), "%s", {rt::Value(n)});
  };
  // The comparisons are strict, so an exact limit falls to the smaller unit: 86400000 ms fills the
  // hours text with 24. Here time is an elapsed span, not a moment.
  if (time > 86400000) return fill(day, std::floor(time / 86400000));
  if (time > 3600000) return fill(hours, std::floor(time / 3600000));
  if (time > 60000) return fill(minute, std::floor(time / 60000));
  // Whatever is left, a minute or less, negative or NaN, counts as one minute.
  return fill(minute, 1);
}

std::string TimeToString::NumberToSecond(double time) {
  // Unlike the durations above, a negative time keeps its sign: -1 gives -1, while 1999 gives 1.
  return rt::numberToString(std::floor(time / 1000));
}

}  // namespace lib
