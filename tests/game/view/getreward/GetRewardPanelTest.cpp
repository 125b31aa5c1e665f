// The lottery screen as a player meets it: the tabs and their rows, a draw sent after its checks with the
// award applied once, refusals that send nothing and free the buttons, the base-data refresh after five
// minutes, the tutorial anchors and the picture.

#include <gtest/gtest.h>

#include "frame/time/TimeObj.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/getreward/GetItem.h"
#include "game/view/getreward/GetRewardBtn.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "game/view/getreward/GetRewardPanel.h"
#include "game/view/getreward/RewardComponent.h"
#include "game/net/login.h"
#include "tests/game/view/getreward/GetRewardFixture.h"
#include "tests/support/Widgets.h"

// Text layout keeps fontconfig's process-wide cache until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::getreward::testing {
namespace {

using view::testing::named;

// A row's draw buttons, found by the names the row gives them.
std::shared_ptr<GetRewardBtn> oneDraw(const RewardComponent& r) { return named<GetRewardBtn>(r, "oneDraw"); }
std::shared_ptr<GetRewardBtn> tenDraws(const RewardComponent& r) { return named<GetRewardBtn>(r, "tenDraws"); }

class GetRewardPanelTest : public GetRewardFixture {
 protected:
  std::shared_ptr<GetRewardPanel> open() {
    switchTo("view_getRewardPanel");
    settle();
    return item<GetRewardPanel>("view_getRewardPanel");
  }
  static std::vector<int32_t> kinds(const GetRewardPanel& p) {
    std::vector<int32_t> out;
    for (const auto& r : view::testing::allOf<view::getreward::RewardComponent>(p)) out.push_back(r->kind().id);
    return out;
  }
  static std::shared_ptr<RewardComponent> row(const GetRewardPanel& p, int32_t id) {
    for (const auto& r : view::testing::allOf<view::getreward::RewardComponent>(p))
      if (r->kind().id == id) return r;
    return nullptr;
  }
  size_t lotterySends() { return sentCount<game::net::CS_PACK_PLAYER_LOTTERY_RQ1>(); }
};

TEST_F(GetRewardPanelTest, TabsListTheirKindsWithTheirButtonsAndPreviews) {
  auto p = open();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->curTab(), 1);
  EXPECT_EQ(kinds(*p), (std::vector<int32_t>{101, 102, 103}));
  EXPECT_TRUE(tenDraws(*row(*p, 101))) << "two prices, two buttons";
  auto single = row(*p, 103);
  EXPECT_FALSE(tenDraws(*single));
  EXPECT_DOUBLE_EQ(oneDraw(*single)->x(), (RewardComponent::kWidth - 160) / 2) << "one button in the middle";
  const auto first = view::testing::named(*single, "preview0"), second = view::testing::named(*single, "preview1");
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(view::testing::named(*single, "preview2")) << "a pair with a zero id is skipped";
  EXPECT_LT(first->x(), second->x());
  EXPECT_TRUE(model::GuideAnchors::the().find("4_3"));
  EXPECT_TRUE(model::GuideAnchors::the().find("10_3"));

  tapOn(*named(*p, keys::kTextTabOther));
  EXPECT_EQ(p->curTab(), 2);
  EXPECT_EQ(kinds(*p), (std::vector<int32_t>{201})) << "a kind above the player's level is not listed";
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "场景.关闭新手引导"), bridges.end());
  EXPECT_EQ(sounds.size() > 0, true);
}

TEST_F(GetRewardPanelTest, ADrawPassesItsChecksAndTheAwardIsAppliedOnce) {
  auto p = open();
  auto r = row(*p, 102);
  tapOn(*tenDraws(*r));
  ASSERT_EQ(lotterySends(), 1u);
  auto rq = sent<game::net::CS_PACK_PLAYER_LOTTERY_RQ1>();
  EXPECT_EQ(rq->miLotteryType, 1u);
  EXPECT_EQ(rq->miLotteryTypeID, 102u);
  EXPECT_EQ(rq->miLotteryTimes, 10u);
  EXPECT_FALSE(oneDraw(*r)->enabled());
  EXPECT_FALSE(tenDraws(*r)->enabled()) << "both stay disabled while the draw is out";
  tapOn(*tenDraws(*r));
  EXPECT_EQ(lotterySends(), 1u) << "no second draw from a pressed row";

  const size_t before = view::services().info().roleCard().getAll().size();
  auto rs = award(10);
  answer(rs);
  EXPECT_EQ(view::services().info().roleCard().getAll().size(), before + 10);
  EXPECT_DOUBLE_EQ(user().rmb(), 1000 - 252);
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "hand_finish_task 51"), 1);
}

TEST_F(GetRewardPanelTest, RefusalsSendNothingAndFreeTheButtons) {
  user().setFriendship(89);
  auto p = open();
  auto r = row(*p, 101);
  tapOn(*tenDraws(*r));
  EXPECT_EQ(prompts, (std::vector<std::string>{"friendPointNotEnoughAlert"}));
  EXPECT_TRUE(tenDraws(*r)->enabled());
  tapOn(*oneDraw(*r));  // 10 of 89 passes
  EXPECT_EQ(lotterySends(), 1u);

  rows.upsert("lotteryTypeData", "Lottery_typeid", rt::Value(102), {{"lv_need", 30}});  // above the player's 20
  tapOn(*named(*p, keys::kTextTabCards));
  r = row(*p, 102);
  tapOn(*oneDraw(*r));
  EXPECT_EQ(toasts, (std::vector<std::string>{"GZF00023"}));
  EXPECT_TRUE(oneDraw(*r)->enabled()) << "the level toast leaves the buttons alone";
  EXPECT_EQ(lotterySends(), 1u);

  // A price in a currency the client cannot read: not sent, and the player is told the draw is not open.
  rows.upsert("lotteryTypeData", "Lottery_typeid", rt::Value(102), {{"lv_need", 1}, {"costtype", 2}});
  tapOn(*named(*p, keys::kTextTabOther));
  tapOn(*named(*p, keys::kTextTabCards));
  r = row(*p, 102);
  prompts.clear();
  tapOn(*tenDraws(*r));
  EXPECT_EQ(prompts, (std::vector<std::string>{"notOpen"}));
  EXPECT_TRUE(tenDraws(*r)->enabled());
  EXPECT_EQ(lotterySends(), 1u);
}

TEST_F(GetRewardPanelTest, BaseDataRefreshesOnlyAfterMoreThanFiveMinutes) {
  auto p = open();
  auto refreshes = [&] { return sentCount<game::net::CS_PACK_PLAYER_UPDATE_INFO_RQ>(); };
  EXPECT_EQ(refreshes(), 0u) << "not on the activation after building";
  auto again = [&] {
    tapAt(320, 600);  // a press opens the activation gate again
    switchTo("view_getRewardPanel");
  };
  advance(300000 - (frame::g::time().getTime() - p->lastTime()));
  again();
  EXPECT_EQ(refreshes(), 0u) << "exactly five minutes";
  advance(1);
  again();
  ASSERT_EQ(refreshes(), 1u);
  game::net::SC_PACK_PLAYER_UPDATE_INFO_RS rs;
  answer(rs);
  again();
  EXPECT_EQ(refreshes(), 1u) << "the clock starts again";
}

TEST_F(GetRewardPanelTest, Snapshot) {
  useTexts({{"GZF00002", "Draw 1"}, {"GZF00003", "Draw 10"}, {"GZF00005", "%s"}});
  art["art/choujiangbarbg.png"] = {560, 80, 0xFF806040};
  art["art/btn_b_3.png"] = {80, 30, 0xFF2E7D32};
  art["art/chongzhizika.png"] = {100, 90, 0xFFC62828};
  stage->setColor(0x101010);
  auto p = open();
  auto& img = snap("getreward_panel.png");
  auto at = [&](const rt::DisplayObject& d, double x, double y) {
    const auto g = d.localToGlobal({x, y});
    return img.pixel(static_cast<int>(g.x), static_cast<int>(g.y));
  };
  auto first = row(*p, 101), second = row(*p, 102);
  EXPECT_EQ(at(*first, 300, 40), 0xFF806040u);                  // the row's background
  EXPECT_EQ(at(*oneDraw(*first), 4, 4), 0xFF2E7D32u);         // its one-draw button
  EXPECT_EQ(at(*second, 470 + 50, 8 + 45), 0xFFC62828u);        // the card-draw picture of a kind-2 row
  EXPECT_NE(at(*first, 470 + 50, 8 + 45), 0xFFC62828u);         // none on a kind-1 row
}

// The list stands under the back arrow and the tabs on either tab: a tap on any of them reaches it.
TEST_F(GetRewardPanelTest, TheBackArrowAndTheTabsTakeATapAcrossTheirWholeFaces) {
  art["art/bt_back.png"] = {32, 32};  // the pack's size
  auto p = open();
  ASSERT_TRUE(p);
  for (std::string_view tab : {keys::kTextTabOther, keys::kTextTabCards}) {
    SCOPED_TRACE(std::string(tab));
    tapOn(*named(*p, tab));
    for (std::string_view name : {std::string_view("back"), keys::kTextTabCards, keys::kTextTabOther}) {
      SCOPED_TRACE(std::string(name));
      auto widget = named(*p, name);
      ASSERT_TRUE(widget);
      // The arrow's face is its picture: the rest of its touch square gives way to the list beneath.
      const auto arrow = std::dynamic_pointer_cast<view::components::DisplayButton>(widget);
      EXPECT_TRUE(view::testing::reachedAcross(*stage, *widget, arrow ? *arrow->background() : *widget));
    }
  }
}

}  // namespace
}  // namespace view::getreward::testing
