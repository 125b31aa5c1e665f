// The development server as the player's opponent: a campaign stage fights the enemies its tables stand in
// the wave (copyToBattle, battleMessage, monsterAttribute), so a stage too strong for the line-up is lost and
// pays nothing; and the scripted fights (a duel, a stronghold attack, a boss fight) strike from the cards the
// line-up sent holds, never from an empty place.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/guild.h"
#include "game/net/login.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

class StageEnemiesTest : public testing::TablesServerTest {
 protected:
  net::SC_PACK_PLAYER_START_COMBAT_RS1 fight(uint32_t stage, std::vector<uint32_t> places) {
    net::CS_PACK_PLAYER_START_COMBAT_RQ1 rq;
    rq.miInstID = stage;
    rq.miCombatIdx = 0;
    rq.miPosCount = static_cast<uint8_t>(places.size());
    *rq.moPosSet = std::move(places);
    return ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(rq);
  }
  int64_t held(const char* field) { return wholeNumber(at(at(server_.sample(), "player"), field)); }
};

TEST_F(StageEnemiesTest, EachStageFightsTheMonstersItsWaveStands) {
  struct Case {
    uint32_t stage;
    std::vector<uint32_t> looks, hp;  // battleMessage's monsters' Card and Hp in places 128..130
  };
  const Case cases[] = {{101, {1004, 1007, 1010}, {550, 700, 850}}, {205, {1028, 1031, 1034}, {1750, 1900, 2050}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    const auto rs = fight(c.stage, std::vector<uint32_t>(9, 0));
    EXPECT_EQ(rs.miResult, 0u);
    ASSERT_EQ(rs.moOpposites->size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ((*rs.moOpposites)[i]->miCardTypeID, c.looks[i]);
      EXPECT_EQ((*rs.moOpposites)[i]->miHP, c.hp[i]);
    }
    for (size_t i = 3; i < 6; ++i) EXPECT_EQ((*rs.moOpposites)[i]->miCardTypeID, 0u) << "an empty place";
  }
}

TEST_F(StageEnemiesTest, AStageTooStrongForTheLineUpIsLostAndPaysNothing) {
  const int64_t silver = held("miGold"), exp = held("miExp"), spirit = held("miSpirit");
  // The captain alone against the second chapter's last stage.
  const auto lost = fight(205, {50001, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(lost.miResult, 0u);
  EXPECT_EQ(lost.miCombatResult, kFightDefeat);
  EXPECT_TRUE(lost.moAward->moAwardValueList->empty());
  EXPECT_EQ(held("miGold"), silver);
  EXPECT_EQ(held("miExp"), exp);
  EXPECT_EQ(held("miSpirit"), spirit) << "a lost stage costs no power, as the client shows it";
  EXPECT_EQ(lost.miCurSpirit, spirit);
  const rt::Array& completed = arrayAt(at(server_.sample(), "progress"), "completed");
  for (size_t i = 0; i < completed.size(); ++i) EXPECT_NE(at(completed.get(i), "miID").toUint32(), 205u);
  // The whole line-up beats the first stage.
  EXPECT_EQ(fight(101, std::vector<uint32_t>(9, 0)).miCombatResult, kFightVictory);
}

// A friend's assist pays what his row promises: a won stage credits 150 friendship points for a close friend
// (20011) and 50 for one followed (20012), in the award and in the stored player; he then rests for the
// client variable's hours, the friend list shows it, and a fight asking him again is told his assist is spent.
// A lost stage pays none.
TEST_F(StageEnemiesTest, AFriendsAssistPaysItsPromisedPointsAndThenRests) {
  auto assisted = [this](uint32_t stage, uint32_t friendId, std::vector<uint32_t> places) {
    net::CS_PACK_PLAYER_START_COMBAT_RQ1 rq;
    rq.miInstID = static_cast<uint16_t>(stage);
    rq.miAssitID = friendId;
    rq.miPosCount = static_cast<uint8_t>(places.size());
    *rq.moPosSet = std::move(places);
    return ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(rq);
  };
  auto points = [](const net::SC_PACK_PLAYER_START_COMBAT_RS1& rs) {
    int64_t out = 0;
    for (const auto& v : *rs.moAward->moAwardValueList)
      if (v->miChgPropertyType == 14) out += v->miTargetValue;
    return out;
  };
  auto resting = [this](uint32_t friendId) -> int64_t {
    const auto list = ask<net::SC_PACK_PLAYER_FRIEND_LIST_RS>(net::CS_PACK_PLAYER_FRIEND_LIST_RQ{});
    for (const auto& f : *list.miFriends)
      if (f->miFriendID == friendId) return f->miFriendBlessing;
    return -1;
  };
  const int64_t before = held("miFriendPT");
  const auto close = assisted(101, 20011, std::vector<uint32_t>(9, 0));
  ASSERT_EQ(close.miCombatResult, kFightVictory);
  EXPECT_EQ(close.miAssitPlayerInvalid, 0u);
  EXPECT_EQ(points(close), 150);
  const auto followed = assisted(101, 20012, std::vector<uint32_t>(9, 0));
  EXPECT_EQ(points(followed), 50);
  EXPECT_EQ(held("miFriendPT"), before + 200);

  EXPECT_GT(resting(20011), 8 * 3600 - 60) << "eight hours of the content's friendBlessing";
  const auto again = assisted(101, 20011, std::vector<uint32_t>(9, 0));
  EXPECT_EQ(again.miAssitPlayerInvalid, 1u);
  EXPECT_EQ(points(again), 0);

  const auto lost = assisted(205, 9001, {50001, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(lost.miCombatResult, kFightDefeat);
  EXPECT_EQ(held("miFriendPT"), before + 200);
}

// The player's places the rounds of a reply act from.
std::set<uint32_t> actors(const net::List<std::shared_ptr<net::Stru_COMBAT_ROUND>>& rounds) {
  std::set<uint32_t> out;
  for (const auto& round : *rounds)
    for (const auto& action : *round->moActions)
      if (action->miActionPos < kFirstEnemySlot) out.insert(action->miActionPos);
  return out;
}

TEST_F(StageEnemiesTest, ScriptedFightsStrikeFromTheCardsOfTheLineUpSent) {
  // Place 0 left empty, cards in places 1 and 3.
  const std::vector<uint32_t> sent = {0, 50002, 0, 50004, 0, 0, 0, 0, 0};
  const std::set<uint32_t> held = {1, 3};
  struct Fight {
    const char* what;
    std::function<net::List<std::shared_ptr<net::Stru_COMBAT_ROUND>>(DevServer&)> rounds;
  };
  const Fight fights[] = {
      {"a duel",
       [&sent](DevServer& s) {
         net::CS_PACK_PLAYER_PVP_DUEL_RQ rq;
         rq.miDueledUserID = 30011;
         rq.miPosCount = 9;
         *rq.moPosSet = sent;
         return testing::ask<net::SC_PACK_PLAYER_PVP_DUEL_RS>(s, rq).moRound;
       }},
      {"a stronghold attack",
       [&sent](DevServer& s) {
         net::CS_PACK_START_GUILD_COMBAT_RQ declare;
         declare.miDuelGuildID = 102;
         testing::ask<net::SC_PACK_START_GUILD_COMBAT_RS>(s, declare);
         net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ rq;
         rq.miAttackIdx = 0;
         rq.miPosCount = 9;
         *rq.moPosSet = sent;
         return testing::ask<net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(s, rq).moRound;
       }},
      {"a boss fight",
       [&sent](DevServer& s) {
         net::CS_PACK_PLAYER_BOSS_INST_START_RQ rq;
         rq.miInstID = 20201;
         rq.miPosCount = 9;
         *rq.moPosSet = sent;
         return testing::ask<net::SC_PACK_PLAYER_BOSS_INST_START_RS>(s, rq).moRound;
       }},
  };
  for (const Fight& f : fights) {
    SCOPED_TRACE(f.what);
    DevServer server(sample());
    server.setTables(server_.tables());
    const auto rounds = f.rounds(server);
    ASSERT_FALSE(rounds->empty());
    const std::set<uint32_t> acting = actors(rounds);
    EXPECT_TRUE(acting.count(1)) << "the first card sent leads";
    for (uint32_t place : acting) EXPECT_TRUE(held.count(place)) << "a strike from place " << place;
  }
  // A line-up sent empty fights with the player's own team, which holds its cards in places 0 to 4.
  net::CS_PACK_PLAYER_PVP_DUEL_RQ rq;
  rq.miDueledUserID = 30011;
  EXPECT_EQ(actors(ask<net::SC_PACK_PLAYER_PVP_DUEL_RS>(rq).moRound), (std::set<uint32_t>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace devserver
