#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;
using net::testing::GameFrame;

std::string sourceDir() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return root ? root : ".";
}

DevServer::Player samplePlayer(const std::string& file = "player.json") {
  std::ifstream in(sourceDir() + "/content/player/" + file);
  std::stringstream s;
  s << in.rdbuf();
  auto player = DevServer::Player::fromJson(s.str());
  EXPECT_TRUE(player.ok()) << player.status().toString();
  return player.ok() ? player.value() : DevServer::Player{};
}

// A client on a loopback socket: sends framed requests and reads the framed replies, pumping the server
// between tries (no sleeping: the server's poll is what waits).
class DevServerTest : public ::testing::Test {
 protected:
  DevServerTest() : server_(samplePlayer(), [this](const std::string& line) { log_.push_back(line); }) {
    port_ = server_.listen(0);
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port_);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
  }
  ~DevServerTest() override { ::close(fd_); }

  GameFrame exchange(uint16_t id, const std::vector<uint8_t>& body, uint32_t userId = 0) {
    const auto bytes = net::testing::encodeFrame({id, 0, 0, userId, body});
    EXPECT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    std::vector<uint8_t> in;
    for (int round = 0; round < 500; ++round) {
      server_.pump(5);
      pollfd p{fd_, POLLIN, 0};
      while (::poll(&p, 1, 0) > 0) {
        uint8_t buffer[8192];
        ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        in.insert(in.end(), buffer, buffer + n);
      }
      size_t used = 0;
      if (auto frame = net::testing::decodeFrame(in, used)) return *frame;
    }
    ADD_FAILURE() << "no reply to " << id;
    return {};
  }

  template <typename RS, typename RQ>
  RS ask(RQ request, uint32_t userId = 0, GameFrame* header = nullptr) {
    auto body = request.getByte();
    EXPECT_TRUE(body.ok());
    GameFrame reply =
        exchange(static_cast<uint16_t>(RQ::ID), body.ok() ? body.value()->bytes() : std::vector<uint8_t>{}, userId);
    EXPECT_EQ(reply.id, RS::ID);
    if (header) *header = reply;
    RS rs;
    auto in = lib::CustomByteArray::create();
    in->writeBytes(std::span<const uint8_t>(reply.body));
    in->setPosition(0);
    rs.readByte(*in);
    EXPECT_TRUE(rs.decodedWhole()) << rs.className();
    return rs;
  }

  net::SC_PACK_USER_LOGIN_RS login(const std::string& name, const std::string& password) {
    net::CS_PACK_USER_LOGIN_RQ rq;
    rq.mstrAccountName = name;
    rq.mstrPwd = password;
    rq.miLoginMode = 1;
    rq.miPlatformID = 1;
    return ask<net::SC_PACK_USER_LOGIN_RS>(rq);
  }

  DevServer server_;
  std::vector<std::string> log_;
  uint16_t port_ = 0;
  int fd_ = -1;
  bool connected_ = false;
};

TEST_F(DevServerTest, TheLoginRoadIsAnsweredFromTheSamplePlayer) {
  ASSERT_NE(port_, 0);
  ASSERT_TRUE(connected_);

  net::CS_PACK_CLIENT_UPDATE_CFG_RQ version;
  version.miPlatformID = 1;
  version.mstrVer = "1.2.36";
  EXPECT_EQ(ask<net::SC_PACK_CLIENT_UPDATE_CFG_RS>(version).mstrNewVer, "1.2.36");

  net::CS_PACK_ZONE_GROUP_LIST_RQ groups;
  auto groupList = ask<net::SC_PACK_ZONE_GROUP_LIST_RS>(groups);
  ASSERT_EQ(groupList.moZoneGroupList->size(), 1u);
  ASSERT_EQ(groupList.moRecommendSvrList->size(), 1u);
  EXPECT_EQ(groupList.moRecommendSvrList->front()->miZoneID, 1u);
  net::CS_PACK_ZONE__LIST_RQ zones;
  zones.miGroupID = groupList.moZoneGroupList->front()->miZoneGroupID;
  EXPECT_EQ(ask<net::SC_PACK_ZONE__LIST_RS>(zones).moZoneList->size(), 2u);

  auto logged = login("dev", "dev");
  ASSERT_EQ(logged.miResult, 0);
  const uint32_t account = logged.miAccountID;
  EXPECT_EQ(account, 10001u);

  net::CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ entry;
  entry.miAccountID = account;
  entry.miZoneID = 1;
  entry.mstrVersion = "1.2.36";
  auto address = ask<net::SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS>(entry);
  EXPECT_EQ(address.miResult, 0u);
  EXPECT_EQ(address.miEntryIP, 0x7F000001u);  // 127.0.0.1: the zone server is this server
  EXPECT_EQ(address.miEntryPort, port_);

  net::CS_PACK_ACCOUNT_USER_LIST_RQ roles;
  roles.miAccountID = account;
  auto roleList = ask<net::SC_PACK_ACCOUNT_USER_LIST_RS>(roles);
  ASSERT_EQ(roleList.moUserList->size(), 1u);
  const uint32_t user = roleList.moUserList->front()->miUserID;

  net::CS_PACK_PLAYER_ENTER_GAME_RQ enter;
  enter.miAccountID = account;
  GameFrame header;
  auto entered = ask<net::SC_PACK_PLAYER_ENTER_GAME_RS>(enter, user, &header);
  EXPECT_EQ(entered.miResult, 0u);
  EXPECT_EQ(header.userId, user);  // the client drops a reply 6 for another user
  EXPECT_EQ(entered.moPlayerInfo->mstrPlayerName, roleList.moUserList->front()->mstrUserName);
  EXPECT_GT(entered.moPlayerInfo->miLv, 0u);

  auto bag = ask<net::SC_PACK_PLAYER_PROPS_LIST_RS>(net::CS_PACK_PLAYER_PROPS_LIST_RQ(), user);
  // The sample's items and the bag's starting fragment stacks.
  EXPECT_EQ(bag.moProps->size(), 5u + arrayAt(at(server_.sample(), "bag"), "props").size());
  auto cooldowns = ask<net::SC_PACK_PLAYER_LOTTERY_DATA_RS>(net::CS_PACK_PLAYER_LOTTERY_DATA_RQ(), user);
  EXPECT_EQ(cooldowns.moLotteryData->size(), 2u);
  auto cards = ask<net::SC_PACK_PLAYER_CARD_LIST_RS>(net::CS_PACK_PLAYER_CARD_LIST_RQ(), user);
  ASSERT_EQ(cards.moCards->size(), 11u);  // with the evolution sample's ready card
  ASSERT_EQ(cards.moCombatCards->size(), 9u);
  EXPECT_EQ(cards.moCombatCards->front(), entered.moPlayerInfo->miCaptainCardID);
  EXPECT_EQ(cards.moCards->front()->moEquipIDList->size(), 1u);
  auto progress = ask<net::SC_PACK_PLAYER_PROGRESS_DATA_RS1>(net::CS_PACK_PLAYER_PROGRESS_DATA_RQ1(), user);
  EXPECT_EQ(progress.moCompletedInsts->size(), 6u);
  EXPECT_EQ(progress.miMainInstProgress, 105u);

  // Each request is logged with its fields; the password is not.
  ASSERT_FALSE(log_.empty());
  bool loginLogged = false;
  for (const auto& line : log_) {
    EXPECT_EQ(line.find("\"dev\",\"mstrPwd\":\"dev\""), std::string::npos) << line;
    loginLogged = loginLogged || line.find("<- 1 CS_PACK_USER_LOGIN_RQ") != std::string::npos;
  }
  EXPECT_TRUE(loginLogged);
}

TEST_F(DevServerTest, BadRequestsGetTheServersErrorResults) {
  ASSERT_TRUE(connected_);
  // A login body cut short, and one with bytes left over.
  GameFrame cut = exchange(net::CS_PACK_USER_LOGIN_RQ::ID, {0, 0, 0});
  ASSERT_EQ(cut.id, net::SC_PACK_USER_LOGIN_RS::ID);
  auto code = [](const GameFrame& f) {
    return f.body.size() < 4 ? 0u : static_cast<uint32_t>(net::testing::getLe(f.body, 0, 4));
  };
  EXPECT_EQ(code(cut), kMalformed);
  net::CS_PACK_ACCOUNT_USER_LIST_RQ roles;
  roles.miAccountID = 10001;
  auto body = roles.getByte().value()->bytes();
  body.push_back(7);
  EXPECT_EQ(code(exchange(net::CS_PACK_ACCOUNT_USER_LIST_RQ::ID, body)), kMalformed);

  // Requests for an account that has not logged in, and a wrong password.
  EXPECT_EQ(ask<net::SC_PACK_ACCOUNT_USER_LIST_RS>(roles).miResult, kNotLoggedIn);
  EXPECT_EQ(static_cast<uint32_t>(login("dev", "wrong").miResult), kWrongPassword);
  EXPECT_EQ(static_cast<uint32_t>(login("nobody", "dev").miResult), kWrongPassword);

  ASSERT_EQ(login("dev", "dev").miResult, 0);
  net::CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ entry;
  entry.miAccountID = 10001;
  entry.miZoneID = 99;
  EXPECT_EQ(ask<net::SC_PACK_GET_ZONE_ENTRY_ADDRESS_RS>(entry).miResult, kUnknownZone);

  // Role names: empty, too long and taken are refused; a new one joins the role list under a new id.
  struct Case {
    std::string name;
    uint32_t result;
  } cases[] = {{"", kBadRoleName}, {"这个名字实在是太长了啊", kBadRoleName}, {"云中剑", kBadRoleName}, {"新侠客", 0}};
  for (const auto& c : cases) {
    net::CS_PACK_PLAYER_CREATE_RQ create;
    create.miAccountID = 10001;
    create.miSelectCardID = 1002;
    create.mstrPlayerName = c.name;
    GameFrame header;
    auto created = ask<net::SC_PACK_PLAYER_CREATE_RS>(create, 0, &header);
    EXPECT_EQ(created.miResult, c.result) << c.name;
    if (c.result == 0) {
      EXPECT_EQ(created.moPlayerInfo->mstrPlayerName, c.name);
      EXPECT_EQ(header.userId, 20002u);  // the client takes its user id from this reply
    }
  }
  EXPECT_EQ(ask<net::SC_PACK_ACCOUNT_USER_LIST_RS>(roles).moUserList->size(), 2u);
  net::CS_PACK_PLAYER_ENTER_GAME_RQ enter;
  enter.miAccountID = 10001;
  auto entered = ask<net::SC_PACK_PLAYER_ENTER_GAME_RS>(enter, 20002);
  EXPECT_EQ(entered.moPlayerInfo->mstrPlayerName, "新侠客");
  EXPECT_EQ(entered.moPlayerInfo->miLv, 1u);

  // An id the server does not serve is logged and gets no reply; the next request still does.
  const auto unknown = net::testing::encodeFrame({999, 0, 0, 0, {1, 2}});
  ::send(fd_, unknown.data(), unknown.size(), MSG_NOSIGNAL);
  EXPECT_EQ(login("dev", "dev").miResult, 0);
  bool noted = false;
  for (const auto& line : log_) noted = noted || line.find("999 not served") != std::string::npos;
  EXPECT_TRUE(noted);
}

// A new account's role is the player the server serves from its creation: a new role's record and progress
// (no stage cleared), and its first fight spends its own spirit, which stays within the level's cap.
TEST_F(DevServerTest, ACreatedRoleStartsAsANewRoleAndFightsOnItsOwnRecord) {
  server_.setPlayer(samplePlayer("newcomer.json"));
  auto tables = readFightTables(sourceDir() + "/content/tables");
  ASSERT_TRUE(tables.ok()) << tables.status().toString();
  server_.setTables(tables.value());

  auto logged = login("newcomer", "dev");
  ASSERT_EQ(logged.miResult, 0);
  net::CS_PACK_PLAYER_CREATE_RQ create;
  create.miAccountID = logged.miAccountID;
  create.mstrPlayerName = "新侠客";
  GameFrame header;
  const auto created = ask<net::SC_PACK_PLAYER_CREATE_RS>(create, 0, &header);
  ASSERT_EQ(created.miResult, 0u);
  EXPECT_EQ(created.moPlayerInfo->miLv, 1u);
  EXPECT_EQ(created.moPlayerInfo->miExp, 0u);
  EXPECT_EQ(created.moPlayerInfo->miSpirit, 60u);
  ASSERT_FALSE(created.moAward->moCardList->empty());
  EXPECT_EQ(created.moPlayerInfo->miCaptainCardID, created.moAward->moCardList->front()->miCardID);

  const auto progress = ask<net::SC_PACK_PLAYER_PROGRESS_DATA_RS1>(net::CS_PACK_PLAYER_PROGRESS_DATA_RQ1{}, header.userId);
  EXPECT_TRUE(progress.moCompletedInsts->empty()) << "no stage cleared, no stars";
  EXPECT_EQ(progress.miMainInstProgress, 0u);
  EXPECT_TRUE(progress.moTasks->empty());
  // The client asks for no bag after the creation: a later session finds the items the creation handed, which
  // the client holds.
  ASSERT_FALSE(created.moAward->moPropsList->empty());
  const auto later = ask<net::SC_PACK_PLAYER_PROPS_LIST_RS>(net::CS_PACK_PLAYER_PROPS_LIST_RQ{}, header.userId);
  std::set<uint32_t> stored;
  for (const auto& p : *later.moProps) stored.insert(p->miPropsID);
  for (const auto& p : *created.moAward->moPropsList) EXPECT_EQ(stored.count(p->miPropsID), 1u) << p->miPropsID;

  net::CS_PACK_PLAYER_START_COMBAT_RQ1 fight;
  fight.miInstID = 101;
  fight.miCombatIdx = 1;
  std::vector<uint32_t> places(9, 0);
  places[0] = created.moPlayerInfo->miCaptainCardID;
  fight.miPosCount = static_cast<uint8_t>(places.size());
  *fight.moPosSet = places;
  const auto fought = ask<net::SC_PACK_PLAYER_START_COMBAT_RS1>(fight, header.userId);
  ASSERT_EQ(fought.miResult, 0u);
  EXPECT_EQ(fought.miCurSpirit, 58u) << "the new role's 60 less the stage's 2, below the first level's cap of 61";
  net::CS_PACK_PLAYER_ENTER_GAME_RQ enter;
  enter.miAccountID = logged.miAccountID;
  const auto entered = ask<net::SC_PACK_PLAYER_ENTER_GAME_RS>(enter, header.userId);
  EXPECT_EQ(entered.moPlayerInfo->mstrPlayerName, "新侠客");
  EXPECT_EQ(entered.moPlayerInfo->miSpirit, 58u) << "the role as it stands, not as it was created";
}

// The picked role's starter leads the created role, and the role owns its starters in that line-up: a
// later session's card list hands back the same cards and places the client made at the creation.
TEST_F(DevServerTest, ThePickedRoleLeadsAndTheLineUpOutlivesARestart) {
  server_.setPlayer(samplePlayer("newcomer.json"));
  const rt::Array& starters = arrayAt(server_.sample(), "starterCards");
  ASSERT_EQ(starters.size(), 4u) << "one starter for each role of the creation window";
  auto logged = login("newcomer", "dev");
  ASSERT_EQ(logged.miResult, 0);
  net::CS_PACK_PLAYER_CREATE_RQ create;
  create.miAccountID = logged.miAccountID;
  create.miSelectCardID = 2;  // the third role
  create.mstrPlayerName = "新侠女";
  GameFrame header;
  const auto created = ask<net::SC_PACK_PLAYER_CREATE_RS>(create, 0, &header);
  ASSERT_EQ(created.miResult, 0u);
  std::vector<uint32_t> given;
  for (const auto& card : *created.moAward->moCardList) given.push_back(card->miCardID);
  const std::vector<uint32_t> expected{starters.get(2).toUint32(), starters.get(0).toUint32(),
                                       starters.get(1).toUint32(), starters.get(3).toUint32()};
  EXPECT_EQ(given, expected);
  EXPECT_EQ(created.moPlayerInfo->miCaptainCardID, expected[0]);

  // The next session: the same four cards, the leader first, the others after him, no bench.
  logged = login("newcomer", "dev");
  net::CS_PACK_PLAYER_ENTER_GAME_RQ enter;
  enter.miAccountID = logged.miAccountID;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_ENTER_GAME_RS>(enter, header.userId).moPlayerInfo->miCaptainCardID, expected[0]);
  const auto list = ask<net::SC_PACK_PLAYER_CARD_LIST_RS>(net::CS_PACK_PLAYER_CARD_LIST_RQ{}, header.userId);
  std::vector<uint32_t> owned;
  for (const auto& card : *list.moCards) owned.push_back(card->miCardID);
  EXPECT_EQ(owned, expected);
  std::vector<uint32_t> team = expected;
  team.resize(9, 0);
  EXPECT_EQ(*list.moCombatCards, team);
}

TEST_F(DevServerTest, AFrameArrivingInPiecesIsAnsweredOnceWhole) {
  net::CS_PACK_PLAYER_GET_ZONE_LIST_RQ rq;
  const auto bytes =
      net::testing::encodeFrame({net::CS_PACK_PLAYER_GET_ZONE_LIST_RQ::ID, 0, 0, 0, rq.getByte().value()->bytes()});
  const std::span<const uint8_t> all(bytes);
  EXPECT_TRUE(server_.handle(7, all.first(10)).empty());
  EXPECT_TRUE(server_.handle(7, all.subspan(10, bytes.size() - 11)).empty());
  const auto reply = server_.handle(7, all.last(1));
  size_t used = 0;
  auto frame = net::testing::decodeFrame(reply, used);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->id, net::SC_PACK_PLAYER_GET_ZONE_LIST_RS::ID);
  EXPECT_EQ(used, reply.size());
  // A header claiming less than itself can never complete: it is dropped, and the connection goes on.
  EXPECT_TRUE(server_.handle(7, std::vector<uint8_t>(16, 0)).empty());
  EXPECT_FALSE(server_.handle(7, all).empty());
}

}  // namespace
}  // namespace devserver
