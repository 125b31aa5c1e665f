// The development server's player hub, kept for the run: the inbox mail with the hub's own, a claim that
// pays its award into the sample player once, the status refresh and renaming for ingots.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/net/friend.h"
#include "game/net/login.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Resolver.h"

namespace devserver {
namespace {

namespace net = game::net;

class UserTest : public testing::ServerTest {
 protected:
  // The sample account logs in and its role enters the game: the client's session starts afresh.
  void enterGame() {
    net::CS_PACK_USER_LOGIN_RQ login;
    login.mstrAccountName = "dev";
    login.mstrPwd = "dev";
    login.miLoginMode = 1;
    const auto logged = ask<net::SC_PACK_USER_LOGIN_RS>(login);
    ASSERT_EQ(logged.miResult, 0);
    net::CS_PACK_PLAYER_ENTER_GAME_RQ enter;
    enter.miAccountID = logged.miAccountID;
    ASSERT_EQ(ask<net::SC_PACK_PLAYER_ENTER_GAME_RS>(enter).miResult, 0u);
  }
  std::vector<uint32_t> mailIds() {
    const auto mail = ask<net::SC_PACK_PLAYER_GET_MESSAGE_RS>(net::CS_PACK_PLAYER_GET_MESSAGE_RQ{});
    EXPECT_EQ(mail.miCount, mail.moMsgList->size());
    std::vector<uint32_t> ids;
    for (const auto& m : *mail.moMsgList) ids.push_back(m->miMessageID);
    return ids;
  }
};

// The client appends each poll's mail to its inbox: a mail is delivered once a session, and again, whole,
// after the next entry into the game.
TEST_F(UserTest, EachMailIsDeliveredOnceASession) {
  const std::vector<uint32_t> all{9101, 9102, 9103, 9001};
  EXPECT_EQ(mailIds(), all);
  EXPECT_TRUE(mailIds().empty());
  // A mail that arrives meanwhile comes alone.
  rt::Value mail = rt::jsonParse(R"({"miMessageType": 1, "mstrMsg": "new", "miMessageID": 9200})").value();
  server_.sample().asObject()->get("home").asObject()->get("mail").asArray()->push(mail);
  EXPECT_EQ(mailIds(), std::vector<uint32_t>{9200});
  enterGame();
  EXPECT_EQ(mailIds(), (std::vector<uint32_t>{9101, 9102, 9103, 9001, 9200}));
  EXPECT_TRUE(mailIds().empty());
}

TEST_F(UserTest, AClaimedMailPaysOnceAndStaysDone) {
  auto mail = ask<net::SC_PACK_PLAYER_GET_MESSAGE_RS>(net::CS_PACK_PLAYER_GET_MESSAGE_RQ{});
  ASSERT_GE(mail.moMsgList->size(), 4u);
  EXPECT_EQ(mail.moMsgList->front()->miMessageID, 9101u);
  const auto before = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ claim;
  claim.miMessageID = 9101;
  auto paid = ask<net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(claim);
  EXPECT_EQ(paid.miResult, 0u);
  ASSERT_EQ(paid.moAward->moAwardValueList->size(), 2u);
  EXPECT_EQ(paid.moAward->moAwardValueList->front()->miChgPropertyType, 4u);
  const auto after = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  EXPECT_EQ(after.miPlayerInfoData->miGold, before.miPlayerInfoData->miGold + 500);
  EXPECT_NE(ask<net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(claim).miResult, 0u);
  enterGame();
  mail = ask<net::SC_PACK_PLAYER_GET_MESSAGE_RS>(net::CS_PACK_PLAYER_GET_MESSAGE_RQ{});
  ASSERT_FALSE(mail.moMsgList->empty());
  EXPECT_EQ(mail.moMsgList->front()->miFinishState, 1u);
  // The home screen's own mail is claimed the same way.
  claim.miMessageID = 9001;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(claim).miResult, 0u);
  claim.miMessageID = 424242;
  EXPECT_NE(ask<net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(claim).miResult, 0u);
}

TEST_F(UserTest, RenamingChargesTheIngotsAndKeepsTheName) {
  net::CS_PACK_CHANGE_NAME_RQ rename;
  rename.miStr = "新名字";
  EXPECT_EQ(ask<net::SC_PACK_CHANGE_NAME_RS>(rename).miResult, 0u);
  const auto status = ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{});
  EXPECT_EQ(status.miPlayerInfoData->mstrPlayerName, "新名字");
  EXPECT_EQ(status.miPlayerInfoData->miMoney, 12);
  // The same name again, and a second rename without the ingots, are refused.
  EXPECT_NE(ask<net::SC_PACK_CHANGE_NAME_RS>(rename).miResult, 0u);
  rename.miStr = "又一个";
  EXPECT_NE(ask<net::SC_PACK_CHANGE_NAME_RS>(rename).miResult, 0u);
}

// The status refresh tells what the client's own countdown reached: a point per period below the cap, the
// seconds of the running period, nothing at the cap.
TEST_F(UserTest, PowerAndEnergyComeBackWithTheClockAsTheClientCountsThem) {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok());
  server_.setTables(tables.value());
  rt::Object* player = server_.sample().asObject()->get("player").asObject();
  ASSERT_NE(player, nullptr);
  // Level 12: power 72 and energy 22 at most; a point per 300 and 600 seconds.
  const double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  player->set("miSpirit", 60);
  player->set("spiritPeriodStart", now - 3 * 300 - 10);
  player->set("miEnergy", 21);
  player->set("energyPeriodStart", now - 5 * 600);
  auto status = *ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{}).miPlayerInfoData;
  EXPECT_EQ(status.miSpirit, 63u);
  EXPECT_GE(status.miLastRecoverSpiritDT, 10u);
  EXPECT_LE(status.miLastRecoverSpiritDT, 12u);
  EXPECT_EQ(status.miEnergy, 22u) << "held at the cap";
  EXPECT_LE(status.miLastRecoverEnergyDT, 1u) << "no period runs at the cap";
  // Asked again at once: the same figures, not a second helping.
  status = *ask<net::SC_PACK_PLAYER_UPDATE_INFO_RS>(net::CS_PACK_PLAYER_UPDATE_INFO_RQ{}).miPlayerInfoData;
  EXPECT_EQ(status.miSpirit, 63u);
  EXPECT_EQ(status.miEnergy, 22u);
}

TEST(UserWebTest, TheGuideListAndTheInvitationCodeAreAnswered) {
  auto sample = rt::jsonParse(R"({"user": {"guides": [{"title": "G", "content": "C"}]}})").value();
  NoticeHttp http(sample);
  const std::string guides = http.answer("GET /guide/?exampleSessionId=1 HTTP/1.1\r\n\r\n");
  EXPECT_EQ(guides.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << guides;
  EXPECT_NE(guides.find("\r\n\r\n[{\"title\":\"G\",\"content\":\"C\"}]"), std::string::npos) << guides;
  const std::string code = http.answer("POST /api/card.php HTTP/1.1\r\n\r\n");
  EXPECT_EQ(code.substr(code.size() - 5), "\r\n\r\n1");
}

// The client's log uploads and error reports are taken, so a normal run logs no failed send.
TEST(UserWebTest, TheClientsLogUploadsAreTaken) {
  NoticeHttp http(rt::jsonParse("{}").value());
  for (const char* head : {"POST /api/clientdata.php HTTP/1.1\r\n\r\n", "POST /client/log/ HTTP/1.1\r\n\r\n"})
    EXPECT_EQ(http.answer(head).rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << head;
}

}  // namespace
}  // namespace devserver
