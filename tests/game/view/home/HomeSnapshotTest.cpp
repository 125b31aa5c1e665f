// A PNG of the home screen over solid stand-in pictures, with the colours checked at points the layout fixes.

#include <gtest/gtest.h>

#include "tests/game/view/home/HomeFixture.h"
#include "tests/support/Widgets.h"

namespace view::home::testing {
namespace {

constexpr uint32_t kPlaza = 0x406040, kStrip = 0x202060, kTopButton = 0xC08030;
constexpr uint32_t kPlate = 0x806040, kLitLabel = 0xE0E0E0, kDarkLabel = 0x505050, kLitIcon = 0x4080C0, kDarkIcon = 0x303030;

class HomeSnapshotTest : public HomeFixture {
 protected:
  static uint32_t rgb(rt::StageRenderer& r, double x, double y) {
    return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
  }
};

TEST_F(HomeSnapshotTest, HomeScreen) {
  art["art/main_quanbtbg.png"] = {180, 110, 0xFF000000 | kPlate};
  art["art/main_quanbtbg2.png"] = {180, 110, 0xFF000000 | kPlate};
  for (int id = 0; id < kBuildings; ++id) {
    const std::string n = std::to_string(id);
    art["art/main_c_bt" + n + ".png"] = {110, 130, 0xFF000000 | kLitIcon};
    art["art/main_d_bt" + n + ".png"] = {110, 130, 0xFF000000 | kDarkIcon};
    art["art/main_c_tx" + n + ".png"] = {96, 30, 0xFF000000 | kLitLabel};
    art["art/main_d_tx" + n + ".png"] = {96, 30, 0xFF000000 | kDarkLabel};
  }
  user().setLevel(11);  // evolution (12) is still dark, strengthening (1) lit
  auto index = openHome();
  // The strip ends at 240 (its ornaments), so the plaza stands 80 lower: at 260, 470 on the stage.
  auto plaza = view::testing::named(*index, "bg");
  ASSERT_TRUE(plaza);
  ASSERT_EQ(plaza->y(), 260);
  ASSERT_EQ(plaza->scaleY(), 1);
  auto& r = snap("home_screen.png");
  constexpr double top = 210 + 260;  // the plaza's top on the stage
  EXPECT_EQ(rgb(r, 372, top + 312 + 20), kDarkLabel);  // building 4's label below its anchor
  EXPECT_EQ(rgb(r, 157, top + 312 + 20), kLitLabel);   // building 5's
  EXPECT_EQ(rgb(r, 265, top + 312 + 20), kPlaza);      // between them
  EXPECT_EQ(rgb(r, 157, top + 312 - 60), kLitIcon);    // building 5's icon stands on its foot
  EXPECT_EQ(rgb(r, 13 + 80, top + 230 - 60), kPlaza);  // right of building 6's icon (110 wide)
  EXPECT_EQ(rgb(r, 265, top + 158 - 60), kDarkIcon);   // the guild in the middle, dark below 15
  // The top buttons show below the top bar; the strip's ground beside the last slot.
  EXPECT_EQ(rgb(r, 230 + 44, 240), kTopButton);
  EXPECT_EQ(rgb(r, 136 + 88 + 3, 240), kStrip);  // between the pictures of buttons 1 and 2
  EXPECT_EQ(rgb(r, 610, 300), kStrip);
}

}  // namespace
}  // namespace view::home::testing
