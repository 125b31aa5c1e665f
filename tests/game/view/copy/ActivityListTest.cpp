// The activity tab's road: one request while nothing fresh is held, the held list until the server's
// refresh time, ten minutes after a refusal or a failure, and nothing at all for a reply of another id.

#include "game/view/copy/ActivityList.h"

#include <gtest/gtest.h>

#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/task.h"
#include "tests/game/handle/HandleFixture.h"

namespace view::copy {
namespace {

using game::net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ;
using game::net::SC_PACK_PLAYER_ACTIVITY_LIST_RS;
using game::net::Stru_ACTIVITY_DATA;

// Each open passes a callback that counts in shows, so a test can tell a list shown from a request
// still waiting for its answer.
class ActivityListTest : public handle::testing::HandleTest {
 protected:
  void open() {
    ActivityList::open(nullptr, [this] { ++shows; });
  }
  // One activity, already running and ending in 3600 seconds. A result of 0 means accepted, and
  // refresh is in seconds.
  static SC_PACK_PLAYER_ACTIVITY_LIST_RS reply(uint32_t result, uint32_t refresh) {
    SC_PACK_PLAYER_ACTIVITY_LIST_RS rs;
    rs.miResult = result;
    auto a = std::make_shared<Stru_ACTIVITY_DATA>();
    a->miActivityID = 30000;
    a->miRemainStartTime = 0;
    a->miRemainEndTime = 3600;
    rs.moActivityList->push_back(a);
    rs.miActivityCount = 1;
    rs.miNextRefreshTime = refresh;
    return rs;
  }
  // In milliseconds on the same clock as now(), and 0 until an answer has set it.
  double next() { return all().sys().asTemp().getActiveInfoNextTime(); }
  double now() { return frame::g::wallClockMs(); }
  int shows = 0;
};

TEST_F(ActivityListTest, AcceptedListIsHeldUntilTheServersRefreshTime) {
  open();
  ASSERT_EQ(socket->sent.size(), 1u);
  socket->front<CS_PACK_PLAYER_ACTIVITY_LIST_RQ>();
  EXPECT_EQ(socket->sent.front().flags.repeat, 1u);
  EXPECT_FALSE(socket->sent.front().flags.closeWhenDone);
  EXPECT_TRUE(socket->sent.front().flags.alertOnFailure);
  EXPECT_TRUE(socket->frontBytes().empty());
  EXPECT_EQ(shows, 0);
  // Taken before the answer, since the refresh time and the activity's end are both reckoned from
  // the moment it arrives.
  const double at = now();
  socket->answer(reply(0, 120));
  EXPECT_EQ(shows, 1);
  // 120 seconds from the reply become 120000 ms.
  EXPECT_EQ(next(), at + 120000);
  auto held = all().info().copy().activityServerInfo().getAll();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].activityID(), 30000u);
  // The end is kept in whole seconds: at 5900 ms it would be 5 + 3600 = 3605.
  EXPECT_EQ(held[0].activityEndTime(), std::trunc(at / 1000) + 3600);
  // Again before the refresh time: the held list, no request.
  advance(119000);
  open();
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(shows, 2);
  // 119000 + 1000 reaches the refresh time exactly, and that moment already counts as due.
  advance(1000);
  open();
  EXPECT_EQ(socket->sent.size(), 1u);
}

TEST_F(ActivityListTest, RefusalAndFailureShowTheHeldListAndWaitTenMinutes) {
  open();
  const double at = now();
  // A refusal sets aside the reply's own 120 seconds and its activity: the wait is 600000 ms and
  // nothing is held.
  socket->answer(reply(7, 120));
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(next(), at + 600000);
  EXPECT_TRUE(logged("获取活动信息错误"));
  EXPECT_TRUE(all().info().copy().activityServerInfo().getAll().empty());
  // One millisecond short of the wait: the callback runs a second time without a request. The next
  // millisecond lets one out, and its failure brings the third call and a new wait.
  advance(599999);
  open();
  EXPECT_TRUE(socket->sent.empty());
  advance(1);
  open();
  socket->fail();
  EXPECT_EQ(shows, 3);
  EXPECT_EQ(next(), now() + 600000);
}

TEST_F(ActivityListTest, AReplyOfAnotherIdIsOnlyLogged) {
  open();
  // Answers under id 99 instead of the request's 167: no callback, and the next time stays unset.
  socket->answer(reply(0, 120), 99);
  EXPECT_EQ(shows, 0);
  EXPECT_TRUE(logged("获取活动信息错误99!=167"));
  EXPECT_EQ(next(), 0);
}

}  // namespace
}  // namespace view::copy
