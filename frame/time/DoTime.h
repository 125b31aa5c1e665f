/*
 * Turns a time number into text by handing it unchanged to lib::TimeToString::getString with a
 * fixed sample text, so the choice of layout sits here.
 */
#pragma once
// The framework's five standard time texts.

#include <string>

#include "lib/util/TimeToString.h"

namespace frame {

class DoTime {
 public:
  static std::string NumberToChinaTime(double time) {
    return lib::TimeToString::getString(time, "2000年01月01日 下午 11:59 星期一 毫秒:999");
  }
  static std::string NumberToMinTime(double time) { return lib::TimeToString::getString(time, "2000/01/01 PM 11:59:59"); }
  static std::string NumberToOtherMinTime(double time) {
    return lib::TimeToString::getString(time, "2000/01/01 23:59:59");
  }
  static std::string UseTimeToString(double time) { return lib::TimeToString::getString(time, "1Day 23:59:59.999"); }
  // TimeObj falls back on this for count-downs registered without a format, passing the ms left.
  static std::string NumberToBaseString(double time) { return lib::TimeToString::getString(time, "99:59:59"); }
};

}  // namespace frame
