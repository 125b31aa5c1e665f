/*
 * Runs the notice strip of the top bar on a manual clock and reads which text it shows. Two lists
 * are pushed through the notice bridge, one repeating and one timed; the strip shows an entry,
 * clears, pauses and picks the next. Frames drive the showing and the pause, while the wall clock
 * decides when a timed entry is due, so start times are given relative to kNow.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/value/Array.h"
#include "game/view/mainstage/MenuTop.h"
#include "game/view/mainstage/RollingNotice.h"
#include "tests/game/view/StageFixture.h"
#include "tests/support/Widgets.h"

// fontconfig keeps its configuration for the life of the process; text layout in these tests loads it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::testing {
namespace {

// The fixture's wall clock, in seconds.
constexpr double kNow = 1394337907;
// One showing lasts thisWidth / speed = 640 / 30 s; the pause after it 60 s.
constexpr double kShowMs = 640.0 / 30 * 1000;
constexpr double kPauseMs = 60000;

rt::Value entries(std::initializer_list<std::shared_ptr<rt::Object>> list) {
  auto a = std::make_shared<rt::Array>();
  for (const auto& e : list) a->push(rt::Value(e));
  return rt::Value(a);
}

// A start time of 0 makes a repeating entry of type 1; another value makes a timed one of type 0,
// due from that second on and shown at most showTimes times.
std::shared_ptr<rt::Object> entry(const std::string& msg, double startTime = 0, double showTimes = 0) {
  auto o = std::make_shared<rt::Object>();
  o->set("type", startTime == 0 ? 1 : 0);
  o->set("msg", msg);
  o->set("startTime", startTime);
  o->set("showTimes", showTimes);
  return o;
}

class RollingNoticeTest : public StageFixture {
 protected:
  std::shared_ptr<RollingNotice> notice() { return named<RollingNotice>(*topBar, "rollingNotice"); }
  // The strip is gone during the pause, so a missing strip reads as an empty text.
  std::string shown() { return named(*notice(), "noticeStrip") ? notice()->text()->text() : ""; }
  // The texts of the next `count` showings, each followed by its pause.
  std::vector<std::string> next(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
      out.push_back(shown());
      // The extra 100 ms adds up: seven showings in a row drift by about 0.7 s, still far inside
      // the 21.3 s that one lasts.
      advanceWithFrames(kShowMs + 100);
      advanceWithFrames(kPauseMs);
    }
    return out;
  }
  void pushNotices(const rt::Value& repeating, const rt::Value& timed) {
    frame::g::event().runEventBridge("getted_new_rollNotice", repeating, timed);
  }
};

TEST_F(RollingNoticeTest, RepeatingEntriesCycleWithAPause) {
  pushNotices(entries({entry("A"), entry("B")}), rt::Value());
  EXPECT_EQ(notice()->state(), RollingNotice::kRepeating);
  EXPECT_EQ(shown(), "Notice: A");
  advanceWithFrames(kShowMs + 100);
  EXPECT_EQ(notice()->state(), RollingNotice::kPausing);
  EXPECT_EQ(shown(), "");
  advanceWithFrames(kPauseMs);
  EXPECT_EQ(shown(), "Notice: B");
  advanceWithFrames(kShowMs + 100 + kPauseMs);
  EXPECT_EQ(shown(), "Notice: A");
}

TEST_F(RollingNoticeTest, DueTimedEntriesComeFirstAsOftenAsTheyMay) {
  pushNotices(entries({entry("A"), entry("B")}), entries({entry("T", kNow - 10, 2)}));
  EXPECT_EQ(next(5), (std::vector<std::string>{"Notice: T", "Notice: T", "Notice: A", "Notice: B", "Notice: A"}));
  EXPECT_EQ(next(2), (std::vector<std::string>{"Notice: B", "Notice: A"}));  // shown as often as it may, then gone
}

TEST_F(RollingNoticeTest, AFutureEntryHoldsBackNeitherADueOneNorTheRepeatingList) {
  pushNotices(entries({entry("A")}), entries({entry("Later", kNow + 100000, 1), entry("Due", kNow - 5, 1)}));
  EXPECT_EQ(next(3), (std::vector<std::string>{"Notice: Due", "Notice: A", "Notice: A"}));
  // Three rounds take about 244 s, far short of the 100000 s that Later waits, so the wall clock
  // is moved by hand.
  loop().setWallClockMs((kNow + 100000) * 1000);  // kept until its time comes
  EXPECT_EQ(next(2), (std::vector<std::string>{"Notice: A", "Notice: Later"}));  // after the one already picked
}

TEST_F(RollingNoticeTest, SpentEntriesAreDroppedInsteadOfBlocking) {
  // Spent started before Due but has no showings left, so it must not hold the front of the list.
  pushNotices(entries({entry("A")}), entries({entry("Spent", kNow - 50, 0), entry("Due", kNow - 5, 1)}));
  EXPECT_EQ(next(3), (std::vector<std::string>{"Notice: Due", "Notice: A", "Notice: A"}));  // the spent one is gone
}

TEST_F(RollingNoticeTest, StoppingMidEntryAndRunningStartsTheNextAtOnce) {
  pushNotices(entries({entry("A"), entry("B")}), rt::Value());
  advanceWithFrames(1000);
  notice()->stop();
  EXPECT_EQ(notice()->state(), RollingNotice::kIdle);
  EXPECT_EQ(shown(), "");
  notice()->run();
  // Stopping after 1 s of A still uses A up: the run goes on to B without the 60 s pause.
  EXPECT_EQ(shown(), "Notice: B");
}

TEST_F(RollingNoticeTest, APushWhileShowingOnlyExtendsTheLists) {
  pushNotices(entries({entry("A")}), rt::Value());
  // A is still on the strip; B joins the list behind it and does not replace it.
  pushNotices(entries({entry("B")}), rt::Value());
  EXPECT_EQ(next(3), (std::vector<std::string>{"Notice: A", "Notice: B", "Notice: A"}));
}

TEST_F(RollingNoticeTest, ServerTextIsShownAsTextNotMarkup) {
  pushNotices(entries({entry("<b>x</b> & y")}), rt::Value());
  EXPECT_EQ(shown(), "Notice: <b>x</b> & y");
}

TEST_F(RollingNoticeTest, TheStripCrossesTheWidthInTheSameTimeWhateverTheText) {
  pushNotices(entries({entry("short"), entry(std::string(200, 'w'))}), rt::Value());
  for (int i = 0; i < 2; ++i) {
    if (i == 0) {
      auto strip = named(*notice(), "noticeStrip");
      ASSERT_TRUE(strip);
      EXPECT_EQ(strip->x(), notice()->text()->textWidth() + 640);
    }
    // For the first entry the two checks stand 100 ms before and after the end of its 21.3 s; the
    // 200-character entry has to keep the same rhythm.
    advanceWithFrames(kShowMs - 100);
    EXPECT_NE(shown(), "");
    advanceWithFrames(200);
    EXPECT_EQ(shown(), "");
    advanceWithFrames(kPauseMs);
  }
}

}  // namespace
}  // namespace view::testing
