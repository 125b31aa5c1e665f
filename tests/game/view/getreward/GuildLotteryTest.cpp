// The guild lottery: the cool-downs fetched on every activation before the list fills, the rows the guild
// level shows with their gate and cool-down, the checks of a draw in order, the draw sent as one of lottery
// type 1, and the coin label.

#include <gtest/gtest.h>

#include "game/control/Scene.h"
#include "game/handle/GetRewardMsgCount.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/view/getreward/BangPaiGetReward.h"
#include "game/view/getreward/BangPaiRewardCompoent.h"
#include "tests/game/view/getreward/GetRewardFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"

namespace view::getreward::testing {
namespace {

using view::testing::named;

// Runs the guild lottery panel against scripted server replies. The constructor fills the tables
// and puts the guild at level 2 with 150000 coins; open() activates the panel, which sends the
// cool-down request, and coolDowns() answers it, so rows exist only after both calls. The recorded
// window names in opened show whether a tapped draw was answered by an alert instead of a request.
class GuildLotteryTest : public GetRewardFixture {
 protected:
  GuildLotteryTest() {
    kind(41, 4, 0, 24, 100, 0, {{"teamlv_display", 1}, {"teamlv_need", 1}, {"type1", 1}, {"id1", 1001}});
    // With the guild at level 2, kind 42 is listed (display level 1) but gated (needed level 3),
    // while kind 43 waits for level 5 and stays off the list. That is why three kinds give two
    // rows.
    kind(42, 4, 0, 24, 100, 0, {{"teamlv_display", 1}, {"teamlv_need", 3}, {"type2", 2}, {"id2", 0}});
    kind(43, 4, 0, 24, 100, 0, {{"teamlv_display", 5}});
    tablesReady();
    view::services().info().alliance().setLevel(2);
    view::services().info().alliance().me().setMoney(150000);
    frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
      opened.push_back(a.empty() ? "" : a[0].toString());
    })).release();
  }
  std::shared_ptr<BangPaiGetReward> open() {
    switchTo("view_showBangPaiRewardPanel");
    settle();
    return item<BangPaiGetReward>("view_showBangPaiRewardPanel");
  }
  // Takes pairs of kind id and remaining time. The reply carries the kind id (41) in
  // miLotteryType, whereas a draw request carries it in miLotteryTypeID. An empty vector is a
  // successful reply with nothing cooling down.
  void coolDowns(std::vector<std::pair<uint32_t, int32_t>> kinds) {
    game::net::SC_PACK_PLAYER_LOTTERY_DATA_RS rs;
    for (auto [k, s] : kinds) {
      auto d = std::make_shared<game::net::Stru_LOTTERY_DATA>();
      d->miLotteryType = k;
      d->miRemainTime = s;
      rs.moLotteryData->push_back(d);
    }
    rs.miLotteryCount = static_cast<uint32_t>(kinds.size());
    answer(rs);
  }
  std::vector<std::string> opened;
};

TEST_F(GuildLotteryTest, ListsAfterTheCoolDownsAndChecksEachDraw) {
  auto p = open();
  ASSERT_TRUE(p);
  ASSERT_TRUE(sent<game::net::CS_PACK_PLAYER_LOTTERY_DATA_RQ>());
  EXPECT_TRUE(view::testing::allOf<view::getreward::BangPaiRewardCompoent>(*p).empty()) << "nothing before the reply";
  coolDowns({{41, 7200}});
  ASSERT_EQ(view::testing::allOf<view::getreward::BangPaiRewardCompoent>(*p).size(), 2u) << "a kind above the guild level is not listed";
  auto cooling = view::testing::allOf<view::getreward::BangPaiRewardCompoent>(*p)[0], gated = view::testing::allOf<view::getreward::BangPaiRewardCompoent>(*p)[1];
  EXPECT_TRUE(named(*cooling, "coolDown"));
  EXPECT_FALSE(named(*cooling, "gate"));
  EXPECT_TRUE(named(*gated, "gate"));
  EXPECT_FALSE(named(*gated, "coolDown"));
  EXPECT_EQ(cooling->icons().size(), 1u);
  ASSERT_TRUE(named(*p, "coins"));

  // Cleared so that the exact comparison after the tap sees only what the tap opened.
  opened.clear();
  tapOn(*named(*cooling, "draw"));
  EXPECT_EQ(opened, (std::vector<std::string>{"view_gameAlert"})) << "the cool-down answers first";
  EXPECT_FALSE(sent<game::net::CS_PACK_PLAYER_LOTTERY_RQ1>());

  scene::closeAllWindows();
  // A fresh activation fetches again; without the cool-down the draw goes out as one of type 1.
  tapAt(320, 300);
  switchTo("view_showBangPaiRewardPanel");
  coolDowns({});
  // Still 2 after the second reply: a refill that appended to the old rows would give 4.
  ASSERT_EQ(view::testing::allOf<view::getreward::BangPaiRewardCompoent>(*p).size(), 2u);
  EXPECT_FALSE(named(*view::testing::allOf<view::getreward::BangPaiRewardCompoent>(*p)[0], "coolDown")) << "refilling leaves no cool-down text behind";
  tapOn(*named(*view::testing::allOf<view::getreward::BangPaiRewardCompoent>(*p)[0], "draw"));
  auto rq = sent<game::net::CS_PACK_PLAYER_LOTTERY_RQ1>();
  ASSERT_TRUE(rq);
  EXPECT_EQ(rq->miLotteryType, 1u);
  EXPECT_EQ(rq->miLotteryTypeID, 41u);
  EXPECT_EQ(rq->miLotteryTimes, 1u);
  auto won = award(1);
  answer(won);
  // The price of 100 comes from kind 41's table row, so 149900 coins remain.
  EXPECT_EQ(view::services().info().alliance().me().money(), 150000u - 100);
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "hand_finish_task 51") +
                std::count(bridges.begin(), bridges.end(), "hand_finish_task 52"),
            0) << "guild draws count for no quest";
}

TEST_F(GuildLotteryTest, AFetchThatFailsLeavesTheListEmpty) {
  auto p = open();
  game::net::SC_PACK_PLAYER_LOTTERY_DATA_RS refused;
  refused.miResult = 0x80000001u;
  answer(refused);
  EXPECT_TRUE(view::testing::allOf<view::getreward::BangPaiRewardCompoent>(*p).empty());
  // The coin label appears with the filled list in the test above, so its absence shows that a
  // refused reply stops the filling altogether.
  EXPECT_FALSE(named(*p, "coins"));
}

}  // namespace
}  // namespace view::getreward::testing
