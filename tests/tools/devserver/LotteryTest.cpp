// The development server's lottery: a draw charges its price once and credits the pool's next prizes to
// the sample, ten draws give ten, a short balance or an unknown kind is refused with nothing changed, and
// the wheel pays its currency and lowers the spins left; with the content's tables the lottery table prices
// the draws and a guild draw pays in guild coins.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/net/task.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

constexpr auto sample = testing::samplePlayer;

class LotteryServerTest : public ::testing::Test {
 protected:
  net::SC_PACK_PLAYER_LOTTERY_RS1 draw(uint32_t type, uint32_t kind, uint32_t times) {
    net::CS_PACK_PLAYER_LOTTERY_RQ1 rq;
    rq.miLotteryType = type;
    rq.miLotteryTypeID = kind;
    rq.miLotteryTimes = times;
    auto body = rq.getByte();
    const auto framed = net::testing::encodeFrame({static_cast<uint16_t>(rq.ID), 0, 0, 0, body.value()->bytes()});
    const auto reply = server.handle(1, framed);
    size_t used = 0;
    auto frame = net::testing::decodeFrame(reply, used);
    net::SC_PACK_PLAYER_LOTTERY_RS1 rs;
    if (!frame) {
      ADD_FAILURE() << "no reply";
      return rs;
    }
    EXPECT_EQ(frame->id, net::SC_PACK_PLAYER_LOTTERY_RS1::ID);
    auto in = lib::CustomByteArray::create();
    in->writeBytes(std::span<const uint8_t>(frame->body));
    in->setPosition(0);
    rs.readByte(*in);
    EXPECT_TRUE(rs.decodedWhole());
    return rs;
  }
  double balance(std::string_view field) { return at(at(server.sample(), "player"), field).toNumber(); }
  size_t count(std::string_view list) { return arrayAt(server.sample(), list).size(); }

  DevServer server{sample()};
};

TEST_F(LotteryServerTest, DrawsChargeOnceAndCreditThePoolsNextPrizes) {
  const double points = balance("miFriendPT");
  const size_t cards = count("cards"), props = count("props");
  auto one = draw(1, 101, 1);
  EXPECT_EQ(one.miResult, 0u);
  ASSERT_EQ(one.moAward->moCardList->size(), 1u) << "the pool's first prize is a card";
  EXPECT_EQ(one.moAward->moCardList->front()->miCardTypeID, 1001u);
  EXPECT_EQ(balance("miFriendPT"), points - 10);
  EXPECT_EQ(count("cards"), cards + 1);

  const double ingots = balance("miMoney");
  auto ten = draw(1, 102, 10);
  EXPECT_EQ(ten.miResult, 0u);
  EXPECT_EQ(ten.moAward->moCardList->size() + ten.moAward->moPropsList->size(), 10u);
  EXPECT_EQ(balance("miMoney"), ingots - 252);
  EXPECT_EQ(count("cards"), cards + 1 + ten.moAward->moCardList->size());
  EXPECT_GT(count("props"), props);
  // Every new card has its own instance id.
  std::set<uint32_t> ids;
  for (const auto& c : *ten.moAward->moCardList) ids.insert(c->miCardID);
  EXPECT_EQ(ids.size(), ten.moAward->moCardList->size());
  EXPECT_EQ(ids.count(one.moAward->moCardList->front()->miCardID), 0u);
}

// A drawn item joins the stack of it the bag holds, one stack per item on the server, and the award names that
// stack, so the client grows the same one: the sample holds 3001 x12 (70001), its pool brings 3001 x2 once a
// round and other items it does not hold.
TEST_F(LotteryServerTest, DrawnItemsJoinTheStacksTheBagHolds) {
  at(server.sample(), "player").asObject()->set("miMoney", 10000);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    const auto ten = draw(1, 102, 10);
    ASSERT_EQ(ten.miResult, 0u);
    for (const auto& item : *ten.moAward->moPropsList)
      if (item->miPropsTypeID == 3001) {
        EXPECT_EQ(item->miPropsID, 70001u) << "the stack held";
        EXPECT_EQ(item->miCount, 2u) << "what the draw brought";
      }
  }
  std::map<std::pair<uint32_t, uint32_t>, int> stacks;
  const rt::Array& props = arrayAt(server.sample(), "props");
  for (size_t i = 0; i < props.size(); ++i)
    if (at(props.get(i), "miPropsType").toUint32() != 2)
      ++stacks[{at(props.get(i), "miPropsType").toUint32(), at(props.get(i), "miPropsTypeID").toUint32()}];
  for (const auto& [item, rows] : stacks) EXPECT_EQ(rows, 1) << "item " << item.second;
  for (size_t i = 0; i < props.size(); ++i) {
    if (at(props.get(i), "miPropsID").toUint32() == 70001) {
      EXPECT_EQ(at(props.get(i), "miCount").toUint32(), 12u + 3 * 2);
    }
  }
}

TEST_F(LotteryServerTest, RefusalsChangeNothing) {
  at(server.sample(), "player").asObject()->set("miMoney", 20);
  const size_t cards = count("cards");
  for (auto [kind, times] : std::vector<std::pair<uint32_t, uint32_t>>{{102, 1}, {77, 1}, {101, 3}}) {
    SCOPED_TRACE(kind);
    EXPECT_NE(draw(1, kind, times).miResult, 0u);
  }
  EXPECT_EQ(balance("miMoney"), 20);
  EXPECT_EQ(count("cards"), cards);
}

TEST_F(LotteryServerTest, TheWheelPaysItsCurrencyAndLowersTheSpinsLeft) {
  const double ingots = balance("miMoney");
  const int32_t spins = at(at(server.sample(), "lottery"), "turnTableRemain").toInt32();
  auto rs = draw(2, 106, 1);
  EXPECT_EQ(rs.miResult, 0u);
  ASSERT_EQ(rs.moAward->moAwardValueList->size(), 1u);
  EXPECT_EQ(rs.moAward->moAwardValueList->front()->miChgPropertyType, 10u);
  EXPECT_EQ(balance("miMoney"), ingots + rs.moAward->moAwardValueList->front()->miTargetValue);
  EXPECT_EQ(at(at(server.sample(), "lottery"), "turnTableRemain").toInt32(), std::max(0, spins - 1));
}

// With the content's tables the price is the lottery table's (the client shows that one), and a guild draw
// is paid from the player's share of his guild's gold.
TEST_F(LotteryServerTest, TheLotteryTablePricesAndGuildDrawsPayInGuildCoins) {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok()) << tables.status().toString();
  server.setTables(tables.value());
  // The guild draw is a kind the sample does not price.
  const auto coins = [this] { return at(at(at(server.sample(), "guild"), "member"), "miGuildGold").toNumber(); };
  const double before = coins();
  const size_t cards = count("cards"), props = count("props");
  EXPECT_EQ(draw(4, 41, 1).miResult, 0u);
  EXPECT_EQ(coins(), before - 100);
  EXPECT_EQ(count("cards") + count("props"), cards + props + 1);
  at(at(server.sample(), "guild"), "member").asObject()->set("miGuildGold", 99);
  EXPECT_NE(draw(4, 41, 1).miResult, 0u) << "short of guild coins";
  EXPECT_EQ(coins(), 99);
}

// A new role draws the card draw his tutorial points at with what he starts with, and gets a card of it.
TEST(NewcomerLotteryTest, ANewRoleDrawsTheTutorialsCardDraw) {
  DevServer newcomer{testing::samplePlayerOf("newcomer.json")};
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
  ASSERT_TRUE(tables.ok()) << tables.status().toString();
  newcomer.setTables(tables.value());
  // The record a role created on this server starts from.
  const rt::Object* fresh = at(newcomer.sample(), "newRole").asObject();
  ASSERT_TRUE(fresh);
  newcomer.sample().asObject()->set("player", rt::Value(fresh->clone()));
  const double ingots = at(at(newcomer.sample(), "player"), "miMoney").toNumber();
  net::CS_PACK_PLAYER_LOTTERY_RQ1 rq;
  rq.miLotteryType = 1;
  rq.miLotteryTypeID = 2;
  rq.miLotteryTimes = 1;
  const auto rs = testing::ask<net::SC_PACK_PLAYER_LOTTERY_RS1>(newcomer, rq);
  EXPECT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.moAward->moCardList->size(), 1u) << "the first prize of the newcomer's pool is a card";
  EXPECT_EQ(at(at(newcomer.sample(), "player"), "miMoney").toNumber(), ingots - 280);
}

}  // namespace
}  // namespace devserver
