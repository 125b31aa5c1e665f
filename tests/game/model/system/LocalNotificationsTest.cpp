// Scheduled local notifications: the id counter's seed, the rescheduling pass, delays and firing.

#include <gtest/gtest.h>

#include "game/model/system/LocalNotifications.h"
#include "tests/game/model/system/SystemFixture.h"

namespace model {
namespace {

class LocalNotificationsTest : public testing::SystemFixture {};

TEST_F(LocalNotificationsTest, SeedTakesTheRangeFrom100To10099Once) {
  struct Case {
    double fraction;
    int32_t want;
  };
  // The seed is 100 plus the whole part of fraction * 10000, held at 10099. So 0.5 gives 100 +
  // 5000 = 5100, 0.99999999 gives 100 + 9999, and 1.0 would reach 10100 without the cap.
  const Case cases[] = {{0.0, 100}, {0.5, 5100}, {0.99999999, 10099}, {1.0, 10099}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    // Zero marks the counter as unseeded. Without this reset the second case would still see the
    // id seeded by the first.
    sys.setNotificationId(0);
    seedNotificationId(sys, c.fraction);
    EXPECT_EQ(sys.notificationId(), c.want);
  }
  seedNotificationId(sys, 0.0);
  EXPECT_EQ(sys.notificationId(), 10099);  // a seeded counter runs on
}

TEST_F(LocalNotificationsTest, PassesGiveIdsLatestFirstAndNeverReuseThem) {
  const double ten = 36000000, eleven = 39600000, twelve = 43200000;  // ms of one day
  auto at10 = addNotification(sys, "ten", 0, ten);
  auto at12 = addNotification(sys, "twelve", 0, twelve);
  auto at11 = addNotification(sys, "eleven", 0, eleven);
  EXPECT_TRUE(at10.killInRun());
  sys.setNotificationId(500);

  // Ids go out in descending order of firing time, starting at the counter, which ends one past
  // the last id: 500, 501, 502, then 503. The handles returned by addNotification see the new ids,
  // so they refer to the stored records.
  auto order = assignNotificationIds(sys);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].title(), "twelve");
  EXPECT_EQ(at12.id(), 500);
  EXPECT_EQ(at11.id(), 501);
  EXPECT_EQ(at10.id(), 502);
  EXPECT_EQ(sys.notificationId(), 503);
  EXPECT_EQ(sys.notification().getAll()[0].title(), "ten");  // stored order unchanged

  // A second pass renumbers all three records from 503 on, so ids of an earlier pass are not
  // handed out again.
  assignNotificationIds(sys);
  EXPECT_EQ(at12.id(), 503);
  EXPECT_EQ(at10.id(), 505);
  EXPECT_EQ(sys.notificationId(), 506);
}

TEST_F(LocalNotificationsTest, DelaysAreWholeSecondsAndAtLeastOne) {
  EXPECT_EQ(secondsUntil(1000, 1000), 1);
  EXPECT_EQ(secondsUntil(500, 1000), 1);
  // 2999 ms are cut down to 2 seconds, not rounded to 3.
  EXPECT_EQ(secondsUntil(3999, 1000), 2);
  EXPECT_EQ(secondsUntil(61000, 1000), 60);
  auto n = addNotification(sys, "power", 30, 5000);
  // The delay is in seconds and the base in milliseconds: 5000 + 30 * 1000 = 35000.
  EXPECT_EQ(n.time(), 35000);
}

TEST_F(LocalNotificationsTest, FiringDeletesOnlyKillInRunRecords) {
  auto kill = addNotification(sys, "a", 1, 0);
  auto keep = addNotification(sys, "b", 1, 0);
  keep.setKillInRun(false);
  sys.setNotificationId(700);
  assignNotificationIds(sys);
  EXPECT_FALSE(notificationFired(sys, 9999));
  // False covers both an unknown id and a record that was found but kept, so it does not tell a
  // caller that the id is missing.
  EXPECT_FALSE(notificationFired(sys, keep.id()));
  EXPECT_TRUE(notificationFired(sys, kill.id()));
  auto left = sys.notification().getAll();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].title(), "b");
}

}  // namespace
}  // namespace model
