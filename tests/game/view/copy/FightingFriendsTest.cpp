// The assist choice on the main stage: the three blocks and their rows, choosing a candidate or skipping
// (what the formation is handed), the clear of a cool-down by its currency, and the return button.

#include "game/view/copy/FightingFriends.h"

#include <gtest/gtest.h>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/system/GuideAnchors.h"
#include "game/handle/PVPDataManager.h"
#include "game/view/copy/FightFriendsComponent.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "tests/game/handle/HandleFixture.h"
#include "tests/game/view/copy/CampaignFixture.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::testing {
namespace {

using copy::FightFriendsComponent;
using copy::FightingFriends;

class FightingFriendsTest : public CampaignFixture {
 protected:
  FightingFriendsTest() {
    expectErrorLine("获取失败");  // the formation is another screen, not made here
    item("view_gameFormation", "test.NotBuiltHere", true);
    expectErrorLine("getAssetClassObj view_gameFormation");
    const double now = std::trunc(frame::g::wallClockMs() / 1000);
    auto friends = rt::Array::create();
    friends->push(rt::Value(rt::Object::create({{"id", 50001}, {"name", "Resting"}, {"status", 1},
                                                {"friendBlessing", now + 3601}, {"relation", 0}})));
    friends->push(rt::Value(rt::Object::create({{"id", 50002}, {"name", "Away"}, {"status", 0}})));
    friends->push(rt::Value(rt::Object::create({{"id", 50003}, {"name", "Ready"}, {"status", 1},
                                                {"friendBlessing", now}, {"relation", 1}})));
    info->set("friendList", rt::Value(friends));
    auto strangers = rt::Array::create();
    strangers->push(rt::Value(rt::Object::create({{"id", 60001}, {"name", "Stranger"}})));
    info->set("strangerList", rt::Value(strangers));
    info->get("user").objectRef()->set("friendship", 100);
    useTexts({{"GZA11001", "%s"}, {"GZA11003", "+%s"}, {"GZA11005", "%sh"}, {"GZA11007", "%s"}});
    frame::g::event().addEventBridge(rt::Value(owner), "场景.购买提示", rt::makeFunction([this](rt::Args a) {
      prompts.push_back(a.empty() ? "" : a[0].toString());
    })).release();
    copyRecord().set("helpFriendType", 2);
    copyRecord().set("helpFriendId", 7);
  }
  std::shared_ptr<FightingFriends> open() {
    switchTo("view_FightingFriends");
    settle();
    return frame::g::loader().asset().asset().getAssetClassObj("view_FightingFriends").nativeRef<FightingFriends>();
  }
  std::vector<std::shared_ptr<FightFriendsComponent>> rows(const FightingFriends& screen) {
    std::vector<std::shared_ptr<FightFriendsComponent>> out;
    for (const auto& cell : screen.list()->getAllContent())
      if (auto r = std::dynamic_pointer_cast<FightFriendsComponent>(cell)) out.push_back(r);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
    return out;
  }
  void tapList(const FightingFriends& screen, double x, double y) {
    pressAndRelease(screen.list()->content()->localToGlobal({x, y}));
  }
  std::shared_ptr<rt::Object> owner = rt::Object::create();
  std::vector<std::string> prompts;
};

TEST_F(FightingFriendsTest, ReadyFriendsThenStrangersThenRestingFriends) {
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  auto list = rows(*screen);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->friendId, 50003u);
  EXPECT_EQ(list[0]->text("friendPointTxt"), "+150");
  EXPECT_EQ(list[1]->friendId, 60001u);
  EXPECT_EQ(list[1]->text("friendPointTxt"), "");
  EXPECT_EQ(list[2]->friendId, 50001u);
  EXPECT_EQ(list[2]->text("hours"), "2h");
  EXPECT_EQ(list[2]->text("price"), "2000");
  EXPECT_EQ(screen->pointPrice(), 2000);
  EXPECT_EQ(screen->premiumPrice(), 20);
  EXPECT_TRUE(model::GuideAnchors::the().find("1_4"));
  EXPECT_TRUE(model::GuideAnchors::the().find("16_2"));
}

TEST_F(FightingFriendsTest, ChoosingAStrangerHandsItToTheFormation) {
  auto screen = open();
  tapList(*screen, 300, 115 + 50);
  EXPECT_EQ(copyRecord().get("helpFriendType").toInt32(), 2);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 60001u);
  EXPECT_EQ(info->get("FightType").toUint32(), 0u);
  EXPECT_TRUE(logged("[事件桥:弹出窗口]获取失败"));  // "view_gameFormation" was asked for
  EXPECT_EQ(screen->list()->parent(), nullptr);  // emptied before the hand-over
}

TEST_F(FightingFriendsTest, SkipClearsTheChoice) {
  auto screen = open();
  tapOn(*screen->skipButton());
  EXPECT_EQ(copyRecord().get("helpFriendType").toInt32(), 0);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 0u);
}

TEST_F(FightingFriendsTest, AClearWithoutEnoughPointsOffersThemAndChoosesNobody) {
  sys->get("asTemp").objectRef()->set("ShowPointClrFriendHint", false);
  auto screen = open();
  tapList(*screen, 300, 2 * 115 + 50);
  EXPECT_EQ(prompts, std::vector<std::string>{"friendPointNotEnoughAlert"});
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 7u);
}

TEST_F(FightingFriendsTest, AVipShortOfPointsIsAskedToPayInPremiumCurrency) {
  useTexts({{"GVFTIP10004", "Pay %s ingots?"}, {"GVFTIP00004", "Pay %s points?"}});
  info->get("user").objectRef()->set("vip", 4);
  auto screen = open();
  tapList(*screen, 300, 2 * 115 + 50);
  ASSERT_EQ(recorder->alerts.size(), 1u);
  EXPECT_EQ(recorder->alerts[0].content, "Pay 20 ingots?");
  ASSERT_TRUE(recorder->alerts[0].yes);
  recorder->alerts[0].yes->run();
  EXPECT_EQ(prompts, std::vector<std::string>{"RmbNotEnoughAlert"});
}

TEST_F(FightingFriendsTest, APaidClearGoesOnceAndOnlyTheNamedFriendIsUpdated) {
  expectErrorLine("请求清理好友CD失败啦！");
  auto socket = handle::testing::FakeSocket::install();
  sys->get("asTemp").objectRef()->set("ShowPointClrFriendHint", false);
  info->get("user").objectRef()->set("friendship", 2500);
  auto screen = open();
  tapList(*screen, 300, 2 * 115 + 50);
  ASSERT_EQ(socket->sent.size(), 1u);
  auto& rq = socket->front<game::net::CS_PACK_RESET_FIREND_CD_RQ>();
  EXPECT_EQ(rq.miFirendID, 50001u);
  EXPECT_EQ(rq.miType, 0u);
  EXPECT_EQ(socket->frontBytes(), (std::vector<uint8_t>{0x51, 0xC3, 0, 0, 0}));
  EXPECT_EQ(socket->sent.front().repeat, 0u);  // a purchase is never sent again on its own
  // A reply naming another friend changes nobody.
  game::net::SC_PACK_RESET_FIREND_CD_RS other;
  other.miFirendID = 50003;
  socket->answer(other);
  EXPECT_EQ(info->get("user").objectRef()->get("friendship").toNumber(), 2500);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 7u);
  tapList(*screen, 300, 2 * 115 + 50);
  game::net::SC_PACK_RESET_FIREND_CD_RS right;
  right.miFirendID = 50001;
  socket->answer(right);
  EXPECT_EQ(info->get("user").objectRef()->get("friendship").toNumber(), 500);
  EXPECT_EQ(copyRecord().get("helpFriendType").toInt32(), 1);
  EXPECT_EQ(copyRecord().get("helpFriendId").toUint32(), 50001u);
  const auto friends = info->get("friendList").arrayRef();
  EXPECT_EQ(friends->get(0).objectRef()->get("friendBlessing").toNumber(), std::trunc(frame::g::wallClockMs() / 1000));
}

TEST_F(FightingFriendsTest, ADetailReplyAboutAnotherPlayerIsNotCached) {
  expectErrorLine("玩家具体信息出错");
  auto socket = handle::testing::FakeSocket::install();
  auto screen = open();
  tapList(*screen, 100, 50);  // the portrait of friend 50003
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(socket->front<game::net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ>().miDestPlayerID, 50003u);
  game::net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS rs;
  rs.miDestPlayerID = 60001;
  socket->answer(rs);
  EXPECT_EQ(handle::PVPDataManager::getArmyDataByID(60001), nullptr);
  EXPECT_EQ(handle::PVPDataManager::getArmyDataByID(50003), nullptr);
}

}  // namespace
}  // namespace view::testing
