// The development server's guild lobby, answered from the sample player and kept for the run: the standing
// with the applications, batches and ranking pages, the search, applying, withdrawing and founding.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/value/Object.h"
#include "game/net/guild.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"

namespace devserver {
namespace {

namespace net = game::net;

class GuildTest : public testing::ServerTest {
 protected:
  net::SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS standing() {
    return ask<net::SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS>(net::CS_PACK_PLAYER_GUILD_APPLICATION_LIST_RQ{});
  }
};

TEST_F(GuildTest, ThePlayerHasNoGuildAndTheLobbyListsTheSampleGuilds) {
  auto s = standing();
  EXPECT_EQ(s.miIsExistGuild, 0);
  EXPECT_EQ(s.miQuitGuildCD, 28800u);
  net::CS_PACK_PLAYER_GUILD_RANK_RQ batch;
  batch.miType = 1;
  batch.miPag = 4999;
  auto b = ask<net::SC_PACK_PLAYER_GUILD_RANK_RS>(batch);
  EXPECT_EQ(b.miResult, 0u);
  EXPECT_EQ(b.miRankCount, 10u);
  net::CS_PACK_PLAYER_GUILD_RANK_RQ ranking;
  ranking.miType = 0;
  auto first = ask<net::SC_PACK_PLAYER_GUILD_RANK_RS>(ranking);
  ASSERT_EQ(first.miRankCount, 10u);
  EXPECT_EQ(first.miGuildRankDataList->front()->miGuildRank, 1u);
  ranking.miPag = 1;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_GUILD_RANK_RS>(ranking).miRankCount, 2u);
  ranking.miPag = 2;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_GUILD_RANK_RS>(ranking).miRankCount, 0u);
  net::CS_PACK_FIND_GUILD_RQ find;
  find.miGuildId = 101;
  EXPECT_EQ(ask<net::SC_PACK_FIND_GUILD_RS>(find).miGuildData->miGuildid, 101u);
  find.miGuildId = 4294967295u;
  EXPECT_NE(ask<net::SC_PACK_FIND_GUILD_RS>(find).miResult, 0u);
}

TEST_F(GuildTest, AnApplicationIsKeptUntilWithdrawn) {
  net::CS_PACK_PLAYER_ADD_GUILD_RQ apply;
  apply.miGuildId = 102;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_ADD_GUILD_RS>(apply).miResult, 0u);
  auto s = standing();
  ASSERT_EQ(s.miApplicationCount, 1u);
  EXPECT_EQ(s.miApplicationGuildList->front()->miGuildid, 102u);
  net::CS_PACK_PLAYER_DEL_GUILD_RQ withdraw;
  withdraw.miGuildId = 102;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_DEL_GUILD_RS>(withdraw).miResult, 0u);
  EXPECT_EQ(standing().miApplicationCount, 0u);
  EXPECT_NE(ask<net::SC_PACK_PLAYER_DEL_GUILD_RS>(withdraw).miResult, 0u);
}

TEST_F(GuildTest, FoundingChargesThePlayerAndMakesHimTheLeader) {
  net::CS_PACK_PLAYER_CREATE_GUILD_RQ found;
  found.miType = 0;
  found.miGuildName = "新帮";
  EXPECT_NE(ask<net::SC_PACK_PLAYER_CREATE_GUILD_RS>(found).miResult, 0u);  // the sample's silver is short
  rt::Object* player = server_.sample().asObject()->get("player").asObject();
  player->set("miGold", rt::Value(6000000.0));
  auto rs = ask<net::SC_PACK_PLAYER_CREATE_GUILD_RS>(found);
  ASSERT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miGuildData->miGuildName, "新帮");
  EXPECT_EQ(player->get("miGold").toNumber(), 1000000.0);
  auto s = standing();
  EXPECT_EQ(s.miIsExistGuild, 1);
  EXPECT_EQ(s.miGuildData->miGuildid, rs.miGuildData->miGuildid);
  EXPECT_NE(ask<net::SC_PACK_PLAYER_CREATE_GUILD_RS>(found).miResult, 0u);  // already in a guild
}

}  // namespace
}  // namespace devserver
