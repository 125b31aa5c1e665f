// The assist list through a fake connection controller: it gathers only players it does not hold, has no
// throttle, and ends every unsuccessful fetch with the overlay closed.

#include "game/handle/GetStrangerListCount.h"

#include "tests/game/handle/FriendListFixture.h"

namespace handle {
namespace {

using namespace game::net;
using testing::friendRecord;
using testing::FriendListTest;

TEST_F(FriendListTest, AssistListGathersOnlyPlayersItDoesNotHold) {
  GetStrangerListCount::strangerList([this] { ++done; });
  ASSERT_EQ(socket->sent.size(), 1u);
  const auto& sent = socket->sent.front();
  EXPECT_EQ(sent.flags.repeat, 2u);
  EXPECT_FALSE(sent.flags.closeWhenDone);
  EXPECT_TRUE(sent.flags.alertOnFailure);
  EXPECT_EQ(overlay->calls, (std::vector<std::string>{"场景.打开提示|请求陌生人助战列表|5000|false"}));
  answerAssists({friendRecord(7, 30)});
  const uint32_t blessing7 = info().strangerList().getAll()[0].friendBlessing();

  // No throttle; player 7 keeps its old values, 8 joins once even when the reply names it twice.
  advance(5000);
  GetStrangerListCount::strangerList([this] { ++done; });
  auto again = friendRecord(7, 999);
  again->mstrName = "renamed";
  answerAssists({again, friendRecord(8), friendRecord(8)});
  EXPECT_EQ(strangerIds(), (std::vector<uint32_t>{7, 8}));
  EXPECT_EQ(info().strangerList().getAll()[0].name(), "p7");
  EXPECT_EQ(info().strangerList().getAll()[0].friendBlessing(), blessing7);
  EXPECT_EQ(done, 2);

  // Another reply id ends the fetch with the login window; the list stays.
  GetStrangerListCount::strangerList([this] { ++done; });
  SC_PACK_PLAYER_ASSIST_LIST_RS rs;
  rs.moAssits->push_back(friendRecord(9));
  socket->answer(rs, 22);
  EXPECT_EQ(socket->windows.back(), "view_loginview");
  EXPECT_EQ(overlay->calls.back(), "场景.关闭提示");
  EXPECT_EQ(strangerIds(), (std::vector<uint32_t>{7, 8}));
  EXPECT_EQ(done, 2);
}

TEST_F(FriendListTest, FetchWithoutAControllerLeavesNoOverlayOpen) {
  frame::g::event().removeEventBridge(rt::Value(), "Socket.发送");
  GetStrangerListCount::strangerList([this] { ++done; });
  EXPECT_EQ(overlay->calls, (std::vector<std::string>{"场景.关闭提示"}));
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace handle
