// Every award the development server answers is the one it keeps: for each answer that pays, the player's
// stored state (and his guild's) moves by exactly the values of the award the reply carries, so the player
// information of the next reply, or of the next login, shows what the award window showed.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/net/arena.h"
#include "game/net/login.h"
#include "game/net/task.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// The award value kinds the client credits, by the player record field it shows them from.
const std::map<uint32_t, const char*> kShownFields = {{4, "miGold"},      {10, "miMoney"},  {11, "miReputation"},
                                                      {12, "miHonour"},   {14, "miFriendPT"}, {17, "miExp"}};

std::map<uint32_t, int64_t> shown(const net::SC_PACK_PLAYER_UPDATE_INFO_RS& info) {
  const rt::Value record = info.miPlayerInfoData->getObj();
  std::map<uint32_t, int64_t> out;
  for (const auto& [kind, field] : kShownFields) out[kind] = wholeNumber(at(record, field));
  return out;
}

class AwardCreditTest : public testing::TablesServerTest {
 protected:
  // The player information the client asks for after an award (the status refresh).
  std::map<uint32_t, int64_t> playerShown() {
    return shown(ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{}));
  }
};

struct Paying {
  const char* what;
  // Asks the answer that pays; the award its reply carries.
  std::function<std::shared_ptr<net::Stru_AWARD_INFO>(AwardCreditTest&, DevServer&)> pay;
};

TEST_F(AwardCreditTest, EachAnswerThatPaysCreditsExactlyTheAwardItAnswers) {
  using testing::ask;
  const Paying cases[] = {
      {"the exam's rank award",
       [](AwardCreditTest&, DevServer& s) {
         auto rs = ask<net::SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS>(s, net::CS_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RQ{});
         EXPECT_EQ(rs.miResult, 0u);
         return rs.moAward;
       }},
      {"the exam's right answers",
       [](AwardCreditTest&, DevServer& s) {
         net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ start;
         start.miAnswerType = 1;
         ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS>(s, start);
         net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ settle = start;
         for (uint32_t q = 1; q <= 12; ++q) {
           settle.miQuestion->push_back(397300 + q * 10 + 1);
           settle.miQuestion->push_back(0);
         }
         settle.miCount = 24;
         auto rs = ask<net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS>(s, settle);
         EXPECT_EQ(rs.miResult, 0u);
         return rs.moAward;
       }},
      {"a mail's claim",
       [](AwardCreditTest&, DevServer& s) {
         net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ rq;
         rq.miMessageID = 9101;
         auto rs = ask<net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(s, rq);
         EXPECT_EQ(rs.miResult, 0u);
         return rs.moAward;
       }},
      {"a quest's claim",
       [](AwardCreditTest&, DevServer& s) {
         net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1 rq;
         rq.miCompleteTaskIDList->push_back(2);
         rq.miCompleteTaskCount = 1;
         auto rs = ask<net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(s, rq);
         EXPECT_TRUE(rs.miCompleteFailTaskIDList->empty());
         return rs.moAward;
       }},
      {"the arena's rank reward",
       [](AwardCreditTest&, DevServer& s) {
         auto rs = ask<net::SC_PACK_PVP_RANK_AWARD_RS>(s, net::CS_PACK_PVP_RANK_AWARD_RQ{});
         EXPECT_EQ(rs.miResult, 0u);
         return rs.moAward;
       }},
  };
  for (const Paying& c : cases) {
    SCOPED_TRACE(c.what);
    DevServer server(sample());
    server.setTables(server_.tables());
    const auto before = shown(ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(server, net::CS_PACK_PLAYER_UPDATE_INFO_RQ{}));
    const auto award = c.pay(*this, server);
    ASSERT_NE(award, nullptr);
    // The arena's rank reward pays its gift pack, which may hold a card alone (its rows are held by RankedTest).
    ASSERT_FALSE(award->moAwardValueList->empty() && award->moCardList->empty() && award->moPropsList->empty())
        << "the case pays nothing";
    auto expected = before;
    for (const auto& value : *award->moAwardValueList)
      if (expected.count(value->miChgPropertyType)) expected[value->miChgPropertyType] += value->miTargetValue;
    EXPECT_EQ(shown(ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(server, net::CS_PACK_PLAYER_UPDATE_INFO_RQ{})), expected);
  }
}

// Power and energy stop at the client's caps, as the client's award application stops them.
TEST_F(AwardCreditTest, PowerAndEnergyStopAtTheCapsTheClientKeeps) {
  creditValue(server_, 16, 1000);
  creditValue(server_, 15, 1000);
  creditValue(server_, 99, 1000);  // a kind the client passes over moves nothing
  const rt::Value player = at(server_.sample(), "player");
  EXPECT_EQ(wholeNumber(at(player, "miEnergy")), 40);
  EXPECT_EQ(wholeNumber(at(player, "miSpirit")), 240);
}

// Experience past the level's need carries the player up as the client carries it: level 1 needs 50, so 90 make
// level 2 with 40 kept, and the new level refills its energy by its step up to its cap.
TEST_F(AwardCreditTest, ExperiencePastTheLevelsNeedCarriesThePlayerUp) {
  rt::Object* player = at(server_.sample(), "player").asObject();
  ASSERT_NE(player, nullptr);
  player->set("miLv", 1);
  player->set("miExp", 0);
  player->set("miEnergy", 10);
  creditValue(server_, 17, 90);
  EXPECT_EQ(wholeNumber(player->get("miLv")), 2);
  EXPECT_EQ(wholeNumber(player->get("miExp")), 40);
  EXPECT_EQ(wholeNumber(player->get("miEnergy")), 15);
}

// The server keeps a value as the client's award application keeps it, so the two never part: never below 0,
// never past what its field carries back, also on a stored value past every range.
TEST_F(AwardCreditTest, AValueStaysWithinItsFieldAsOnTheClient) {
  rt::Object* player = at(server_.sample(), "player").asObject();
  ASSERT_NE(player, nullptr);
  const auto levels = rowObjects(at(server_.tables(), "userExp"));
  ASSERT_GT(levels->size(), 0u);
  const int64_t top = wholeNumber(at(levels->get(levels->size() - 1), "lv"));
  player->set("miLv", static_cast<double>(top));
  player->set("miExp", 0);
  creditValue(server_, 17, 1'500'000'000);
  creditValue(server_, 17, 1'500'000'000);
  EXPECT_GE(wholeNumber(player->get("miExp")), 0) << "experience at the top level read back as a negative";
  EXPECT_EQ(wholeNumber(player->get("miLv")), top);

  struct Case {
    uint32_t kind;
    const char* field;
    double before;
    int64_t amount, after;
  } cases[] = {
      {4, "miGold", 1e19, 100, 4294967295},  {4, "miGold", 50, -80, 0},     {10, "miMoney", 5, -7, 0},
      {11, "miReputation", 2147483600, 100, 2147483647}, {14, "miFriendPT", 65500, 100, 65535},
      {12, "miHonour", 9, -4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    player->set(c.field, c.before);
    creditValue(server_, c.kind, c.amount);
    EXPECT_EQ(wholeNumber(player->get(c.field)), c.after);
  }
}

}  // namespace
}  // namespace devserver
