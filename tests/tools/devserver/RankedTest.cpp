// The development server's arena, answered from the sample player and kept for the run: the ladder, the rank
// reward taken once, a won duel that moves the player up, a lost one that starts the cool-down, and the
// awards paid into the player's state.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/value/Array.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"
#include "tests/tools/devserver/ServerFixture.h"

namespace devserver {
namespace {

namespace net = game::net;

class RankedTest : public testing::TablesServerTest {
 protected:
  net::SC_PACK_PLAYER_PVP_LIST_RS ladder() { return ask<net::SC_PACK_PLAYER_PVP_LIST_RS>(net::CS_PACK_PLAYER_PVP_LIST_RQ{}); }
  net::SC_PACK_PLAYER_PVP_DUEL_RS duel(uint32_t opponent, uint32_t type = 0) {
    net::CS_PACK_PLAYER_PVP_DUEL_RQ rq;
    rq.miDueledUserID = opponent;
    rq.miDuelType = type;
    return ask<net::SC_PACK_PLAYER_PVP_DUEL_RS>(rq);
  }
  int64_t held(std::string_view field) { return wholeNumber(at(at(server_.sample(), "player"), field)); }
  // The amount of one value kind in an award.
  static int32_t amountOf(const net::SC_PACK_PLAYER_PVP_DUEL_RS& rs, uint8_t kind) {
    int32_t out = 0;
    for (const auto& v : *rs.moAward->moAwardValueList)
      if (v->miChgPropertyType == kind) out += v->miTargetValue;
    return out;
  }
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

// The own record shows the captain the line-up has now: after a captain change, his card's face.
TEST_F(RankedTest, TheOwnRecordShowsTheCaptainOfTheLineUpNow) {
  auto cardType = [&](uint32_t cardId) {
    const rt::Array& cards = arrayAt(server_.sample(), "cards");
    for (size_t i = 0; i < cards.size(); ++i)
      if (at(cards.get(i), "miCardID").toUint32() == cardId) return at(cards.get(i), "miCardTypeID").toUint32();
    return 0u;
  };
  EXPECT_EQ(ladder().moSelfPvpInfo->miHeadID, cardType(50001));
  net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ rq;
  rq.miCardID = 50003;
  ASSERT_EQ(ask<net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS>(rq).miResult, 0u);
  ASSERT_NE(cardType(50003), cardType(50001)) << "the sample's captains differ";
  EXPECT_EQ(ladder().moSelfPvpInfo->miHeadID, cardType(50003));
}

TEST_F(RankedTest, TheRankRewardIsPaidOnce) {
  server_.setTables(rt::Value());  // no rank rewards: the sample's own award
  const int64_t silver = held("miGold");
  ASSERT_NE(at(server_.sample(), "operationType").toUint32() & 8, 0u) << "the sample's reward waits";
  net::CS_PACK_PVP_RANK_AWARD_RQ rq;
  rq.miRank = ladder().moSelfPvpInfo->miRank + 1;
  auto first = ask<net::SC_PACK_PVP_RANK_AWARD_RS>(rq);
  EXPECT_EQ(first.miResult, 0u);
  ASSERT_NE(first.moAward, nullptr);
  EXPECT_FALSE(first.moAward->moAwardValueList->empty());
  EXPECT_NE(ask<net::SC_PACK_PVP_RANK_AWARD_RS>(rq).miResult, 0u);
  EXPECT_EQ(ladder().moSelfPvpInfo->mbAwarded, 1u);
  EXPECT_EQ(held("miGold"), silver + 5000) << "the reward's silver is kept, once";
  EXPECT_EQ(at(server_.sample(), "operationType").toUint32() & 8, 0u) << "no reward waits at the next login";
}

// With the content's tables the reward is the gift pack the arena's strip names for the rank (its range
// counted from 0): its goods join the player's cards and stacks, its values his record.
TEST_F(RankedTest, TheRankRewardPaysTheGiftOfTheRankAsTheStripNamesIt) {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok());
  struct Case {
    const char* name;
    uint32_t rank;
    std::vector<uint32_t> cards;                    // card types
    std::vector<std::pair<uint32_t, uint32_t>> goods;  // item type, count
    int32_t prestige;
  };
  // The record's ranks, counted from 0: the strip shows them one higher.
  const Case cases[] = {{"first", 1, {}, {{3001, 5}}, 1000},
                        {"second to tenth", 10, {}, {{3002, 2}}, 0},
                        {"eleventh on", 11, {1010}, {}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DevServer server{sample()};
    server.setTables(tables.value());
    at(at(at(server.sample(), "ranked"), "arena"), "self").asObject()->set("miRank", c.rank);
    const auto player = [&](std::string_view field) { return wholeNumber(at(at(server.sample(), "player"), field)); };
    const int64_t silver = player("miGold"), prestige = player("miReputation");
    const size_t cards = arrayAt(server.sample(), "cards").size();
    net::CS_PACK_PVP_RANK_AWARD_RQ rq;
    rq.miRank = c.rank + 1;
    const auto rs = testing::ask<net::SC_PACK_PVP_RANK_AWARD_RS>(server, rq);
    ASSERT_EQ(rs.miResult, 0u);
    std::vector<uint32_t> types;
    for (const auto& card : *rs.moAward->moCardList) types.push_back(card->miCardTypeID);
    EXPECT_EQ(types, c.cards);
    std::vector<std::pair<uint32_t, uint32_t>> goods;
    for (const auto& item : *rs.moAward->moPropsList) goods.emplace_back(item->miPropsTypeID, item->miCount);
    EXPECT_EQ(goods, c.goods);
    EXPECT_EQ(arrayAt(server.sample(), "cards").size(), cards + c.cards.size()) << "the cards are the player's";
    EXPECT_EQ(player("miGold"), silver) << "no silver the strip did not name";
    EXPECT_EQ(player("miReputation"), prestige + c.prestige);
  }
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
  EXPECT_FALSE(duel.moDetailArmy->moCards->empty()) << "the opponent's cards, for the comparison";
  const auto after = ladder();
  EXPECT_EQ(after.moSelfPvpInfo->miRank, above->miRank);
  EXPECT_EQ(after.moSelfPvpInfo->miWinningStreak, before.moSelfPvpInfo->miWinningStreak + 1);
  rq.miDueledUserID = 1;
  EXPECT_NE(ask<net::SC_PACK_PLAYER_PVP_DUEL_RS>(rq).miResult, 0u);
}

TEST_F(RankedTest, DuelAwardsAreKeptInThePlayersState) {
  const int64_t honour = held("miHonour"), silver = held("miGold"), prestige = held("miReputation");
  const auto won = duel(30011);
  ASSERT_EQ(won.miCombatResult, 3u);
  ASSERT_NE(won.moAward, nullptr);
  EXPECT_GT(amountOf(won, 12), 0);
  EXPECT_EQ(held("miHonour"), honour + amountOf(won, 12));
  EXPECT_EQ(held("miGold"), silver + amountOf(won, 4));
  EXPECT_EQ(held("miReputation"), prestige + amountOf(won, 11));
  const auto lost = duel(30012);
  ASSERT_EQ(lost.miCombatResult, 1u);
  EXPECT_EQ(held("miHonour"), honour + amountOf(won, 12) + amountOf(lost, 12));
}

// A duel is fought out between the line-up sent and the opponent's own: the challenger with five strong cards
// beats the sample's line-up until its cards grow past his, and the one with his captain alone loses to it.
// The reply shows the opponent's own cards, never the sample's campaign enemies.
TEST_F(RankedTest, ADuelIsDecidedByTheTwoLineUps) {
  struct Case {
    uint32_t opponent;
    double ownLevel;  // the player's cards' level, 0: as the sample has them
    uint8_t result;
  } cases[] = {{30012, 0, 1}, {30012, 90, 3}, {30013, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.opponent << " against level " << c.ownLevel);
    DevServer server(sample());
    server.setTables(server_.tables());
    if (c.ownLevel > 0) {
      rt::Array* cards = at(server.sample(), "cards").asArray();
      for (size_t i = 0; cards && i < cards->size(); ++i) cards->get(i).asObject()->set("miCardLv", c.ownLevel);
    }
    net::CS_PACK_PLAYER_PVP_DUEL_RQ rq;
    rq.miDueledUserID = c.opponent;
    const auto rs = testing::ask<net::SC_PACK_PLAYER_PVP_DUEL_RS>(server, rq);
    ASSERT_EQ(rs.miResult, 0u);
    EXPECT_EQ(rs.miCombatResult, c.result);
    ASSERT_FALSE(rs.moDetailArmy->moOpposites->empty());
    ASSERT_EQ(rs.moDetailArmy->moOpposites->size(), rs.moDetailArmy->moCards->size());
    for (size_t i = 0; i < rs.moDetailArmy->moCards->size(); ++i)
      EXPECT_EQ((*rs.moDetailArmy->moOpposites)[i]->miCardTypeID, (*rs.moDetailArmy->moCards)[i]->miCardTypeID);
    EXPECT_FALSE(rs.moRound->empty());
  }
}

// The duel's fetcher asks for the rest of its rounds as the campaign's does: the answer is the duel's, whole
// with its start, never the rounds of a campaign fight played before it (the result's round count).
TEST_F(RankedTest, TheRoundRequestAfterADuelCountsTheDuelsRoundsEvenAfterACampaignFight) {
  auto round = [this] {
    net::CS_PACK_PLAYER_COMBAT_ROUND_RQ rq;
    rq.miCombatIdx = 0;
    return ask<net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(rq);
  };
  for (const bool campaignFirst : {false, true}) {
    SCOPED_TRACE(campaignFirst ? "after a campaign fight" : "the first fight");
    if (campaignFirst) {
      net::CS_PACK_PLAYER_START_COMBAT_RQ1 rq;
      rq.miInstID = 101;
      rq.miPosCount = 9;
      *rq.moPosSet = std::vector<uint32_t>(9, 0);
      ASSERT_FALSE(ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(rq).moRound->empty());
    }
    const auto fought = duel(30011);
    ASSERT_EQ(fought.miResult, 0u);
    const auto rest = round();
    EXPECT_EQ(rest.miTotalRoundCount, fought.miRoundCount);
    EXPECT_TRUE(rest.moRound->empty());
  }
}

TEST_F(RankedTest, ALostDuelKeepsTheRankEndsTheStreakAndStartsTheCoolDownThatOnlyAPaidDuelSkips) {
  const auto before = ladder();
  const auto lost = duel(30012);  // the sample's strong challenger
  EXPECT_EQ(lost.miResult, 0u);
  EXPECT_EQ(lost.miCombatResult, 1u);
  EXPECT_EQ(lost.miCurInstQuality, 0u);
  EXPECT_FALSE(lost.moRound->empty());
  const auto after = ladder();
  EXPECT_EQ(after.moSelfPvpInfo->miRank, before.moSelfPvpInfo->miRank);
  EXPECT_EQ(after.moSelfPvpInfo->miWinningStreak, 0u);
  EXPECT_LT(after.moSelfPvpInfo->miCD, 600u) << "seconds since the loss, inside the cool-down";

  const int64_t ingots = held("miMoney");
  EXPECT_EQ(duel(30011).miResult, 2147543665u) << "an ordinary duel waits for the cool-down";
  EXPECT_EQ(held("miMoney"), ingots);
  const auto paid = duel(30011, 1);
  EXPECT_EQ(paid.miResult, 0u);
  EXPECT_EQ(paid.miCombatResult, 3u);
  EXPECT_EQ(held("miMoney"), ingots - 10) << "the paid duel's ingots";
  EXPECT_GE(ladder().moSelfPvpInfo->miCD, 600u) << "the win ends the cool-down";
  EXPECT_EQ(duel(30011).miResult, 0u);
}

// The round download a duel's fetch makes after its start (wave 0, none held) finds none of a campaign fight
// fought before it: the duel's own reply brought every round.
TEST_F(RankedTest, ADuelsRoundDownloadBringsNothingOfTheCampaignFightBeforeIt) {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok()) << tables.status().toString();
  server_.setTables(tables.value());
  net::CS_PACK_PLAYER_START_COMBAT_RQ1 campaign;
  campaign.miInstID = 101;
  campaign.miCombatIdx = 0;
  campaign.miPosCount = 9;
  *campaign.moPosSet = std::vector<uint32_t>(9, 0);
  ASSERT_GT(ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(campaign).miTotalRoundCount, 0u);
  net::CS_PACK_PLAYER_COMBAT_ROUND_RQ download;
  download.miCombatIdx = 0;
  download.miGetedRoundCount = 0;
  ASSERT_FALSE(ask<net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(download).moRound->empty()) << "the campaign's own";

  const auto dueled = duel(30011);
  ASSERT_EQ(dueled.miResult, 0u);
  ASSERT_FALSE(dueled.moRound->empty());
  const auto after = ask<net::SC_PACK_PLAYER_COMBAT_ROUND_RS>(download);
  EXPECT_TRUE(after.moRound->empty());
  EXPECT_EQ(after.miTotalRoundCount, dueled.miRoundCount) << "the duel's own count, its rounds all sent at its start";
}

}  // namespace
}  // namespace devserver
