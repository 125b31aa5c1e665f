// The web shop of the development server: the goods list, an order that books the goods on the sample
// player, a refused order, a form post whose body comes after its head, and the top-up query reporting the
// credit.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"
#include "tools/devserver/ShopHttp.h"

namespace devserver {
namespace {

namespace net = game::net;

constexpr auto sample = testing::samplePlayer;

std::string body(const std::string& reply) { return reply.substr(reply.find("\r\n\r\n") + 4); }

TEST(ShopHttpTest, TheGoodsListAndAnOrderThatBooksTheGoods) {
  rt::Value s = sample().data;
  auto list = answerShopHttp(s, "POST /getGameGoodsList.php?pt=dev&gameid=1 HTTP/1.1\r\n\r\n", "exampleSessionId=1");
  ASSERT_TRUE(list);
  EXPECT_NE(list->find("<goods><goodsId>100</goodsId><goodsType>30</goodsType>"), std::string::npos) << *list;
  EXPECT_NE(list->find("<money>4.99</money>"), std::string::npos);
  const double money = at(at(s, "player"), "miMoney").toNumber();
  const double total = at(at(s, "player"), "miRechargeValue").toNumber();
  auto order = answerShopHttp(s, "POST /pay/makeorder.php HTTP/1.1\r\n\r\n", "pt=dev.linux.dev&goodsid=2&gid=1");
  ASSERT_TRUE(order);
  EXPECT_EQ(body(*order), "100001");
  EXPECT_EQ(at(at(s, "player"), "miMoney").toNumber(), money + 330);
  EXPECT_EQ(at(at(s, "player"), "miRechargeValue").toNumber(), total + 300);
  EXPECT_EQ(body(*answerShopHttp(s, "POST /pay/makeorder.php HTTP/1.1\r\n\r\n", "goodsid=99")), "0");
  EXPECT_EQ(body(*answerShopHttp(s, "POST /pay/makeorder.php HTTP/1.1\r\n\r\n", "goodsid=100")), "100002");
  EXPECT_EQ(at(at(s, "shop"), "monthCardDays").toNumber(), 30);
  EXPECT_FALSE(answerShopHttp(s, "GET /notice/ HTTP/1.1\r\n\r\n", ""));
}

TEST(ShopHttpTest, AFormPostIsAnsweredOnceItsBodyHasArrived) {
  rt::Value s = sample().data;
  NoticeHttp http(s);
  addShopHttp(http, s);
  const uint16_t port = http.listen(0);
  ASSERT_NE(port, 0);
  std::string reply;
  std::thread client([&] {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) return;
    const std::string head = "POST /pay/makeorder.php HTTP/1.1\r\nContent-Length: 9\r\n\r\n";
    ::send(fd, head.data(), head.size(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::send(fd, "goodsid=1", 9, 0);
    char buffer[1024];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0) reply.append(buffer, static_cast<size_t>(n));
    ::close(fd);
  });
  for (int i = 0; i < 60 && reply.empty(); ++i) http.pump(20);
  client.join();
  EXPECT_EQ(body(reply), "100001") << reply;
}

TEST(ShopHttpTest, TheTopUpQueryReportsWhatTheOrdersBooked) {
  DevServer server(sample());
  ASSERT_TRUE(bookTopUp(server.sample(), "1"));
  net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ rq;
  auto bytes = rq.getByte();
  const auto reply = server.handle(1, net::testing::encodeFrame({static_cast<uint16_t>(rq.ID), 0, 0, 0, bytes.value()->bytes()}));
  size_t used = 0;
  auto frame = net::testing::decodeFrame(reply, used);
  ASSERT_TRUE(frame);
  net::SC_PACK_PLAYER_RECHARGE_MONEY_RS rs;
  auto in = lib::CustomByteArray::create();
  in->writeBytes(std::span<const uint8_t>(frame->body));
  in->setPosition(0);
  rs.readByte(*in);
  EXPECT_EQ(rs.miCurMoney, static_cast<uint32_t>(at(at(server.sample(), "player"), "miMoney").toNumber()));
  EXPECT_EQ(rs.miAddMoney, static_cast<uint32_t>(at(at(server.sample(), "player"), "miRechargeValue").toNumber()));
  EXPECT_GT(rs.miAddMoney, 60u);  // above the sample's total before the order
}

// The client raises the VIP level on the query's reply; the server keeps the same level, so the purchases
// it offers are not refused by the level before the top-up.
TEST(ShopHttpTest, TheLevelATopUpReachesIsKeptAndItsPurchasesAllowed) {
  DevServer server(sample());
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok());
  server.setTables(tables.value());
  rt::Object& player = *at(server.sample(), "player").asObject();
  ASSERT_EQ(player.get("miVIPLv").toNumber(), 1);
  ASSERT_TRUE(bookTopUp(server.sample(), "3"));  // 60 + 6480: the VIP 5 row's 5000
  testing::ask<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>(server, net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ());
  EXPECT_EQ(player.get("miVIPLv").toNumber(), 5);
  testing::ask<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>(server, net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ());
  EXPECT_EQ(player.get("miVIPLv").toNumber(), 5) << "asked again, nothing more";

  // A third power refill of the day: VIP 1 buys two, VIP 5 six.
  player.set("miSpiritBoughtTimers", 2);
  net::CS_PACK_PLAYER_BOUGHT_RQ rq;
  rq.miBoughtType = 1;
  EXPECT_EQ(testing::ask<net::SC_PACK_PLAYER_BOUGHT_RS>(server, rq).miResult, 0u);
  EXPECT_EQ(player.get("miSpiritBoughtTimers").toNumber(), 3);

  // A level set higher by hand is never lowered.
  player.set("miVIPLv", 7);
  testing::ask<net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>(server, net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ());
  EXPECT_EQ(player.get("miVIPLv").toNumber(), 7);
}

}  // namespace
}  // namespace devserver
