/*
 * Checks how millisecond values become calendar texts, durations and "time ago" texts. Calendar
 * output depends on the process time zone, so the fixture fixes it before each test and restores
 * it afterwards; durations do not use a zone.
 */
#include "lib/util/TimeToString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace lib {
namespace {

// Calendar texts use the local zone: pin it to UTC+8 (POSIX form, no zone database needed).
class TimeToStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv. had_ tells an
    // unset variable from an empty one, so that teardown can restore either.
    saved_ = old ? old : "";
    had_ = old != nullptr;
    // POSIX offsets count westward, so -8 means eight hours ahead of UTC. tzset() makes the C
    // library read the new value.
    setenv("TZ", "CST-8", 1);
    tzset();
  }
  void TearDown() override {
    if (had_) setenv("TZ", saved_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::string saved_;
  bool had_ = false;
};

// 2014-03-09 12:05:07.042 local (a Sunday): 04:05:07.042 UTC.
constexpr double kSundayNoon = 1394337907042.0;

TEST_F(TimeToStringTest, CalendarPatterns) {
  struct Case {
    const char* pattern;
    const char* want;
  } cases[] = {
      {"2000年01月01日 下午 11:59 星期一 毫秒:999", "2014年03月09日 下午 00:05:07 星期日 毫秒:042"},
      {"2000/01/01 PM 11:59:59", "2014/03/09 PM 00:05:07"},
      {"2000/01/01 23:59:59", "2014/03/09 12:05:07"},
      {"00/01/01 23:59:59", "14/03/09 12:05:07"},
      {"2000-01-01 23:59:59", "2014-03-09 12:05:07"},
      {"no such pattern", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(TimeToString::getString(kSundayNoon, c.pattern), c.want);
  }
  // Midnight is 00 in the morning half.
  EXPECT_EQ(TimeToString::NumberToMinTime(1394294400000.0, true, true, "/", ":"), "2014/03/09 AM 00:00:00");
  EXPECT_EQ(TimeToString::NumberToMinTime(kSundayNoon, false, false, ".", ":"), "2014.03.09");
}

TEST_F(TimeToStringTest, Durations) {
  struct Case {
    double ms;
    const char* useTime;
    const char* base;
    const char* baseMin;
    // 86703007 ms is 1 day, 5 minutes, 3 seconds and 7 ms. The first form splits off days and
    // skips the zero hour; the base form lets hours run on to 24; the last counts 24 * 60 + 5 =
    // 1445 minutes. Skipped zero units make the first and third forms ambiguous: one minute and
    // one hour both give "1:000" and "1:".
    const char* baseLeng;
  } cases[] = {
      {0, "0.000", "00:00:00", "0", "00:00"},
      {1000, "1.000", "00:00:01", "1", "00:01"},
      {5000, "5.000", "00:00:05", "5", "00:05"},
      {60000, "1:000", "00:01:00", "1:", "01:00"},
      {61000, "1:01.000", "00:01:01", "1:01", "01:01"},
      {65000, "1:05.000", "00:01:05", "1:05", "01:05"},
      {3600000, "1:000", "1:00:00", "1:", "60:00"},
      {3725000, "1:02:05.000", "1:02:05", "1:02:05", "62:05"},
      {3900000, "1:05:000", "1:05:00", "1:05:", "65:00"},
      {18000000, "5:000", "5:00:00", "5:", "300:00"},
      {86703007, "1Day 05:03.007", "24:05:03", "24:05:03", "1445:03"},
      {90061001, "1Day 01:01:01.001", "25:01:01", "25:01:01", "1501:01"},
      {360000000, "4Day 04:000", "100:00:00", "100:", "6000:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(TimeToString::UseTimeToString(c.ms), c.useTime);
    EXPECT_EQ(TimeToString::NumberToBaseString(c.ms), c.base);
    EXPECT_EQ(TimeToString::NumberToBaseMinString(c.ms), c.baseMin);
    EXPECT_EQ(TimeToString::NumberToBaseLengString(c.ms), c.baseLeng);
  }
}

TEST_F(TimeToStringTest, FromNowPicksLargestUnitStrictlyExceeded) {
  struct Case {
    double ms;
    const char* want;
  } cases[] = {
      {90000000, "1 天"}, {86400000, "24 小时"}, {3600000, "60 分钟"},
      {60000, "1 分钟"},  {0, "1 分钟"},         {-5, "1 分钟"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(TimeToString::NumberToFromNow(c.ms), c.want);
  }
  // Partial seconds are cut off, not rounded.
  EXPECT_EQ(TimeToString::NumberToSecond(2999), "2");
}

}  // namespace
}  // namespace lib
