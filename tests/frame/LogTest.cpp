/*
 * Checks what a log entry records, how it turns into text, how many entries the ring keeps, and
 * who hears them. Logging an entry also takes a memory sample, so both histories are tested
 * together. The fixture pins the memory reading and the time zone, and tests move the clock by
 * hand, which makes the text forms exact.
 */
#include "frame/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/event/EventManage.h"
#include "frame/loader/Load.h"
#include "frame/log/SystemLog.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

class LogTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    // 1536 bytes print as 1.5 KB. In TZ strings the sign runs against the usual notation, so CST-8
    // is eight hours ahead of UTC. TearDown undoes both, since they hold for the whole process.
    SystemLog::setMemoryReaderForTesting([] { return 1536.0; });
    setenv("TZ", "CST-8", 1);
    tzset();
  }
  void TearDown() override {
    SystemLog::setMemoryReaderForTesting(nullptr);
    unsetenv("TZ");
    tzset();
  }
};

class Named : public rt::NativeObject {
  RT_CLASS(Named, rt::NativeObject, "cn.zuv.view.Named")

 public:
  std::string nameForLog() const override { return "panel"; }
};

TEST_F(LogTest, EntryFieldsAndTextForm) {
  // An empty type falls back to the ordinary one, and a null value adds an empty piece after its
  // separator. With no target and no elapsed time, the text form leaves out those brackets.
  g::log().pushLog(nullptr, "", "a", 1, rt::Value::null());
  const auto& first = *g::log().entries().back();
  EXPECT_EQ(first.type, "普通模式");
  EXPECT_EQ(first.targetType, "");
  EXPECT_EQ(first.info, "a , 1 , ");
  EXPECT_EQ(first.useTime, 0);
  EXPECT_EQ(g::log().textOf(first), "[2014/03/09 12:05:07][1.5 KB/1.5 KB][普通模式] : a , 1 , ");

  advance(1500);
  auto named = std::make_shared<Named>();
  g::log().pushLog(named.get(), LogType::_Frame, "x");
  const auto& second = *g::log().entries().back();
  EXPECT_EQ(second.targetType, "cn.zuv.view::Named");
  EXPECT_EQ(second.useTime, 1500);
  EXPECT_EQ(g::log().textOf(second), "[2014/03/09 12:05:08][1.500][1.5 KB/1.5 KB][panel][cn.zuv.view::Named][框架] : x");
  // Read when the text is built, not when the entry is recorded: the same entry now prints without
  // its memory part.
  g::log().isTraceMemory = false;
  EXPECT_EQ(g::log().textOf(second), "[2014/03/09 12:05:08][1.500][panel][cn.zuv.view::Named][框架] : x");
}

TEST_F(LogTest, RingHoldsLimitPlusOne) {
  // The default limit is 3000 and the ring holds one more. Of the entries 0 to 3001 only 0 has
  // gone, so the front is 1. A limit of 0 empties the ring at once and afterwards keeps just the
  // latest entry.
  for (int i = 0; i < 3002; ++i) g::log().pushMinLog(i);
  ASSERT_EQ(g::log().entries().size(), 3001u);
  EXPECT_EQ(g::log().entries().front()->info, "1");
  g::log().setMaxItem(0);
  EXPECT_TRUE(g::log().entries().empty());
  g::mlog("newest");
  g::mlog("newer");
  ASSERT_EQ(g::log().entries().size(), 1u);
  EXPECT_EQ(g::log().entries().front()->info, "newer");
}

TEST_F(LogTest, QueriesByTimeAndPosition) {
  g::mlog("a");
  const double t = g::log().entries().back()->time;
  advance(5);
  g::mlog("b");
  EXPECT_EQ(g::log().getLog(t).size(), 1u) << "an entry at exactly the given time is left out";
  EXPECT_EQ(g::log().getLog().size(), 2u);
  // Asks for what came after the given entry, so the last one yields nothing. Null or an entry the
  // ring does not hold yields everything.
  EXPECT_TRUE(g::log().getLogUsePosition(g::log().entries().back().get()).empty());
  EXPECT_EQ(g::log().getLogUsePosition(nullptr).size(), 2u);
  LogEntry stranger;
  EXPECT_EQ(g::log().getLogUsePosition(&stranger).size(), 2u);
}

TEST_F(LogTest, OffMeansNothingAtAll) {
  g::log().isLog = false;
  g::mlog("x");
  EXPECT_TRUE(g::log().entries().empty());
  EXPECT_EQ(g::syslog().size(), 0u);
}

TEST_F(LogTest, MemorySamples) {
  g::mlog("a");
  g::mlog("b");  // same millisecond: one sample
  EXPECT_EQ(g::syslog().size(), 1u);
  // The sample limit is exact, unlike the ring's: five more samples leave two. Sampling on every
  // frame, started below, respects it too.
  g::syslog().setMaxItem(2);
  for (int i = 0; i < 5; ++i) {
    advance(1);
    g::mlog(i);
  }
  EXPECT_EQ(g::syslog().size(), 2u);
  EXPECT_FALSE(g::syslog().getLogTheTime("0").has_value());
  g::syslog().start();
  stepFrames(3);
  EXPECT_EQ(g::syslog().size(), 2u);
  g::syslog().stop();
  EXPECT_DOUBLE_EQ(g::syslog().peak(), 1536);
}

TEST_F(LogTest, SpeedModeSwitchesLoggingOffForGood) {
  // Returning to the empty mode restores the mode name but does not turn logging back on.
  g::instance().setRunMode("Speed");
  g::instance().setRunMode("");
  EXPECT_FALSE(g::log().isLog);
  EXPECT_EQ(g::instance().runMode(), "");
  EXPECT_FALSE(g::event().config_UserLog);
  EXPECT_FALSE(g::loader().config_runSpeed);
}

// The client's log file hears entries as they are recorded: a ring that lets entries go within one frame
// (a full ring, or the start-up's clear) still hands each one over, once and in order.
TEST_F(LogTest, SinksHearEveryEntryOnceWhileTheRingLetsEntriesGo) {
  g::log().setMaxItem(1);
  std::vector<std::string> heard;
  rt::Subscription sink = g::log().onEntry([&](const LogEntry& entry) { heard.push_back(entry.info); });
  for (int i = 0; i < 5; ++i) g::log().pushMinLog(i);
  g::log().setMaxItem(0);
  g::mlog("after the clear");
  EXPECT_EQ(heard, (std::vector<std::string>{"0", "1", "2", "3", "4", "after the clear"}));

  // A sink that drops itself while it hears is not called again, and the others still hear the entry.
  std::vector<std::string> second;
  // Declared before it is assigned because the callback captures it by reference and resets it
  // while running.
  rt::Subscription once;
  once = g::log().onEntry([&](const LogEntry& entry) {
    second.push_back(entry.info);
    once.reset();
  });
  g::mlog("x");
  g::mlog("y");
  EXPECT_EQ(second, std::vector<std::string>{"x"});
  EXPECT_EQ(heard.back(), "y");
  sink.reset();
  g::mlog("z");
  EXPECT_EQ(heard.back(), "y");
}

}  // namespace
}  // namespace frame

