// The friend list through a fake connection controller: the record-to-model table (shared with the assist
// list), the throttle on the manual clock, the gift counters, the waiting overlay and every way a fetch
// can end.

#include "game/handle/GetFriendListCout.h"

#include <algorithm>

#include "frame/time/TimeObj.h"
#include "game/handle/GetStrangerListCount.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "tests/game/handle/FriendListFixture.h"

namespace handle {
namespace {

using namespace game::net;
using testing::friendRecord;
using testing::FriendListTest;

TEST_F(FriendListTest, RecordBecomesAFriendAndAnAssist) {
  const auto record = friendRecord(8, 120);
  const double nowMs = 1394337907999.0;
  const auto f = GetFriendListCout::friendFromRecord(*record, nowMs);
  EXPECT_EQ(f.id(), 8u);
  EXPECT_EQ(f.name(), "p8");
  EXPECT_EQ(f.loginedTime(), 11u);
  EXPECT_EQ(f.status(), 1u);
  EXPECT_EQ(f.friendLv(), 33u);
  EXPECT_EQ(f.friendPower(), 4000u);
  EXPECT_EQ(f.friendBlessing(), 1394337907u + 120u);
  EXPECT_EQ(f.relation(), 2u);
  EXPECT_EQ(f.captionCardTypeId(), 501u);
  EXPECT_EQ(f.captionCardLv(), 9u);
  EXPECT_EQ(f.captionCardSkillId(), 77u);
  ASSERT_EQ(f.swapItemList()->size(), 1u);
  const auto item = model::PropsModel::fromRow(f.swapItemList()->get(0).objectRef());
  EXPECT_EQ(item.planId(), 1201u);
  EXPECT_EQ(item.type(), 3u);
  EXPECT_EQ(item.count(), 4u);

  const auto s = GetStrangerListCount::strangerFromRecord(*record, nowMs);
  EXPECT_EQ(s.id(), 8u);
  EXPECT_EQ(s.friendBlessing(), 1394337907u + 120u);
  EXPECT_EQ(s.captionCardLv(), 9u);
  // A blessing of 0 is the current second.
  EXPECT_EQ(GetStrangerListCount::strangerFromRecord(*friendRecord(8, 0), nowMs).friendBlessing(), 1394337907u);
}

TEST_F(FriendListTest, FriendListIsFetchedOncePerInterval) {
  var("getFriendListSpace", "60");
  int failed = 0;
  GetFriendListCout::friendList([this] { ++done; }, [&failed] { ++failed; });
  ASSERT_EQ(socket->sent.size(), 1u);
  const auto& sent = socket->sent.front();
  EXPECT_EQ(sent.flags.repeat, 2u);
  EXPECT_TRUE(sent.flags.closeWhenDone);
  EXPECT_FALSE(sent.flags.alertOnFailure);
  EXPECT_TRUE(sent.flags.showWaiting);
  EXPECT_EQ(overlay->calls, (std::vector<std::string>{"场景.打开提示|请求好友列表|5000|false"}));

  info().friendList().addItem(model::FriendModel());
  SC_PACK_PLAYER_FRIEND_LIST_RS rs;
  rs.miFriends->push_back(friendRecord(5));
  rs.miFriends->push_back(friendRecord(6));
  rs.miFriendGivingGiftFriendIDList->assign({5, 0, 9});
  rs.miSwapPropsUpdateTimer = 1800;
  rs.miSwapPropsCount = 2;
  socket->answer(rs);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(overlay->calls.back(), "场景.关闭提示");
  const auto friends = info().friendList().getAll();
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[1].id(), 6u);
  auto gift = info().friendGift();
  ASSERT_EQ(gift.giftFriendIdList()->size(), 2u);
  EXPECT_EQ(gift.giftFriendIdList()->get(0).toUint32(), 5u);
  EXPECT_EQ(gift.giftFriendIdList()->get(1).toUint32(), 9u);
  EXPECT_EQ(gift.swapPropTime(), 1800u);
  EXPECT_EQ(gift.swapCount(), 2u);
  EXPECT_EQ(all().sys().asTemp().getFriendListLastTime(), frame::g::time().getTime());

  advance(30000);
  GetFriendListCout::friendList([this] { ++done; });
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(done, 2);
  advance(30000);
  GetFriendListCout::friendList([this] { ++done; });
  EXPECT_EQ(socket->sent.size(), 1u);
}

TEST_F(FriendListTest, FetchThatDoesNotSucceedClosesTheOverlayKeepsTheThrottleOpenAndTellsTheCaller) {
  var("getFriendListSpace", "60");
  int failed = 0;
  const auto onFailed = [&failed] { ++failed; };
  const auto closes = [&] { return std::count(overlay->calls.begin(), overlay->calls.end(), "场景.关闭提示"); };
  // Refused: the server's text.
  GetFriendListCout::friendList([this] { ++done; }, onFailed);
  SC_PACK_PLAYER_FRIEND_LIST_RS refused;
  refused.miResult = 0x80000003u;
  refused.miFriends->push_back(friendRecord(1));
  socket->answer(refused);
  EXPECT_EQ(socket->windows.back(), "view_gameAlert");
  EXPECT_EQ(closes(), 1);
  // Another reply id: the login window, no longer only a log line.
  GetFriendListCout::friendList([this] { ++done; }, onFailed);
  SC_PACK_PLAYER_FRIEND_LIST_RS rs;
  rs.miFriends->push_back(friendRecord(1));
  socket->answer(rs, 26);
  EXPECT_EQ(socket->windows.back(), "view_loginview");
  EXPECT_EQ(closes(), 2);
  // A final failure.
  GetFriendListCout::friendList([this] { ++done; }, onFailed);
  socket->fail();
  EXPECT_EQ(closes(), 3);
  EXPECT_TRUE(logged("request failed"));

  EXPECT_EQ(done, 0);
  EXPECT_EQ(failed, 3);
  EXPECT_TRUE(info().friendList().getAll().empty());
  EXPECT_EQ(all().sys().asTemp().getFriendListLastTime(), 0);
  GetFriendListCout::friendList([this] { ++done; });
  EXPECT_EQ(socket->sent.size(), 1u);
}

TEST_F(FriendListTest, SharedErrorHandlerFetchesTheFriendListAgainButNotOnItsOwnRefusal) {
  GetFriendListCout::installBridge();
  var("getFriendListSpace", "600");
  GetFriendListCout::friendList();
  answerFriends({});
  all().socketError(0x8000EA6Du);
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(socket->sent.front().request->bagID(), 21u);
  // The list's own reply with that code is shown once and asks nothing more.
  SC_PACK_PLAYER_FRIEND_LIST_RS refused;
  refused.miResult = 0x8000EA6Du;
  socket->answer(refused);
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_EQ(all().sys().asTemp().getFriendListLastTime(), 0);
}

// The friends tab waits for the list while a refusal with the friend-list code asks for it again: the fetch
// under way may have been answered before that change, so a second follows its answer, and the tab hears
// the list of the second. A fetch that was lost ends the tab's wait without another.
TEST_F(FriendListTest, ARefetchAskedWhileTheFetchWaitsFollowsItAndTheCallerHearsTheSecond) {
  GetFriendListCout::installBridge();
  var("getFriendListSpace", "600");
  for (bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "lost" : "answered");
    all().sys().asTemp().setGetFriendListLastTime(0);
    int tabDone = 0, tabFailed = 0;
    GetFriendListCout::friendList([&] { ++tabDone; }, [&] { ++tabFailed; });
    all().socketError(0x8000EA6Du);  // another reply's refusal: the shared handler asks again
    ASSERT_EQ(socket->sent.size(), 1u) << "one fetch at a time";
    if (lost) {
      socket->fail();
    } else {
      answerFriends({friendRecord(1)});
      ASSERT_EQ(socket->sent.size(), 1u) << "the refetch follows";
      EXPECT_EQ(tabDone, 0);
      answerFriends({friendRecord(1), friendRecord(2)});
      EXPECT_EQ(info().friendList().getAll().size(), 2u);
    }
    EXPECT_EQ(tabDone, lost ? 0 : 1);
    EXPECT_EQ(tabFailed, lost ? 1 : 0);
    EXPECT_TRUE(socket->sent.empty());
  }
}

}  // namespace
}  // namespace handle
