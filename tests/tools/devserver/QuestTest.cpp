// The development server's quest claims, kept for the run: a finished quest claimed once with its award, the
// quest it opens, and the ids it refuses; the tables' quests judged by their conditions as the client judges
// them; an exchange hand-in that takes its cards and fragments; the day's sect chain with its judged quiz and
// its end; the guild-task purchase.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/card.h"
#include "game/net/guild.h"
#include "game/net/login.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"
#include "tests/tools/devserver/ServerFixture.h"

namespace devserver {
namespace {

namespace net = game::net;

class QuestTest : public testing::TablesServerTest {
 protected:
  // A claim of the quests `ids`, as claim-all sends it.
  net::SC_PACK_PLAYER_COMPLETE_TASK_RS1 claim(std::vector<uint32_t> ids) {
    net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1 rq;
    rq.miCompleteTaskCount = static_cast<uint32_t>(ids.size());
    *rq.miCompleteTaskIDList = std::move(ids);
    return ask<net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(rq);
  }
  net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS task(int32_t id, uint32_t params = 0, uint32_t giveUp = 0, uint8_t type = 1) {
    net::CS_PACK_PLAYER_COMPLETE_TASK_TYPE_RQ rq;
    rq.miTaskType = type;
    rq.miTaskID = id;
    rq.miParams = params;
    rq.miGiveUp = giveUp;
    return ask<net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS>(rq);
  }
  // The sample's sect chain record: its current task and the tasks ended today.
  std::pair<uint32_t, uint32_t> sect() {
    const rt::Array& records = arrayAt(at(server_.sample(), "progress"), "typeTasks");
    for (size_t i = 0; i < records.size(); ++i)
      if (at(records.get(i), "miTaskState").toUint32() == 1)
        return {at(records.get(i), "miTaskID").toUint32(), at(records.get(i), "miTaskCompleteCount").toUint32()};
    return {0, 0};
  }
};

TEST_F(QuestTest, TheSectChainJudgesItsQuizCountsEachEndAndEndsAtItsAllowance) {
  // The sample is on quiz task 101 (question 1, right answer 397102) with 3 ended.
  EXPECT_EQ(task(-1).miNextTaskID, 101u);  // a start names the current task
  auto wrong = task(101, 397103);
  EXPECT_EQ(wrong.miResult, 0u);
  EXPECT_EQ(wrong.moAward->miAwardValueCount, 0u);  // a wrong answer earns nothing
  EXPECT_EQ(sect().second, 4u);
  const uint32_t next = wrong.miNextTaskID;
  EXPECT_NE(next, 0u);
  EXPECT_EQ(task(static_cast<int32_t>(next) + 1000).miResult, kMalformed);  // not the current task
  auto given = task(static_cast<int32_t>(next), 0, 1);
  EXPECT_EQ(given.moAward->miAwardValueCount, 0u);  // a task given up earns nothing
  EXPECT_EQ(sect().second, 5u);
  // Right answers and claims earn the award; at the allowance the chain names no next task.
  if (rt::Object* s = at(at(server_.sample(), "quest"), "sect").asObject()) s->set("sectCount", 6);
  auto last = task(static_cast<int32_t>(given.miNextTaskID), given.miNextTaskID == 101 ? 397102 : 397112);
  EXPECT_EQ(last.moAward->miAwardValueCount, 1u);
  EXPECT_EQ(last.miNextTaskID, 0u);
  EXPECT_EQ(sect(), (std::pair<uint32_t, uint32_t>{0, 6}));
}

TEST_F(QuestTest, AGuildTaskPurchaseRaisesTheQuotaOnceForItsCount) {
  net::CS_PACK_GUILD_BUY_TASK_RQ buy;
  buy.miType = 5;
  buy.miBuyCount = 0;
  auto rs = ask<net::SC_PACK_GUILD_BUY_TASK_RS>(buy);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miBuyCount, 1u);
  EXPECT_EQ(rs.miMaxCount, 10u);
  // The same count again is stale: refused, the quota unchanged.
  EXPECT_EQ(ask<net::SC_PACK_GUILD_BUY_TASK_RS>(buy).miResult, kMalformed);
  EXPECT_EQ(at(at(server_.sample(), "home"), "guildTaskMax").toUint32(), 10u);
}

TEST_F(QuestTest, AnAcceptedExchangeTakesItsCardAndFragmentsFromTheSample) {
  net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1 claim;
  *claim.miCompleteTaskIDList = {11};
  claim.miCompleteTaskCount = 1;
  for (auto [type, id] : {std::pair<uint32_t, uint32_t>{7, 70003}, {1, 50008}}) {
    auto item = std::make_shared<net::Stru_CL_TASK_NEED_PROPS>();
    item->miPropsType = type;
    item->miPropsID = id;
    claim.miNeedPropsList->push_back(item);
  }
  claim.miNeedPropsCount = 2;
  auto rs = ask<net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(claim);
  EXPECT_TRUE(rs.miCompleteFailTaskIDList->empty());
  bool cardLeft = false;
  const rt::Array& cards = arrayAt(server_.sample(), "cards");
  for (size_t i = 0; i < cards.size(); ++i) cardLeft = cardLeft || at(cards.get(i), "miCardID").toUint32() == 50008;
  EXPECT_FALSE(cardLeft);
  const rt::Array& props = arrayAt(server_.sample(), "props");
  for (size_t i = 0; i < props.size(); ++i)
    if (at(props.get(i), "miPropsID").toUint32() == 70003) {
      EXPECT_EQ(at(props.get(i), "miCount").toUint32(), 3u);
    }
  // Handed in: a second hand-in of the quest is refused.
  EXPECT_EQ(*ask<net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(claim).miCompleteFailTaskIDList, std::vector<uint32_t>{11});
}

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

// The quests the tables define are judged by their conditions against the stored player, as the client judges
// them: those the client shows finished are paid on claim-all and stay claimed after a restart; a claim of
// nothing finished is refused as a whole, with a code the client tells the player.
TEST_F(QuestTest, TheTablesQuestsArePaidWhenTheirConditionsHoldForTheStoredPlayer) {
  const auto before = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  // Level 10 reached, logged in once, three friends made: finished by the tables alone.
  auto rs = claim({5, 7, 6});
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_TRUE(rs.miCompleteFailTaskIDList->empty());
  EXPECT_EQ(rs.moAward->moAwardValueList->size(), 3u);
  const auto after = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  EXPECT_EQ(after.miPlayerInfoData->miGold, before.miPlayerInfoData->miGold + 3 * 500);
  // A new session hears them claimed.
  const auto progress = ask<net::SC_PACK_PLAYER_PROGRESS_DATA_RS1>(net::CS_PACK_PLAYER_PROGRESS_DATA_RQ1{});
  std::map<uint32_t, uint32_t> states;
  for (const auto& task : *progress.moTasks) states[task->miTaskID] = task->miTaskState;
  for (uint32_t id : {5u, 7u, 6u}) EXPECT_EQ(states[id], 3u) << id;

  // Not finished (no month card, the first 1001 card below level 10), or claimed already: refused whole.
  rs = claim({9, 10, 5});
  EXPECT_EQ(rs.miResult, kNotClaimable);
  EXPECT_TRUE(rs.moAward->moAwardValueList->empty());
}

TEST_F(QuestTest, TheFriendCountConditionCountsTheFriendsTheServerKeeps) {
  rt::Array* friends = at(at(server_.sample(), "friends"), "list").asArray();
  ASSERT_NE(friends, nullptr);
  ASSERT_GE(friends->size(), 3u);
  while (friends->size() > 2) friends->items().pop_back();
  EXPECT_EQ(claim({6}).miResult, kNotClaimable) << "two friends are not three";
  friends->push(rt::Value(rt::Object::create({{"miFriendID", 20099}})));
  EXPECT_EQ(claim({6}).miResult, 0u);
}

}  // namespace
}  // namespace devserver
