// The development server's guild, answered from the samples and kept for the run: for the newcomer the
// lobby (the standing with the applications, batches and ranking pages, the search, applying, withdrawing
// and founding); for the sample player his guild (members, applications and decisions, posts and the
// abdication, quitting and expelling, the upgrade, the fund distribution and dismissal).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/guild.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tests/tools/devserver/ServerFixture.h"

namespace devserver {
namespace {

namespace net = game::net;

class GuildTest : public testing::ServerTest {
 protected:
  GuildTest() { server_.setPlayer(newcomer()); }
  static DevServer::Player newcomer() {
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/content/player/newcomer.json");
    std::stringstream s;
    s << in.rdbuf();
    auto player = DevServer::Player::fromJson(s.str());
    EXPECT_TRUE(player.ok());
    return player.ok() ? std::move(player).value() : DevServer::Player{};
  }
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
  // The newcomer's record is made when his role is created: a role's silver, short of a guild's price.
  rt::Object& root = *server_.sample().asObject();
  root.set("player", rt::Value(rt::Object::create()));
  rt::Object* player = root.get("player").asObject();
  player->set("miGold", rt::Value(10000.0));
  EXPECT_NE(ask<net::SC_PACK_PLAYER_CREATE_GUILD_RS>(found).miResult, 0u);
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

// The sample player leads his guild.
class OwnGuildTest : public testing::ServerTest {
 protected:
  OwnGuildTest() {
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
    EXPECT_TRUE(tables.ok());
    if (tables.ok()) server_.setTables(std::move(tables).value());
  }
  std::vector<std::pair<uint32_t, uint32_t>> posts() {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    const auto rs = ask<net::SC_PACK_MEMBER_GUILD_RS>(net::CS_PACK_MEMBER_GUILD_RQ{});
    for (const auto& m : *rs.miMemberList) out.emplace_back(m->miUserID, m->miUserPost);
    return out;
  }
  uint32_t postOf(uint32_t id) {
    for (auto [user, post] : posts())
      if (user == id) return post;
    return 0;
  }
  net::SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS standing() {
    return ask<net::SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS>(net::CS_PACK_PLAYER_GUILD_APPLICATION_LIST_RQ{});
  }
};

// The member list's own row, and the membership the standing tells (the row the member screen puts first),
// carry the player's level and name as they stand, whatever the row was stored with.
TEST_F(OwnGuildTest, ThePlayersOwnRowCarriesHisPresentLevel) {
  rt::Object& player = *server_.sample().asObject()->get("player").asObject();
  player.set("miLv", 35);
  player.set("mstrPlayerName", "新名字");
  const auto rs = ask<net::SC_PACK_MEMBER_GUILD_RS>(net::CS_PACK_MEMBER_GUILD_RQ{});
  ASSERT_GT(rs.miMemberList->size(), 1u);
  EXPECT_EQ(rs.miMemberList->front()->miUserID, 20001u);
  EXPECT_EQ(rs.miMemberList->front()->miUserLV, 35u);
  EXPECT_EQ(rs.miMemberList->front()->miUserName, "新名字");
  EXPECT_NE(rs.miMemberList->back()->miUserLV, 35u);  // the others keep theirs
  const auto own = standing();
  EXPECT_EQ(own.miUserGuildData->miUserLV, 35u);
  EXPECT_EQ(own.miUserGuildData->miUserName, "新名字");
  EXPECT_EQ(own.miUserGuildData->miUserPost, 7u);
}

// The guild war's target list asks for a random page from 0 to 49: every page is a batch of the guilds that
// can be attacked, neither the own guild nor one under attack or being dismissed.
TEST_F(OwnGuildTest, EveryPageOfWarTargetsIsABatchOfGuildsThatCanBeAttacked) {
  rt::Object& guild = *server_.sample().asObject()->get("guild").asObject();
  guild.get("guild").asObject()->set("miGuildid", 103);
  guild.get("guilds").asArray()->get(3).asObject()->set("miHitAttackGuildId", 110);  // 104, under attack
  for (uint16_t page : {0, 1, 7, 49}) {
    SCOPED_TRACE(page);
    net::CS_PACK_PLAYER_GUILD_RANK_RQ rq;
    rq.miType = 2;
    rq.miPag = page;
    const auto rs = ask<net::SC_PACK_PLAYER_GUILD_RANK_RS>(rq);
    EXPECT_EQ(rs.miResult, 0u);
    // Twelve guilds less the own one, the one under attack and 107, whose dismissal runs.
    EXPECT_EQ(rs.miRankCount, 9u);
    ASSERT_EQ(rs.miGuildRankDataList->size(), rs.miRankCount);
    for (const auto& g : *rs.miGuildRankDataList) {
      EXPECT_NE(g->miGuildid, 103u);
      EXPECT_NE(g->miGuildid, 104u);
      EXPECT_NE(g->miGuildid, 107u);
    }
  }
}

TEST_F(OwnGuildTest, TheStandingMembersAndApplicationsOfTheSampleGuild) {
  auto s = standing();
  ASSERT_EQ(s.miIsExistGuild, 1);
  EXPECT_EQ(s.miGuildData->miGuildid, 201u);
  EXPECT_EQ(s.miUserGuildData->miUserPost, 7u);
  auto members = ask<net::SC_PACK_MEMBER_GUILD_RS>(net::CS_PACK_MEMBER_GUILD_RQ{});
  EXPECT_EQ(members.miMemberCount, 7u);
  EXPECT_EQ(members.miMemberList->front()->miUserID, 20001u);
  auto apps = ask<net::SC_PACK_GUILD_APPLICATION_LIST_RS>(net::CS_PACK_GUILD_APPLICATION_LIST_RQ{});
  ASSERT_EQ(apps.miAppCount, 2u);

  net::CS_PACK_PRESIDENT_ADD_GUILD_RQ accept;
  accept.miUserID = 20041;
  auto accepted = ask<net::SC_PACK_PRESIDENT_ADD_GUILD_RS>(accept);
  EXPECT_EQ(accepted.miResult, 0u);
  EXPECT_EQ(accepted.miAppCount, 1u);
  EXPECT_EQ(postOf(20041), 1u);  // a trainee
  EXPECT_EQ(standing().miGuildData->miGuildMemberCount, 8u);
  EXPECT_NE(ask<net::SC_PACK_PRESIDENT_ADD_GUILD_RS>(accept).miResult, 0u);  // decided already
  net::CS_PACK_PRESIDENT_DEL_GUILD_RQ refuse;
  refuse.miUserID = 20042;
  EXPECT_EQ(ask<net::SC_PACK_PRESIDENT_DEL_GUILD_RS>(refuse).miAppCount, 0u);
  EXPECT_EQ(posts().size(), 8u);
}

TEST_F(OwnGuildTest, PostsFollowSeniorityAndThePresidencyIsHandedOver) {
  net::CS_PACK_GUILD_ADJUST_POSITION_RQ change;
  change.miUserId = 20034;
  change.miUserPost = 6;
  auto moved = ask<net::SC_PACK_GUILD_ADJUST_POSITION_RS>(change);
  EXPECT_EQ(moved.miResult, 0u);
  EXPECT_EQ(moved.miTargetPost, 6u);
  EXPECT_EQ(standing().miGuildData->miVicePresidentName, "小石头");
  change.miUserPost = 7;  // the presidency goes by abdication only
  EXPECT_NE(ask<net::SC_PACK_GUILD_ADJUST_POSITION_RS>(change).miResult, 0u);

  net::CS_PACK_GUILD_ABDICATE_RQ abdicate;
  abdicate.miUserId = 20011;
  auto handed = ask<net::SC_PACK_GUILD_ABDICATE_RS>(abdicate);
  EXPECT_EQ(handed.miResult, 0u);
  EXPECT_EQ(handed.miPost, 6u);
  auto s = standing();
  EXPECT_EQ(s.miGuildData->miPresidentID, 20011u);
  EXPECT_EQ(s.miUserGuildData->miUserPost, 6u);
  EXPECT_NE(ask<net::SC_PACK_GUILD_ABDICATE_RS>(abdicate).miResult, 0u);  // no longer the president

  net::CS_PACK_KICKED_OUT_GUILD_RQ expel;  // a vice-president above a controller, not above the president
  expel.miUserId = 20011;
  EXPECT_NE(ask<net::SC_PACK_KICKED_OUT_GUILD_RS>(expel).miResult, 0u);
  expel.miUserId = 20031;
  EXPECT_EQ(ask<net::SC_PACK_KICKED_OUT_GUILD_RS>(expel).miResult, 0u);
  EXPECT_EQ(postOf(20031), 0u);
  EXPECT_EQ(standing().miGuildData->miGuildMemberCount, 6u);
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_QUIT_GUILD_RS>(net::CS_PACK_PLAYER_QUIT_GUILD_RQ{}).miResult, 0u);
  EXPECT_EQ(standing().miIsExistGuild, 0);
}

TEST_F(OwnGuildTest, FundsPayForTheUpgradeAndTheDistribution) {
  EXPECT_NE(ask<net::SC_PACK_PLAYER_QUIT_GUILD_RS>(net::CS_PACK_PLAYER_QUIT_GUILD_RQ{}).miResult, 0u);  // the president stays
  EXPECT_NE(ask<net::SC_PACK_GUILD_DISMISS_RS>(net::CS_PACK_GUILD_DISMISS_RQ{}).miResult, 0u);  // others are members
  EXPECT_EQ(ask<net::SC_PACK_GUILD_UPGRADE_RS>(net::CS_PACK_GUILD_UPGRADE_RQ{}).miResult, 0u);
  auto s = standing();
  EXPECT_EQ(s.miGuildData->miGuildLv, 3u);
  EXPECT_EQ(s.miGuildData->miGuildMoney, 15000u);  // the cost of level 2

  net::CS_PACK_GUILD_MONEY_DISTRIBUTION_RQ share;
  *share.miDistribution = {0, 1000, 0, 0, 0, 0, 0, 20000};
  share.miCount = 8;
  auto refused = ask<net::SC_PACK_GUILD_MONEY_DISTRIBUTION_RS>(share);
  EXPECT_NE(refused.miResult, 0u);
  EXPECT_EQ(refused.miGuildMoney, 15000u);
  *share.miDistribution = {0, 1000, 0, 0, 0, 0, 0, 14000};
  auto paid = ask<net::SC_PACK_GUILD_MONEY_DISTRIBUTION_RS>(share);
  EXPECT_EQ(paid.miResult, 0u);
  EXPECT_EQ(paid.miGuildMoney, 0u);
  s = standing();
  EXPECT_EQ(s.miUserGuildData->miGuildGold, 37000u);
  EXPECT_EQ(s.miGuildData->miGuildMoneyDistributionTime, 0u);
}

}  // namespace
}  // namespace devserver
