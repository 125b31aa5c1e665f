// The local-notification adapter on the manual clock: every change cancels everything and schedules all
// pending notices again, latest due first with fresh ids and at least 1 s of delay; a shown notice leaves
// the list; the start cancels the previous run's notices by their saved ids.

#include <gtest/gtest.h>

#include "game/ane/ANE_Distriqt_Notifications.h"
#include "game/ane/sdk/StandInNotifications.h"
#include "game/model/system_notice.h"
#include "tests/game/ane/AneFixture.h"

namespace ane {
namespace {

using sdk::Script;
using testing::AneTest;

// Sends notices through the event bridge as the game does, then compares what the service holds
// with the list and the id counter kept in the settings. The settings outlive an adapter, so
// calling start again plays the next run with a fresh service. Since every change renumbers all
// pending notices, the expected ids depend on how many changes came before, not only on the number
// of notices.
class ANE_Distriqt_NotificationsTest : public AneTest {
 protected:
  void start(Script script = {}, double random = 0.5) {
    service = std::make_shared<sdk::StandInNotifications>(std::move(script));
    // A fixed random number makes the seeded id counter predictable.
    adapter = std::make_shared<ANE_Distriqt_Notifications>(service, [random] { return random; });
    adapter->init(nullptr);
  }
  void later(const std::string& text, double seconds) {
    frame::g::event().runEventBridge("本地推送.延迟推送", text, seconds);
  }
  // Scheduled notices as "text:id:delay", by id.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    // The fourth part is the notice's count, which is its place in the scheduling order, from 1.
    for (const auto& [id, n] : service->scheduled())
      out.push_back(n.title + ":" + std::to_string(id) + ":" + std::to_string(n.delaySeconds) + ":" +
                    std::to_string(n.count));
    return out;
  }

  std::shared_ptr<sdk::StandInNotifications> service;
  std::shared_ptr<ANE_Distriqt_Notifications> adapter;
};

TEST_F(ANE_Distriqt_NotificationsTest, EveryAddReschedulesAllLatestFirstWithNewIds) {
  sys().setNotificationId(500);
  start();
  later("a", 100);
  EXPECT_EQ(shown(), (std::vector<std::string>{"a:500:100:1"}));
  later("b", 50);
  later("c", 300.9);  // fractions are dropped
  later("now", 0.4);   // under a second: one second ahead
  later("past", -20);
  // From 500 the five adds use up 1, 2, 3, 4 and 5 ids, so the last round starts at 510 and leaves
  // the counter at 515.
  EXPECT_EQ(shown(), (std::vector<std::string>{"c:510:300:1", "a:511:100:2", "b:512:50:3", "now:513:1:4", "past:514:1:5"}))
      << "each add renumbers every pending notice from the counter";
  EXPECT_EQ(sys().notificationId(), 515);
  EXPECT_EQ(adapter->pushCount(), 5);
  EXPECT_EQ(sys().notification().getAll().size(), 5u);
  EXPECT_GE(runs(keys::kSaveSettings), 5u);
}

TEST_F(ANE_Distriqt_NotificationsTest, OffKeepsAndRenumbersButSchedulesNothingUntilOn) {
  sys().setNotificationId(100);
  start();
  frame::g::event().runEventBridge("本地推送.关闭推送");
  later("a", 100);
  later("b", 200);
  EXPECT_TRUE(service->scheduled().empty());
  // The first add takes id 100 and the second takes 101 and 102, even though nothing reaches the
  // service.
  EXPECT_EQ(sys().notificationId(), 103);
  advance(30000);
  service->clearCalls();
  frame::g::event().runEventBridge("本地推送.关闭推送");  // already off: nothing at all
  EXPECT_TRUE(service->calls().empty());
  frame::g::event().runEventBridge("本地推送.开启推送");
  // After 30 s, 200 becomes 170 and 100 becomes 70.
  EXPECT_EQ(shown(), (std::vector<std::string>{"b:103:170:1", "a:104:70:2"})) << "delays from the moment it came on";
  service->clearCalls();
  frame::g::event().runEventBridge("本地推送.开启推送");
  EXPECT_TRUE(service->calls().empty());
}

TEST_F(ANE_Distriqt_NotificationsTest, AShownNoticeLeavesAndTheOthersGoAgainWithWhatIsLeft) {
  sys().setNotificationId(100);
  start();
  later("soon", 10);
  later("late", 100);
  advanceWithFrames(10500);
  ASSERT_EQ(sys().notification().getAll().size(), 1u);
  EXPECT_EQ(sys().notification().getAll()[0].title(), "late");
  // The second add gave late 101 and soon 102, so the round after soon was shown starts at 103. A
  // little over 10 s had passed, and the 89 and a fraction left is cut to 89.
  EXPECT_EQ(shown(), (std::vector<std::string>{"late:103:89:1"}));
  EXPECT_TRUE(logged("[本地推送]显示推送:102 内容:soon"));
  service->select(999, "gone");  // renumbered or cleared meanwhile: nothing changes
  EXPECT_EQ(sys().notification().getAll().size(), 1u);
  frame::g::event().runEventBridge("本地推送.清空");
  EXPECT_TRUE(service->scheduled().empty());
  EXPECT_TRUE(sys().notification().getAll().empty());
}

TEST_F(ANE_Distriqt_NotificationsTest, TheStartSeedsTheCounterOnceAndCancelsThePreviousRunsNotices) {
  struct Case {
    double random;
    int32_t want;
  };
  // A counter of 0 is seeded with 100 plus the random number times 10000, fraction dropped: 0.25
  // gives 2600 and 0.99999 gives 10099.
  for (const auto& c : {Case{0.0, 100}, Case{0.99999, 10099}, Case{0.25, 2600}}) {
    SCOPED_TRACE(c.random);
    sys().setNotificationId(0);
    start({}, c.random);
    EXPECT_EQ(sys().notificationId(), c.want);
  }
  start({}, 0.7);
  // A new seed from 0.7 would have been 7100.
  EXPECT_EQ(sys().notificationId(), 2600) << "a seeded counter is kept";

  later("x", 100);
  later("y", 200);
  // The ids are copied before the next start, because that start empties the list.
  const auto ids = [&] {
    std::vector<int32_t> out;
    for (const auto& n : sys().notification().getAll()) out.push_back(n.id());
    return out;
  }();
  // The next run: its fresh service knows nothing; the saved ids are scheduled and cancelled at once.
  start();
  const auto& calls = service->calls();
  for (int32_t id : ids) {
    SCOPED_TRACE(id);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "cancel " + std::to_string(id)), calls.end());
  }
  EXPECT_TRUE(service->scheduled().empty());
  EXPECT_TRUE(sys().notification().getAll().empty());
}

TEST_F(ANE_Distriqt_NotificationsTest, ScheduleErrorsAreLoggedAndAFailedStartRegistersNothing) {
  start(Script().setOption("scheduleError", "denied"));
  later("a", 10);
  EXPECT_TRUE(logged("[本地推送]ERROR:denied"));
  // The notice stays in the list although the service refused to schedule it.
  EXPECT_EQ(sys().notification().getAll().size(), 1u);

  expectErrorLine("[本地推送]SDK 错误 name:NoService errorID:1 message:off");
  startOver();
  // Takes away the entry left by the first adapter, so the empty result below shows that the
  // failed start registered none of its own.
  frame::g::event().removeEventBridge(rt::Value(), "本地推送.延迟推送");
  start(Script().setOption("startError", rt::Value(rt::Object::create({{"name", "NoService"}, {"id", 1}, {"message", "off"}}))));
  EXPECT_TRUE(frame::g::event().runEventBridge("本地推送.延迟推送", "b", 5).empty());
}

}  // namespace
}  // namespace ane
