// Where the lottery screens place the ten-draw reveal and the prize wheel, and the named prompt each
// shortage of a refused draw shows.

#include <gtest/gtest.h>

#include <cmath>

#include "game/view/getreward/DrawRoad.h"
#include "game/view/getreward/LotteryLayout.h"
#include "tests/game/view/getreward/GetRewardFixture.h"

namespace view::getreward::testing {
namespace {

// Checks the layout functions as plain arithmetic, with no stage, and then the prompts through the
// fixture that records them. Three numberings meet in the ten-draw part: backUnder() leads from a
// big card to its back, dealSlotOf() from the back to its slot, and dealSlot() from the slot to a
// top-left corner. The reveal and the wheel depend on these agreeing.
TEST(LotteryLayoutTest, TenDrawLayout) {
  EXPECT_EQ(bigCardCentre(0), (Point{100, 572}));
  EXPECT_EQ(bigCardCentre(4), (Point{540, 572}));
  EXPECT_EQ(bigCardCentre(5), (Point{100, 740}));
  EXPECT_EQ(bigCardCentre(9), (Point{540, 740}));
  // The slots run right to left along the top row and then left to right along the bottom, so
  // slots 4 and 5 share the column at x 50.
  const Point slots[] = {{490, 512}, {380, 512}, {270, 512}, {160, 512}, {50, 512},
                         {50, 680},  {160, 680}, {270, 680}, {380, 680}, {490, 680}};
  for (size_t j = 0; j < 10; ++j) EXPECT_EQ(dealSlot(j), slots[j]) << j;
  for (size_t k = 0; k < 10; ++k) {
    // Backs are dealt from the last index down: back 9 goes to slot 0 with no delay, back 0 to
    // slot 9 with a delay of 0.9.
    EXPECT_EQ(dealSlotOf(k), 9 - k);
    EXPECT_DOUBLE_EQ(dealDelay(k), 0.1 * static_cast<double>(9 - k));
  }
  // Each big card lies over the back dealt to its own row and column.
  for (size_t i = 0; i < 10; ++i) {
    const Point slot = dealSlot(dealSlotOf(backUnder(i)));
    // Adding 50 and 60 leads from a slot's corner to the centre of a 100 by 120 back. Big card 0
    // at (100, 572) belongs to slot 4 at (50, 512), which back 5 fills.
    EXPECT_EQ(slot.x + 50, bigCardCentre(i).x) << i;
    EXPECT_EQ(slot.y + 60, bigCardCentre(i).y) << i;
  }
  EXPECT_DOUBLE_EQ(turnDelayMs(0), 0);
  EXPECT_DOUBLE_EQ(turnDelayMs(4), 332);
  EXPECT_DOUBLE_EQ(turnDelayMs(9), 0) << "the bottom row turns from the right";
  EXPECT_DOUBLE_EQ(turnDelayMs(5), 332);
  // The fan: index 4 and 9 stay, the others turn about the pivot, keeping their distance to it.
  const Pose still = fanPose(4);
  EXPECT_DOUBLE_EQ(still.x, 257);
  EXPECT_DOUBLE_EQ(still.y, 13);
  const Pose left = fanPose(0);
  EXPECT_DOUBLE_EQ(left.rotation, 40);
  // A turn about the pivot (320, 163) keeps the corner's distance, about 162.7; the tolerance
  // absorbs the rounding of the trigonometry.
  EXPECT_NEAR(std::hypot(left.x - 320, left.y - 163), std::hypot(257 - 320, 13 - 163), 1e-9);
  EXPECT_GT(left.x, 257) << "clockwise on screen moves the top-left corner right";
  EXPECT_DOUBLE_EQ(fanPose(5).rotation, -40);
}

TEST(LotteryLayoutTest, WheelSectorsPicturesAndTurns) {
  const Pose top = sectorPose(0);
  EXPECT_NEAR(top.x, 0, 1e-9);
  EXPECT_NEAR(top.y, -210, 1e-9);
  const Pose left = sectorPose(1);
  EXPECT_LT(left.x, 0) << "counter-clockwise from the top";
  EXPECT_DOUBLE_EQ(left.rotation, -36);
  EXPECT_NEAR(sectorPose(5).y, 210, 1e-9);
  for (size_t s = 0; s < 10; ++s) EXPECT_NEAR(std::hypot(sectorPose(s).x, sectorPose(s).y), 210, 1e-9);

  EXPECT_EQ(prizePicture(10, 87), "art/icon_m_bg_yb1.png");
  // 886 and 887 stand on both sides of the upper step for type 10; the pair 188887 and 188888 does
  // the same for the lower step of type 4.
  EXPECT_EQ(prizePicture(10, 886), "art/icon_m_bg_yb2.png");
  EXPECT_EQ(prizePicture(10, 887), "art/icon_m_bg_yb.png");
  EXPECT_EQ(prizePicture(4, 188887), "art/icon_m_bg_yl1.png");
  EXPECT_EQ(prizePicture(4, 188888), "art/icon_m_bg_yl2.png");
  EXPECT_EQ(prizePicture(4, 888887), "art/icon_m_bg_yl.png");
  EXPECT_EQ(prizePicture(99, 1), "art/ipadair.png");
  EXPECT_EQ(prizePicture(98, 1), "art/choujiang_dianhuaka.png");

  EXPECT_EQ(wholeTurns(0), 5);
  // The range from 0 to 1 is cut into five parts of 0.2, giving 5 to 9 turns, so 0.199 still gives
  // 5 and 0.2 already gives 6.
  EXPECT_EQ(wholeTurns(0.199), 5);
  EXPECT_EQ(wholeTurns(0.2), 6);
  EXPECT_EQ(wholeTurns(0.999), 9);
  EXPECT_DOUBLE_EQ(targetAngle(7, 2), 360 * 7 + 72);
  // Whatever the turns, the stop sector ends at the top.
  for (int32_t n = 5; n <= 9; ++n) EXPECT_DOUBLE_EQ(std::fmod(targetAngle(n, 3) + sectorPose(3).rotation, 360), 0);
}

class LotteryPromptTest : public GetRewardFixture {};

TEST_F(LotteryPromptTest, EachShortageShowsItsNamedPrompt) {
  const std::pair<Shortage, const char*> cases[] = {{Shortage::GoodsBag, "goodsBagFull"},
                                                    {Shortage::Silver, "silverNotEnoughAlert"},
                                                    {Shortage::Ingots, "RmbNotEnoughAlert"},
                                                    {Shortage::FriendPoints, "friendPointNotEnoughAlert"},
                                                    {Shortage::TopUp, "alertChongZhiTip"}};
  for (const auto& [shortage, name] : cases) {
    SCOPED_TRACE(name);
    prompts.clear();
    showRefusal({Refusal::Prompt, shortage});
    EXPECT_EQ(prompts, (std::vector<std::string>{name}));
  }
}

}  // namespace
}  // namespace view::getreward::testing
