// The development server's campaign answers from the sample player: the assist players the stage list
// gathers, whose details the assist choice's portrait tap asks for like any other player's.

#include <gtest/gtest.h>

#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "tools/devserver/DevServer.h"
#include "tests/tools/devserver/ServerFixture.h"

namespace devserver {
namespace {

namespace net = game::net;

using CampaignTest = testing::ServerTest;

TEST_F(CampaignTest, TheAssistPlayersComeWithTheirCaptainsAndTheirDetailsAreKnown) {
  auto assists = ask<net::SC_PACK_PLAYER_ASSIST_LIST_RS>(net::CS_PACK_PLAYER_ASSIST_LIST_RQ{});
  ASSERT_EQ(assists.miCount, 1u);
  ASSERT_EQ(assists.moAssits->size(), 1u);
  const auto& stranger = *assists.moAssits->front();
  EXPECT_EQ(stranger.miFriendID, 20031u);
  EXPECT_EQ(stranger.miCaptainCardTypeID, 1016u);
  EXPECT_EQ(stranger.miCaptainCardLV, 9u);
  net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ rq;
  rq.miDestPlayerID = stranger.miFriendID;
  auto detail = ask<net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS>(rq);
  EXPECT_EQ(detail.miResult, 0u);
  EXPECT_EQ(detail.miDestPlayerID, 20031u);
  EXPECT_EQ(detail.mstrName, stranger.mstrName);
  ASSERT_EQ(detail.moDetailArmy->moCards->size(), 1u);
  EXPECT_EQ(detail.moDetailArmy->moCards->front()->miCardTypeID, 1016u);
}

}  // namespace
}  // namespace devserver
