// The world-boss handler through a fake connection controller: the held boss state and its inspire count,
// the activity list in absolute seconds, when the list is due again, and the failure paths.

#include "game/handle/WorldBossManager.h"

#include <algorithm>

#include "frame/time/TimeObj.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/combat.h"
#include "game/net/player.h"
#include "game/net/task.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

using namespace game::net;

// A test sends a request through the manager's static calls, then plays the server's part on the
// fixture's socket: answer, answerCut or fail ends the pending request. The outcome is read from
// the held boss state, the activity list in the model, the windows that were opened and the two
// callback counters.
class WorldBossManagerTest : public testing::HandleTest {
 protected:
  using Callback = WorldBossManager::Callback;

  double now() { return frame::g::time().getTime(); }
  // Milliseconds, on the same clock as now(), while the activity times are in seconds. A refresh
  // time of 90 is therefore expected as now() + 90000.
  double nextActivityFetch() { return all().sys().asTemp().getActiveInfoNextTime(); }
  // Flattens the list into id, start, end per activity, so one vector comparison covers content,
  // order and count. Three numbers stand for one activity, which is why the size checks further
  // down expect 3.
  std::vector<double> activityTimes() {
    std::vector<double> out;
    for (const auto& a : all().info().copy().activityServerInfo().getAll()) {
      out.push_back(a.activityID());
      out.push_back(a.activityStartTime());
      out.push_back(a.activityEndTime());
    }
    return out;
  }
  // Start and end are offsets in seconds from the game clock when the reply arrives, negative for
  // an activity that has already begun. nextRefresh is in seconds too.
  static SC_PACK_PLAYER_ACTIVITY_LIST_RS activities(uint32_t nextRefresh,
                                                    std::vector<std::tuple<uint32_t, int32_t, int32_t>> list) {
    SC_PACK_PLAYER_ACTIVITY_LIST_RS rs;
    rs.miNextRefreshTime = nextRefresh;
    for (auto [id, start, end] : list) {
      auto a = std::make_shared<Stru_ACTIVITY_DATA>();
      a->miActivityID = id;
      a->miRemainStartTime = start;
      a->miRemainEndTime = end;
      rs.moActivityList->push_back(a);
    }
    return rs;
  }

  // The callbacks capture the fixture and only count. The counters add up over a whole test, so a
  // loop over cases has to set them back to 0 for each case.
  int ok = 0, fail = 0;
  Callback okCall() { return [this] { ++ok; }; }
  Callback failCall() { return [this] { ++fail; }; }
};

TEST_F(WorldBossManagerTest, InspiresCountIntoTheHeldBossState) {
  WorldBossManager::getWorldBossInfo(3, okCall(), failCall());
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{3, 0}));
  EXPECT_EQ(socket->sent.front().flags.repeat, 1u);
  EXPECT_TRUE(socket->sent.front().flags.closeWhenDone);
  SC_PACK_PLAYER_BOSS_INST_INFO_RS rs;
  // The inspire replies below are default-built and set no count, so the 4 expected later is the 2
  // held from here plus one for each of the two accepted inspirations.
  rs.miBufferTimes = 2;
  rs.miBossTotalHP = 1000;
  socket->answer(rs);
  // ASSERT, not EXPECT, because the next line dereferences the state, which is empty as long as no
  // reply has been stored.
  ASSERT_TRUE(WorldBossManager::bossInfo());
  EXPECT_EQ(WorldBossManager::bossInfo()->miBossTotalHP, 1000);

  for (int i = 0; i < 2; ++i) {
    WorldBossManager::sendGuWu(3, okCall(), failCall());
    socket->answer(SC_PACK_PLAYER_BOSS_INST_BUFFER_RS());
  }
  EXPECT_EQ(WorldBossManager::bossInfo()->miBufferTimes, 4u);
  SC_PACK_PLAYER_BOSS_INST_BUFFER_RS refused;
  refused.miResult = 0x80000011u;
  WorldBossManager::sendGuWu(3, okCall(), failCall());
  socket->answer(refused);
  EXPECT_EQ(WorldBossManager::bossInfo()->miBufferTimes, 4u);
  EXPECT_EQ(socket->windows.back(), "view_gameAlert");  // the server's text
  EXPECT_TRUE(logged("世界BOSS鼓舞数据返回错误"));
  // One from the boss state and two from the accepted inspirations.
  EXPECT_EQ(ok, 3);
  EXPECT_EQ(fail, 0);  // a refusal runs no callback
}

// The cases end the same request in three ways. Only a reply with another id opens the login
// window; a refusal and a cut reply lead to the alert window, and of the three only the cut reply
// runs the failure callback.
TEST_F(WorldBossManagerTest, BossRequestsThatGetNoUsableReplyReopenTheLoginWindow) {
  struct Case {
    const char* name;
    std::function<void()> send;
    std::function<void()> end;
    const char* window;
    // How often the failure callback must have run when the case ends. The success callback must
    // not run in any case.
    int fails;
  } cases[] = {
      {"boss state, another reply id", [&] { WorldBossManager::getWorldBossInfo(3, okCall(), failCall()); },
       [&] { socket->answer(SC_PACK_PLAYER_BOSS_INST_BUFFER_RS()); }, "view_loginview", 0},
      {"boss state refused", [&] { WorldBossManager::getWorldBossInfo(3, okCall(), failCall()); },
       [&] {
         SC_PACK_PLAYER_BOSS_INST_INFO_RS rs;
         rs.miResult = 0x80000011u;
         socket->answer(rs);
       },
       "view_gameAlert", 0},
      {"boss state cut short: the failure alert", [&] { WorldBossManager::getWorldBossInfo(3, okCall(), failCall()); },
       [&] { socket->answerCut(SC_PACK_PLAYER_BOSS_INST_INFO_RS(), 6); }, "view_gameAlert", 1},
  };
  // The first case logs the two ids that differ, 213 and 215; the cut reply logs the read error.
  expectErrorLine("SC_PACK_PLAYER_BOSS_INST_INFO_RS 213!=215");
  expectErrorLine("解二进制包readByte出错");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Socket and counters are shared by the cases, so whatever an earlier case left would be
    // counted in this one.
    socket->windows.clear();
    ok = fail = 0;
    c.send();
    c.end();
    // front() on an empty vector is undefined, so the test has to stop here when no window was
    // opened.
    ASSERT_FALSE(socket->windows.empty());
    EXPECT_EQ(socket->windows.front(), c.window);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(fail, c.fails);
    // Neither a refused nor a partly read reply may be kept as boss state.
    EXPECT_FALSE(WorldBossManager::bossInfo());
  }
  EXPECT_TRUE(logged("世界BOSS信息数据返回错误"));
  // An inspiration that got no answer may have been bought: no login window, the screen stands again, and
  // the player hears that its outcome is unknown.
  socket->windows.clear();
  ok = fail = 0;
  WorldBossManager::sendGuWu(3, okCall(), failCall());
  socket->fail();
  EXPECT_TRUE(socket->windows.empty());
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(ok, 0);
  const auto& entries = frame::g::log().entries();
  // No window opens for this notice, so it is looked for in the log by the prefix of its entry.
  // The text after the prefix is not checked.
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e->info.starts_with("提示框 : "); }));
}

TEST_F(WorldBossManagerTest, ActivitiesBecomeAbsoluteSecondsOfTheGameClock) {
  // Half a second past a full second, to show that the fraction is dropped from activity times:
  // the base is 1000000000 s, so -120 becomes 999999880 and 3480 becomes 1000003480.
  loop().setWallClockMs(1000000000500.0);
  WorldBossManager::getActivityInfo(okCall(), failCall());
  // The boss request sets this flag; the activity request leaves it off.
  EXPECT_FALSE(socket->sent.front().flags.closeWhenDone);
  socket->answer(activities(90, {{4, -120, 3480}, {5, 60, 120}}));
  EXPECT_EQ(activityTimes(), (std::vector<double>{4, 999999880, 1000003480, 5, 1000000060, 1000000120}));
  EXPECT_EQ(nextActivityFetch(), now() + 90000);
  EXPECT_EQ(ok, 1);

  // Replaced, and due at once with a refresh time of 0.
  WorldBossManager::getActivityInfo(okCall(), failCall());
  socket->answer(activities(0, {{6, 0, 10}}));
  EXPECT_EQ(activityTimes(), (std::vector<double>{6, 1000000000, 1000000010}));
  EXPECT_EQ(nextActivityFetch(), now());
}

TEST_F(WorldBossManagerTest, ActivityFetchThatDoesNotSucceedIsDueAgainInTenMinutes) {
  WorldBossManager::getActivityInfo(okCall(), failCall());
  // A first fetch that succeeds and is due again at once. It leaves one activity in the list, so
  // the cases can show that a fetch without success keeps the list and still moves the due time.
  socket->answer(activities(0, {{6, 0, 10}}));
  struct Case {
    const char* name;
    std::function<void()> end;
    int fails;
    // Null means that the case must open neither a window nor an alert.
    const char* window;
  } cases[] = {
      {"refused: quietly",
       [&] {
         auto rs = activities(0, {});
         rs.miResult = 0x80000001u;
         socket->answer(rs);
       },
       0, nullptr},
      {"final failure", [&] { socket->fail(); }, 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    socket->windows.clear();
    socket->alerts.clear();
    ok = fail = 0;
    // Moves the clock on, so that a due time left by the setup or by the case before cannot equal
    // the expected one by chance.
    advance(1000);
    WorldBossManager::getActivityInfo(okCall(), failCall());
    c.end();
    EXPECT_EQ(nextActivityFetch(), now() + 600000);
    EXPECT_EQ(activityTimes().size(), 3u);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(fail, c.fails);
    EXPECT_EQ(socket->windows.empty(), c.window == nullptr);
    EXPECT_EQ(socket->alerts.empty(), c.window == nullptr);
  }
}

// A reply with another id leaves everything as it was, the due time included. That differs from a
// refused or failed fetch, which sets the due time to ten minutes from now.
TEST_F(WorldBossManagerTest, ActivityReplyOfAnotherIdIsIgnored) {
  WorldBossManager::getActivityInfo(okCall(), failCall());
  socket->answer(activities(90, {{6, 0, 10}}));
  const double due = nextActivityFetch();
  advance(1000);
  WorldBossManager::getActivityInfo(okCall(), failCall());
  socket->answer(activities(0, {}), 215);
  EXPECT_EQ(nextActivityFetch(), due);
  EXPECT_EQ(activityTimes().size(), 3u);
  // Counted by the first fetch; the second one runs neither callback.
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(fail, 0);
  EXPECT_TRUE(socket->windows.empty());
}

}  // namespace
}  // namespace handle
