// The development server's quest claims, kept for the run: a finished quest claimed once with its award, the
// quest it opens, and the ids it refuses.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/net/login.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"

namespace devserver {
namespace {

namespace net = game::net;

class QuestTest : public testing::ServerTest {};

TEST_F(QuestTest, AFinishedQuestIsClaimedOnceAndOpensTheNext) {
  const auto before = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1 claim;
  *claim.miCompleteTaskIDList = {2, 1};  // 1 was claimed already
  claim.miCompleteTaskCount = 2;
  auto rs = ask<net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(claim);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(*rs.miCompleteFailTaskIDList, std::vector<uint32_t>{1});
  EXPECT_EQ(*rs.moNextTaskList, std::vector<uint32_t>{3});
  ASSERT_EQ(rs.moAward->moAwardValueList->size(), 1u);
  const auto after = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  EXPECT_EQ(after.miPlayerInfoData->miGold, before.miPlayerInfoData->miGold + 500);
  // Claimed now: a second claim is refused and pays nothing.
  *claim.miCompleteTaskIDList = {2};
  claim.miCompleteTaskCount = 1;
  rs = ask<net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(claim);
  EXPECT_EQ(*rs.miCompleteFailTaskIDList, std::vector<uint32_t>{2});
  EXPECT_TRUE(rs.moAward->moAwardValueList->empty());
}

}  // namespace
}  // namespace devserver
