// The prize wheel: its ten sectors on the circle, the spin through the lottery handler, the stop under the
// pointer whatever the whole turns, the second spin from upright, the spins left, the closing after the
// last spin and after a failure, and its picture.

#include <gtest/gtest.h>

#include <cmath>

#include "game/handle/GetRewardMsgCount.h"
#include "game/view/getreward/TurnTablePanel.h"
#include "tests/game/view/getreward/GetRewardFixture.h"
#include "tests/support/Widgets.h"


namespace view::getreward::testing {
namespace {

using view::testing::named;

class TurnTableTest : public GetRewardFixture {
 protected:
  TurnTableTest() {
    kind(106, 2, 0, 10, 0, 0);
    const int32_t rowsOf[10][3] = {{10, 50, 0},     {4, 20000, 0},  {1, 1, 1001},   {10, 886, 0},  {4, 888887, 0},
                                   {98, 1, 0},      {10, 50, 0},    {4, 188888, 0}, {10, 87, 0},   {1, 1, 1021}};
    for (int i = 0; i < 10; ++i)
      rows.upsert("zhuanpanxianshi", "id", rt::Value(i + 1),
                  {{"type", rowsOf[i][0]}, {"value", rowsOf[i][1]}, {"award_id", rowsOf[i][2]}, {"tips", 100 + i}});
    rows.upsert("zhuanpanxianshi", "id", rt::Value(11), {{"type", 99}, {"value", 1}, {"award_id", 0}, {"tips", 999}});
    tablesReady();
    handle::GetRewardMsgCount::turnTableRemain() = 1;
  }
  std::shared_ptr<TurnTablePanel> open() {
    push("view_showTurnTable");
    settle();
    return item<TurnTablePanel>("view_showTurnTable");
  }
  static double upright(double rotation) {
    const double r = std::fmod(rotation, 360);
    return r < 0 ? r + 360 : r;
  }
  game::net::SC_PACK_PLAYER_LOTTERY_RS1 won(uint32_t type, int32_t amount) { return award(0, {}, {{type, amount}}); }
};

TEST_F(TurnTableTest, SectorsStandOnTheCircleAndTheSpinStopsUnderThePointer) {
  auto wheel = open();
  ASSERT_TRUE(wheel && wheel->parent());
  EXPECT_DOUBLE_EQ(wheel->y(), (960 - 900) / 2.0);
  EXPECT_DOUBLE_EQ(named<rt::Sprite>(*wheel, "wheel")->x(), 320);
  EXPECT_DOUBLE_EQ(named<rt::Sprite>(*wheel, "wheel")->y(), 390);
  ASSERT_EQ(named<rt::Sprite>(*wheel, "wheel")->numChildren(), 10) << "the top prize row is no sector";
  auto s1 = named<rt::Sprite>(*wheel, "wheel")->getChildAt(1);
  EXPECT_NEAR(s1->x(), -210 * std::sin(36 * M_PI / 180), 1e-9);
  EXPECT_NEAR(upright(s1->rotation()), 324, 1e-9) << "turned 36 degrees counter-clockwise";
  EXPECT_TRUE(named<rt::Sprite>(*wheel, "wheel")->cacheAsBitmap());

  tapOn(*named(*wheel, "start"));
  auto rq = sent<game::net::CS_PACK_PLAYER_LOTTERY_RQ1>();
  ASSERT_TRUE(rq);
  EXPECT_EQ(rq->miLotteryType, 2u);
  EXPECT_EQ(rq->miLotteryTypeID, 106u);
  EXPECT_EQ(rq->miLotteryTimes, 1u);
  EXPECT_FALSE(named(*wheel, "start")) << "no second spin while one is out";
  EXPECT_EQ(wheel->state(), TurnTablePanel::State::Waiting);

  auto rs = won(10, 50);
  answer(rs);
  ASSERT_EQ(wheel->stop(), 0u) << "the earlier of two equal sectors";
  EXPECT_GE(wheel->target(), 1800);
  EXPECT_LT(wheel->target(), 3600);
  EXPECT_DOUBLE_EQ(std::fmod(wheel->target(), 360), 0);
  EXPECT_EQ(handle::GetRewardMsgCount::turnTableRemain(), 1) << "lowered only when the spin has ended";
  advanceWithFrames(5000);
  EXPECT_EQ(wheel->state(), TurnTablePanel::State::Spinning);
  advanceWithFrames(5100);
  EXPECT_NEAR(upright(named<rt::Sprite>(*wheel, "wheel")->rotation()), 0, 1e-6);
  EXPECT_EQ(wheel->state(), TurnTablePanel::State::Ready);
  EXPECT_EQ(handle::GetRewardMsgCount::turnTableRemain(), 0);
  ASSERT_TRUE(named(*wheel, "start")) << "a spin left: the button is back";

  // The second spin starts upright and stops on the card's sector.
  tapOn(*named(*wheel, "start"));
  EXPECT_NEAR(named<rt::Sprite>(*wheel, "wheel")->rotation(), 0, 1e-9);
  auto card = award(1);
  card.moAward->moCardList->front()->miCardTypeID = 1021;
  answer(card);
  EXPECT_EQ(wheel->stop(), 9u);
  advanceWithFrames(10100);
  EXPECT_NEAR(upright(named<rt::Sprite>(*wheel, "wheel")->rotation() + 36 * 9 - 360 * 9), upright(36 * 9 + 36 * 9), 1e-6);
  EXPECT_EQ(wheel->state(), TurnTablePanel::State::Closing) << "no spin left";
  EXPECT_FALSE(named(*wheel, "start"));
  tapAt(20, 20);
  EXPECT_FALSE(wheel->parent()) << "the next press closes it";
}

TEST_F(TurnTableTest, AFailedSpinClosesTheWheel) {
  auto wheel = open();
  tapOn(*named(*wheel, "start"));
  auto refused = won(10, 50);
  refused.miResult = 0x80000001u;
  answer(refused);
  EXPECT_FALSE(wheel->parent());
  EXPECT_EQ(handle::GetRewardMsgCount::turnTableRemain(), 1);
}

// Its close button leaves the wheel before a spin, sending nothing; it is away while a spin is out.
TEST_F(TurnTableTest, TheCloseButtonLeavesBeforeASpinOnly) {
  auto wheel = open();
  auto close = wheel->getChildByName("close");
  ASSERT_TRUE(close);
  tapOn(*named(*wheel, "start"));
  EXPECT_FALSE(close->visible()) << "no way out while the server decides";
  auto rs = won(10, 50);
  answer(rs);
  advanceWithFrames(10100);
  ASSERT_EQ(wheel->state(), TurnTablePanel::State::Ready);
  EXPECT_TRUE(close->visible());
  const size_t spins = sends.size();
  tapOn(*close);
  EXPECT_FALSE(wheel->parent());
  EXPECT_EQ(sends.size(), spins);
}

TEST_F(TurnTableTest, Snapshot) {
  art["art/choujiangkuang_2.png"] = {96, 96, 0xFF6D4C41};
  art["art/choujiangkuang_1.png"] = {96, 96, 0x00000000};  // the front frame is open in its middle
  art["art/icon_m_bg_yb1.png"] = {60, 60, 0xFFFFD54F};
  art["art/choujiang_zhizhen.png"] = {60, 120, 0xFFE53935};
  art["art/choujiang_dikuang.png"] = {620, 860, 0xFF1A237E};
  stage->setColor(0x101010);
  auto wheel = open();
  auto& img = snap("getreward_wheel.png");
  auto at = [&](double x, double y) {
    const auto g = wheel->localToGlobal({x, y});
    return img.pixel(static_cast<int>(g.x), static_cast<int>(g.y));
  };
  // Sector 8 (87 ingots, 288 degrees counter-clockwise: to the right of the top) shows the small ingot
  // picture at its centre; its frame shows around it.
  const double a = 288 * M_PI / 180;
  const double cx = 320 - 210 * std::sin(a), cy = 390 - 210 * std::cos(a);
  EXPECT_EQ(at(cx, cy), 0xFFFFD54Fu);
  EXPECT_EQ(at(cx, cy + 40), 0xFF6D4C41u);
  EXPECT_EQ(at(320, 390 - 210 - 150 + 20), 0xFFE53935u);  // the pointer over the top
  EXPECT_EQ(at(320, 390), 0xFF1A237Eu);                   // the frame behind the wheel's middle
}

}  // namespace
}  // namespace view::getreward::testing
