// The development server's guild activities and war, from the sample player and kept for the run: the chat
// delivering each line once with the player's own line, the event log, a declared war with its strongholds,
// an attack that captures one, the defenders' change, the end of the war with its result event, and prayer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "game/model/rules/progression/GuildWarRules.h"
#include "game/net/friend.h"
#include "game/net/guild.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

class GuildWarAnswersTest : public testing::ServerTest {
 protected:
  net::SC_PACK_GUILD_FIGHTING_INFO_RS state() {
    return ask<net::SC_PACK_GUILD_FIGHTING_INFO_RS>(net::CS_PACK_GUILD_FIGHTING_INFO_RQ{});
  }
  net::SC_PACK_GUILD_CHAT_MESSAGE_RS chat(const std::string& text) {
    net::CS_PACK_GUILD_CHAT_MESSAGE_RQ rq;
    rq.miStr = text;
    return ask<net::SC_PACK_GUILD_CHAT_MESSAGE_RS>(rq);
  }
};

// The home's news check tells of the chat lines that have not gone out yet.
TEST_F(GuildWarAnswersTest, ChatLinesGoOutOnceNewestFirstAndTheOwnLineComesBack) {
  auto news = [this] { return ask<net::SC_PACK_NEW_MESSAGE_RS>(net::CS_PACK_NEW_MESSAGE_RQ{}).miMessage; };
  EXPECT_EQ(news(), 3u);
  auto first = chat("");
  EXPECT_EQ(news(), 0u);
  ASSERT_EQ(first.miChatList->size(), 3u);
  EXPECT_LT((*first.miChatList)[0]->miTime, (*first.miChatList)[2]->miTime);
  EXPECT_TRUE(chat("").miChatList->empty());
  auto own = chat("hello");
  ASSERT_EQ(own.miChatList->size(), 1u);
  EXPECT_EQ((*own.miChatList)[0]->miType, 0);
  EXPECT_EQ((*own.miChatList)[0]->miContentList->front(), std::to_string(server_.user()));
  EXPECT_EQ((*own.miChatList)[0]->miContentList->back(), "hello");
}

TEST_F(GuildWarAnswersTest, AWarIsDeclaredAttackedAndEndedWithItsResult) {
  auto before = state();
  EXPECT_EQ(before.miAttackGuildId, 0u);
  EXPECT_EQ(before.miOneselfDefensiveList->size(), 3u);
  const uint8_t tickets = before.miFightingCount;
  net::CS_PACK_START_GUILD_COMBAT_RQ declare;
  declare.miDuelGuildID = 102;
  EXPECT_EQ(ask<net::SC_PACK_START_GUILD_COMBAT_RS>(declare).miResult, 0u);
  EXPECT_NE(ask<net::SC_PACK_START_GUILD_COMBAT_RS>(declare).miResult, 0u);  // one war at a time
  auto war = state();
  EXPECT_EQ(war.miAttackGuildId, 102u);
  EXPECT_EQ(war.miFightingCount, tickets - 1);
  EXPECT_LT(war.miFightingOpenTime, 5u);
  ASSERT_EQ(war.miHitDefensiveList->size(), 3u);
  ASSERT_EQ(war.miHitAttackDefensiveList->size(), 3u);

  net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ attack;
  attack.miAttackIdx = 0;
  attack.miPosCount = 9;
  attack.moPosSet->assign(9, 0);
  auto fight = ask<net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(attack);
  EXPECT_EQ(fight.miResult, 0u);
  EXPECT_EQ(fight.miCombatResult, 3u);
  EXPECT_FALSE(fight.moRound->empty());
  EXPECT_EQ((*state().miHitAttackDefensiveList)[0]->miUserID, server_.user());
  // Nobody defends the second: its garrison, the sample's battle enemies, holds it.
  attack.miAttackIdx = 1;
  fight = ask<net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(attack);
  EXPECT_EQ(fight.miResult, 0u);
  EXPECT_EQ(fight.miCombatResult, 3u);
  EXPECT_FALSE(fight.moRound->empty());
  EXPECT_FALSE(fight.moAward->moAwardValueList->empty());
  EXPECT_EQ((*state().miHitAttackDefensiveList)[1]->miUserID, server_.user());
  attack.miAttackIdx = 9;
  EXPECT_NE(ask<net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(attack).miResult, 0u);

  auto end = ask<net::SC_PACK_END_GUILD_COMBAT_RS>(net::CS_PACK_END_GUILD_COMBAT_RQ{});
  EXPECT_EQ(end.miResult, 0u);
  EXPECT_FALSE(end.moAward->moAwardValueList->empty());
  EXPECT_EQ(state().miAttackGuildId, 0u);
  auto events = ask<net::SC_PACK_GUILD_EVENT_RS>(net::CS_PACK_GUILD_EVENT_RQ{});
  ASSERT_FALSE(events.miEventList->empty());
  EXPECT_EQ(events.miEventList->front()->miType, 103);  // newest first: the result
  EXPECT_NE(ask<net::SC_PACK_END_GUILD_COMBAT_RS>(net::CS_PACK_END_GUILD_COMBAT_RQ{}).miResult, 0u);
}

// A won stronghold pays the kinds its result shows (silver, honour, guild coins, contribution) and credits them;
// the won war plunders the funds the target list promised (the client's rule over the guild levels), names them
// in its result event and pays them to the guild. A war without a capture is lost and pays nothing.
// An attack is fought out against the defender's own line-up and pays only when it takes the stronghold: a
// stronghold taken already, or an attack without its energy, is refused and pays nothing; a defender too strong
// for the line-up keeps his stronghold.
TEST_F(GuildWarAnswersTest, AnAttackPaysOnlyTheStrongholdItTakes) {
  net::CS_PACK_START_GUILD_COMBAT_RQ declare;
  declare.miDuelGuildID = 102;
  ASSERT_EQ(ask<net::SC_PACK_START_GUILD_COMBAT_RS>(declare).miResult, 0u);
  rt::Object* player = at(server_.sample(), "player").asObject();
  ASSERT_NE(player, nullptr);
  auto attack = [this](uint8_t index) {
    net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ rq;
    rq.miAttackIdx = index;
    return ask<net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(rq);
  };
  player->set("miEnergy", 10);
  ASSERT_EQ(attack(0).miCombatResult, 3u);
  const double silver = player->get("miGold").toNumber(), energy = player->get("miEnergy").toNumber();
  EXPECT_EQ(attack(0).miResult, 0x80004E97u) << "taken already";
  player->set("miEnergy", 1);
  EXPECT_EQ(attack(2).miResult, 0x80004E98u) << "no energy for it";
  EXPECT_EQ(player->get("miGold").toNumber(), silver);
  EXPECT_EQ(player->get("miEnergy").toNumber(), 1);
  EXPECT_EQ(energy, 8);

  // The third defender's line-up grows past the player's: the attack is lost and takes nothing.
  rt::Object* defender = at(server_.sample(), "guildWar").asObject()->get("enemyDefenders").asArray()->get(2).asObject();
  defender->set("cards", rt::Value(rt::Array::create({rt::Value(rt::Object::create(
                             {{"miCardTypeID", 1007}, {"miCardID", 1}, {"miCardLv", 200}}))})));
  player->set("miEnergy", 10);
  const auto lost = attack(2);
  EXPECT_EQ(lost.miResult, 0u);
  EXPECT_EQ(lost.miCombatResult, 1u);
  EXPECT_FALSE(lost.moRound->empty());
  EXPECT_TRUE(lost.moAward->moAwardValueList->empty());
  EXPECT_EQ(player->get("miGold").toNumber(), silver);
  EXPECT_EQ((*state().miHitAttackDefensiveList)[2]->miUserID, 0u);
}

TEST_F(GuildWarAnswersTest, AWonWarPaysWhatTheTargetListPromised) {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok());
  server_.setTables(tables.value());
  auto member = [this](std::string_view key) { return at(at(at(server_.sample(), "guild"), "member"), key).toNumber(); };
  auto funds = [this] { return at(at(at(server_.sample(), "guild"), "guild"), "miGuildMoney").toNumber(); };
  net::CS_PACK_START_GUILD_COMBAT_RQ declare;
  declare.miDuelGuildID = 102;  // level 2, 55500 funds; the own guild is level 2
  ASSERT_EQ(ask<net::SC_PACK_START_GUILD_COMBAT_RS>(declare).miResult, 0u);
  const rt::Value row = tableRow(at(server_.tables(), "bangpaidengji"), "lv", 2);
  const uint32_t promised = model::progression::guildwar::loot(
      {.funds = 55500, .level = 2, .ownLevel = 2, .levelUpCost = at(row, "lvup_cost").toNumber(),
       .most = at(row, "zijin_max").toInt32()});
  ASSERT_GT(promised, 0u);

  const double coins = member("miGuildGold"), contribution = member("miUserContribute"), before = funds();
  net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ attack;
  attack.miPosCount = 9;
  attack.moPosSet->assign(9, 0);
  auto fight = ask<net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(attack);
  ASSERT_EQ(fight.miResult, 0u);
  std::map<uint32_t, int32_t> paid;
  for (const auto& v : *fight.moAward->moAwardValueList) paid[v->miChgPropertyType] = v->miTargetValue;
  for (uint32_t kind : {4u, 12u, 24u, 25u}) EXPECT_GT(paid[kind], 0) << "kind " << kind;
  EXPECT_EQ(member("miGuildGold"), coins + paid[24]);
  EXPECT_EQ(member("miUserContribute"), contribution + paid[25]);

  auto end = ask<net::SC_PACK_END_GUILD_COMBAT_RS>(net::CS_PACK_END_GUILD_COMBAT_RQ{});
  ASSERT_EQ(end.miResult, 0u);
  int32_t plundered = 0;
  for (const auto& v : *end.moAward->moAwardValueList)
    if (v->miChgPropertyType == 13) plundered = v->miTargetValue;
  EXPECT_EQ(plundered, static_cast<int32_t>(promised));
  EXPECT_EQ(funds(), before + promised);
  auto events = ask<net::SC_PACK_GUILD_EVENT_RS>(net::CS_PACK_GUILD_EVENT_RQ{});
  ASSERT_FALSE(events.miEventList->empty());
  const auto& result = *events.miEventList->front();
  EXPECT_EQ(result.miType, 103);
  ASSERT_EQ(result.miContentList->size(), 2u);
  EXPECT_EQ(result.miContentList->back(), std::to_string(promised));

  // Declared and ended again with nothing taken: lost, nothing paid.
  declare.miDuelGuildID = 103;
  ASSERT_EQ(ask<net::SC_PACK_START_GUILD_COMBAT_RS>(declare).miResult, 0u);
  end = ask<net::SC_PACK_END_GUILD_COMBAT_RS>(net::CS_PACK_END_GUILD_COMBAT_RQ{});
  ASSERT_EQ(end.miResult, 0u);
  EXPECT_TRUE(end.moAward->moAwardValueList->empty());
  EXPECT_EQ(ask<net::SC_PACK_GUILD_EVENT_RS>(net::CS_PACK_GUILD_EVENT_RQ{}).miEventList->front()->miType, 104);
}

TEST_F(GuildWarAnswersTest, DefendersChangeAndThePrayerIsTakenOnce) {
  net::CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ change;
  change.miUserList->assign({0, 20002, 20001});
  change.miCount = 3;
  EXPECT_EQ(ask<net::SC_PACK_GUILD_CHANGE_DEFENSIVE_RS>(change).miResult, 0u);
  auto after = state();
  ASSERT_EQ(after.miOneselfDefensiveList->size(), 3u);
  EXPECT_EQ((*after.miOneselfDefensiveList)[0]->miUserID, 0u);
  EXPECT_EQ((*after.miOneselfDefensiveList)[1]->miUserName, "李逍遥");

  const size_t ring = ask<net::SC_PACK_GUILD_BENEDICTION_LIST_RS>(net::CS_PACK_GUILD_BENEDICTION_LIST_RQ{}).miBenedictionList->size();
  EXPECT_EQ(ask<net::SC_PACK_GUILD_BENEDICTION_RS>(net::CS_PACK_GUILD_BENEDICTION_RQ{}).miBenedictionList->size(), ring + 1);
  EXPECT_NE(ask<net::SC_PACK_GUILD_BENEDICTION_RS>(net::CS_PACK_GUILD_BENEDICTION_RQ{}).miResult, 0u);
  EXPECT_EQ(ask<net::SC_PACK_GUILD_NEMESIS_RS>(net::CS_PACK_GUILD_NEMESIS_RQ{}).miNemesisList->size(), 2u);
}

}  // namespace
}  // namespace devserver
