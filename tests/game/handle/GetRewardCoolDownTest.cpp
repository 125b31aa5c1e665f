// The guild-lottery cool-downs through a fake connection controller: absolute times per kind, the pick of
// the next fetch as a table, the wheel's turns and the failure paths.

#include "game/handle/GetRewardCoolDown.h"

#include <algorithm>

#include "frame/time/TimeObj.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

using namespace game::net;

// Numbers the kinds from 1 in the order given: {0, 300, -5} becomes kind 1 ready, kind 2 with 300
// seconds left and kind 3 five seconds overdue.
SC_PACK_PLAYER_LOTTERY_DATA_RS reply(std::vector<int32_t> remaining, int32_t turns = 0) {
  SC_PACK_PLAYER_LOTTERY_DATA_RS rs;
  uint32_t kind = 1;
  for (int32_t r : remaining) {
    auto d = std::make_shared<Stru_LOTTERY_DATA>();
    d->miLotteryType = kind++;
    d->miRemainTime = r;
    rs.moLotteryData->push_back(d);
  }
  rs.miTurnTableRemainCnt = turns;
  return rs;
}

class GetRewardCoolDownTest : public testing::HandleTest {
 protected:
  // Milliseconds, while the replies count in seconds. The exact comparisons below rely on the
  // clock standing still between the answer and the check.
  double now() { return frame::g::time().getTime(); }
};

TEST_F(GetRewardCoolDownTest, EachKindGetsItsPointOfTheClock) {
  int calls = 0;
  GetRewardCoolDown::getBangpaiRewardCdTime([&] { ++calls; });
  const auto& sent = socket->sent.front();
  EXPECT_EQ(sent.flags.repeat, 2u);
  EXPECT_FALSE(sent.flags.closeWhenDone);
  EXPECT_FALSE(sent.flags.alertOnFailure) << "no retry alert: a fetch that fails for good reopens the login window";
  EXPECT_TRUE(socket->frontBytes().empty());
  socket->answer(reply({0, 300, -5}, 3));
  const auto& cd = GetRewardCoolDown::bangpaiRewardCD();
  ASSERT_EQ(cd.size(), 3u);
  EXPECT_EQ(cd[1].type, 2u);
  EXPECT_EQ(cd[0].time, now());
  // Seconds are scaled by 1000 and added to the clock. An overdue kind is not raised to the
  // present: -5 ends up 5000 ms in the past.
  EXPECT_EQ(cd[1].time, now() + 300000);
  EXPECT_EQ(cd[2].time, now() - 5000);
  EXPECT_EQ(GetRewardCoolDown::turnTableRemain(), 3);
  EXPECT_EQ(calls, 1);

  // A new fetch replaces them all, with or without a callback.
  GetRewardCoolDown::getBangpaiRewardCdTime();
  // An empty list must clear the three entries held from before, and a turn count of -1 is stored
  // as it came.
  socket->answer(reply({}, -1));
  EXPECT_TRUE(GetRewardCoolDown::bangpaiRewardCD().empty());
  EXPECT_EQ(GetRewardCoolDown::turnTableRemain(), -1);
}

TEST_F(GetRewardCoolDownTest, NextFetchIsWhenTheFirstKindStillCoolingDownIsReady) {
  struct Case {
    const char* name;
    std::vector<int32_t> remaining;
    double wantFromNow;  // -1: left as it was
  } cases[] = {
      {"ready first kind does not hide the others", {0, 300, 100}, 100000},
      {"ready kind between", {300, 0, 100}, 100000},
      {"all ready", {0, 0}, -1},
      {"negative is ready", {-10, 50}, 50000},
      {"none", {}, -1},
      {"one", {7}, 7000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A marker no case would compute, set again for each case, so finding 123 afterwards proves
    // that the reply left the value alone.
    GetRewardCoolDown::nextGetCDTime() = 123;
    GetRewardCoolDown::getBangpaiRewardCdTime();
    socket->answer(reply(c.remaining));
    // The smallest remaining time above 0 decides, whatever its place in the list: {0, 300, 100}
    // skips the 0 and gives now + 100000. With nothing above 0 there is no next fetch to set.
    EXPECT_EQ(GetRewardCoolDown::nextGetCDTime(), c.wantFromNow < 0 ? 123 : now() + c.wantFromNow);
  }
}

TEST_F(GetRewardCoolDownTest, FailuresCallNothingAndChangeNothing) {
  // Has to be announced before the cut-off reply further down makes the decoder log it.
  expectErrorLine("解二进制包readByte出错");
  int calls = 0;
  GetRewardCoolDown::getBangpaiRewardCdTime([&] { ++calls; });
  // This one good reply sets the state to keep: one kind and 2 turns. The refused and misnumbered
  // replies carry 99 and 9 instead, so a value taken from either would show at the end.
  socket->answer(reply({10}, 2));
  auto refused = reply({99}, 9);
  refused.miResult = 0x80000001u;
  GetRewardCoolDown::getBangpaiRewardCdTime([&] { ++calls; });
  socket->answer(refused);
  EXPECT_EQ(socket->windows.back(), "view_gameAlert");
  GetRewardCoolDown::getBangpaiRewardCdTime([&] { ++calls; });
  socket->answer(reply({99}, 9), 186);
  EXPECT_EQ(std::count(socket->windows.begin(), socket->windows.end(), "view_loginview"), 1);
  // A reply cut off and a fetch that fails for good reopen it too, without the connection's alert.
  GetRewardCoolDown::getBangpaiRewardCdTime([&] { ++calls; });
  // The first four bytes read as a result of 0, so the reply looks accepted until the data runs
  // out after one more byte.
  socket->answerBytes(SC_PACK_PLAYER_LOTTERY_DATA_RS::ID, {0, 0, 0, 0, 1});
  EXPECT_EQ(std::count(socket->windows.begin(), socket->windows.end(), "view_loginview"), 2);
  GetRewardCoolDown::getBangpaiRewardCdTime([&] { ++calls; });
  EXPECT_FALSE(socket->sent.back().flags.alertOnFailure);
  socket->fail();
  EXPECT_EQ(std::count(socket->windows.begin(), socket->windows.end(), "view_loginview"), 3);
  // Five fetches were started and only the first succeeded, so one callback is right.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(GetRewardCoolDown::turnTableRemain(), 2);
  EXPECT_EQ(GetRewardCoolDown::bangpaiRewardCD().size(), 1u);
}

}  // namespace
}  // namespace handle
