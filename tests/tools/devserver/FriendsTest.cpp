// The development server's friends, answered from the sample player and kept for the run: the list, the
// daily collection, clearing a cool-down, a line-up, befriending, deleting, gifts and the goods swap.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/net/friend.h"
#include "game/net/login.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"

namespace devserver {
namespace {

namespace net = game::net;
using net::testing::GameFrame;

class FriendsTest : public testing::ServerTest {
 protected:
  // Sends one request through the server's frame handling and decodes its one reply.
};

TEST_F(FriendsTest, TheListCarriesTheSampleFriendsAndTheDaysCounters) {
  auto list = ask<net::SC_PACK_PLAYER_FRIEND_LIST_RS>(net::CS_PACK_PLAYER_FRIEND_LIST_RQ{});
  ASSERT_GE(list.miFriends->size(), 3u);
  EXPECT_EQ(list.miFriends->front()->miFriendID, 20011u);
  EXPECT_FALSE(list.miFriends->front()->miSwapPropsList->empty());
  EXPECT_GE(list.miSwapPropsUpdateTimer, 86400u);
}

TEST_F(FriendsTest, TheCollectionGivesGoodsOnceADay) {
  auto first = ask<net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS>(net::CS_PACK_PLAYER_GET_UPDATE_SWAP_RQ{});
  EXPECT_EQ(first.miResult, 0u);
  EXPECT_FALSE(first.miPropsList->empty());
  auto again = ask<net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS>(net::CS_PACK_PLAYER_GET_UPDATE_SWAP_RQ{});
  EXPECT_NE(again.miResult, 0u);
  EXPECT_LT(ask<net::SC_PACK_PLAYER_FRIEND_LIST_RS>(net::CS_PACK_PLAYER_FRIEND_LIST_RQ{}).miSwapPropsUpdateTimer, 86400u);
}

TEST_F(FriendsTest, ASwapTakesThePiecesGivenAndGivesTheOfferedGood) {
  net::CS_PACK_PLAYER_FIREND_SWAP_RQ rq;
  rq.miPropsID = 70001;  // 12 of item 3001
  rq.miPropsCount = 10;
  rq.miFriendID = 20011;
  rq.miFriendSwapPropsIndext = 0;
  rq.miFriendSwapPropsTypeID = 3002;
  auto rs = ask<net::SC_PACK_PLAYER_FIREND_SWAP_RS>(rq);
  ASSERT_EQ(rs.miResult, 0u);
  EXPECT_EQ(rs.miAddProps->miPropsTypeID, 3002u);
  EXPECT_EQ(rs.miAddProps->miCount, 5u);
  EXPECT_NE(rs.miAddProps->miPropsID, 0u);
  EXPECT_EQ(rs.miFriendID, 20011u);
  EXPECT_EQ(rs.miFriendSwapProps->size(), 2u);
  // The same slot now offers another good: the old type id is refused.
  EXPECT_NE(ask<net::SC_PACK_PLAYER_FIREND_SWAP_RS>(rq).miResult, 0u);
  auto list = ask<net::SC_PACK_PLAYER_FRIEND_LIST_RS>(net::CS_PACK_PLAYER_FRIEND_LIST_RQ{});
  EXPECT_EQ(list.miSwapPropsCount, 1u);
}

TEST_F(FriendsTest, ClearingChargesTheBalanceOrIsRefused) {
  net::CS_PACK_RESET_FIREND_CD_RQ rq;
  rq.miFirendID = 20013;
  rq.miType = 0;  // 2000 friendship points: the sample has 120
  auto refused = ask<net::SC_PACK_RESET_FIREND_CD_RS>(rq);
  EXPECT_NE(refused.miResult, 0u);
  rq.miType = 1;  // 20 ingots of 300
  auto cleared = ask<net::SC_PACK_RESET_FIREND_CD_RS>(rq);
  EXPECT_EQ(cleared.miResult, 0u);
  EXPECT_EQ(cleared.miFirendID, 20013u);
}

TEST_F(FriendsTest, BefriendingGiftsAndDeletingChangeTheList) {
  net::CS_PACK_PLAYER_ADD_FRIEND_RQ add;
  add.miFriendID = 20021;
  auto added = ask<net::SC_PACK_PLAYER_ADD_FRIEND_RS>(add);
  ASSERT_EQ(added.miResult, 0u);
  EXPECT_EQ(added.miFirendData->mstrName, "过路侠客");
  EXPECT_NE(ask<net::SC_PACK_PLAYER_ADD_FRIEND_RS>(add).miResult, 0u);  // a friend already
  net::CS_PACK_PLAYER_FIREND_GIVING_GIFT_RQ gift;
  gift.miFriendID = 20021;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_FIREND_GIVING_GIFT_RS>(gift).miResult, 0u);
  EXPECT_NE(ask<net::SC_PACK_PLAYER_FIREND_GIVING_GIFT_RS>(gift).miResult, 0u);  // once a day
  net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ lineUp;
  lineUp.miDestPlayerID = 20021;
  auto army = ask<net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS>(lineUp);
  EXPECT_EQ(army.miDestPlayerID, 20021u);
  EXPECT_EQ(army.moDetailArmy->moCards->size(), 1u);
  net::CS_PACK_PLAYER_DEL_FRIEND_RQ del;
  del.miDelFirendID = 20021;
  EXPECT_EQ(ask<net::SC_PACK_PLAYER_DEL_FRIEND_RS>(del).miResult, 0u);
  EXPECT_NE(ask<net::SC_PACK_PLAYER_DEL_FRIEND_RS>(del).miResult, 0u);
}

}  // namespace
}  // namespace devserver
