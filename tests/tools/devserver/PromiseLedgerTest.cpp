// What the player is promised is what the development server stores: an assist row's friendship points, a
// draw's items and a paid duel's ingots, each read as the client reads it, against the stored player's ledger
// before and after the action. A server that answers the action and keeps nothing of it is told, by name.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/value/Json.h"
#include "game/model/rules/ArenaRules.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/task.h"
#include "tests/integration/Ledger.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;
using road_testing::Promise;

constexpr uint32_t kCloseFriend = 20011;

struct Action {
  const char* what;
  const char* unkept;  // the line a server that keeps nothing is told by
  std::function<Promise(DevServer&)> play;
};

class PromiseLedgerTest : public testing::TablesServerTest {};

TEST_F(PromiseLedgerTest, EachPromiseIsStoredAndOneKeptNowhereIsTold) {
  using testing::ask;
  const Action actions[] = {
      {"an assist row", "friendship: promised 150, stored 0",
       [](DevServer& s) {
         const auto list = ask<net::SC_PACK_PLAYER_FRIEND_LIST_RS>(s, net::CS_PACK_PLAYER_FRIEND_LIST_RQ{});
         int64_t points = 0;
         for (const auto& f : *list.miFriends)
           if (f->miFriendID == kCloseFriend) points = model::cards::assistPoints(f->miRelation);
         net::CS_PACK_PLAYER_START_COMBAT_RQ1 rq;
         rq.miInstID = 101;
         rq.miAssitID = kCloseFriend;
         rq.miPosCount = 9;
         rq.moPosSet->assign(9, 0);
         EXPECT_EQ(ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(s, rq).miCombatResult, kFightVictory);
         return Promise{.values = {{"friendship", points}}, .items = {}};
       }},
      {"a draw's result", "item 3001: promised 2, stored 0",
       [](DevServer& s) {
         net::CS_PACK_PLAYER_LOTTERY_RQ1 rq;
         rq.miLotteryType = 1;
         rq.miLotteryTypeID = 102;
         rq.miLotteryTimes = 10;
         const auto rs = ask<net::SC_PACK_PLAYER_LOTTERY_RS1>(s, rq);
         EXPECT_EQ(rs.miResult, 0u);
         Promise shown;
         for (const auto& item : *rs.moAward->moPropsList) shown.items[item->miPropsTypeID] += item->miCount;
         return shown;
       }},
      {"a paid duel's price", "rmb: promised -10, stored 0",
       [](DevServer& s) {
         net::CS_PACK_PLAYER_PVP_DUEL_RQ rq;
         rq.miDueledUserID = 30011;
         rq.miDuelType = 1;
         EXPECT_EQ(ask<net::SC_PACK_PLAYER_PVP_DUEL_RS>(s, rq).miResult, 0u);
         return Promise{.values = {{"rmb", -model::rules::kPaidDuelIngots}}, .items = {}};
       }},
  };
  for (const Action& a : actions) {
    for (const bool keepsNothing : {false, true}) {
      SCOPED_TRACE(::testing::Message() << a.what << (keepsNothing ? ", kept nowhere" : ""));
      DevServer server(sample());
      server.setTables(server_.tables());
      const std::string start = rt::jsonStringify(server.sample()).value();
      const road_testing::Ledger before = road_testing::storedLedger(server.sample());
      const Promise promised = a.play(server);
      ASSERT_FALSE(promised.values.empty() && promised.items.empty()) << "the action promises nothing";
      const std::string unkept = road_testing::unkeptPromises(
          before, keepsNothing ? road_testing::storedLedger(start) : road_testing::storedLedger(server.sample()),
          promised);
      if (keepsNothing) {
        EXPECT_NE(unkept.find(a.unkept), std::string::npos) << unkept;
      } else {
        EXPECT_EQ(unkept, "");
      }
    }
  }
}

}  // namespace
}  // namespace devserver
