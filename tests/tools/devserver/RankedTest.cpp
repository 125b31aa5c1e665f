// The development server's arena, answered from the sample player and kept for the run: the ladder, the rank
// reward taken once, and a won duel that moves the player up.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/net/arena.h"
#include "game/net/login.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"

namespace devserver {
namespace {

namespace net = game::net;

class RankedTest : public testing::ServerTest {
 protected:
  net::SC_PACK_PLAYER_PVP_LIST_RS ladder() { return ask<net::SC_PACK_PLAYER_PVP_LIST_RS>(net::CS_PACK_PLAYER_PVP_LIST_RQ{}); }
};

TEST_F(RankedTest, TheLadderCarriesTheOwnRecordTopPlayersAndChallengersWithThePlayer) {
  auto rs = ladder();
  EXPECT_EQ(rs.miResult, 0u);
  ASSERT_NE(rs.moSelfPvpInfo, nullptr);
  EXPECT_EQ(rs.moSelfPvpInfo->miUserID, server_.user());
  EXPECT_GE(rs.moSelfPvpInfo->miCD, 600u);  // never lost: no cool-down
  EXPECT_EQ(rs.moTopShowList->size(), 3u);
  ASSERT_FALSE(rs.moDueledList->empty());
  EXPECT_EQ(rs.moDueledList->back()->miUserID, server_.user());
}

TEST_F(RankedTest, TheRankRewardIsPaidOnce) {
  net::CS_PACK_PVP_RANK_AWARD_RQ rq;
  rq.miRank = ladder().moSelfPvpInfo->miRank + 1;
  auto first = ask<net::SC_PACK_PVP_RANK_AWARD_RS>(rq);
  EXPECT_EQ(first.miResult, 0u);
  ASSERT_NE(first.moAward, nullptr);
  EXPECT_FALSE(first.moAward->moAwardValueList->empty());
  EXPECT_NE(ask<net::SC_PACK_PVP_RANK_AWARD_RS>(rq).miResult, 0u);
  EXPECT_EQ(ladder().moSelfPvpInfo->mbAwarded, 1u);
}

TEST_F(RankedTest, AWonDuelTakesTheBetterRankAndAnUnknownOpponentIsRefused) {
  const auto before = ladder();
  const auto& above = (*before.moDueledList)[0];
  ASSERT_LT(above->miRank, before.moSelfPvpInfo->miRank);
  net::CS_PACK_PLAYER_PVP_DUEL_RQ rq;
  rq.miDueledUserID = above->miUserID;
  auto duel = ask<net::SC_PACK_PLAYER_PVP_DUEL_RS>(rq);
  EXPECT_EQ(duel.miResult, 0u);
  EXPECT_FALSE(duel.moRound->empty());
  EXPECT_FALSE(duel.moDetailArmy->moOpposites->empty());
  const auto after = ladder();
  EXPECT_EQ(after.moSelfPvpInfo->miRank, above->miRank);
  EXPECT_EQ(after.moSelfPvpInfo->miWinningStreak, before.moSelfPvpInfo->miWinningStreak + 1);
  rq.miDueledUserID = 1;
  EXPECT_NE(ask<net::SC_PACK_PLAYER_PVP_DUEL_RS>(rq).miResult, 0u);
}

}  // namespace
}  // namespace devserver
