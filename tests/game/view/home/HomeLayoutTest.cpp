// The home screen's layout by tables: the new-mail badge's bounce, the plaza fit, the tap routing and the
// building anchors.

#include <gtest/gtest.h>

#include "game/view/home/HomeLayout.h"

namespace view::home {
namespace {

// The argument runs down from the highest bounce: each step lower halves both height and time, so
// the ratio stays at 24 / 0.15 = 160 for all three.
TEST(HomeLayoutTest, BadgeBouncesHalveInHeightAndTime) {
  EXPECT_EQ(bounceHeight(3), 24);
  EXPECT_EQ(bounceHeight(2), 12);
  EXPECT_EQ(bounceHeight(1), 6);
  EXPECT_DOUBLE_EQ(bounceSeconds(3), 0.15);
  EXPECT_DOUBLE_EQ(bounceSeconds(2), 0.075);
  EXPECT_DOUBLE_EQ(bounceSeconds(1), 0.0375);
}

// Free height is the centre's height less the top (180) and the picture (500), so 710 leaves 30.
// Growth counts only what exceeds 30, (100 - 30) / 500 = 0.14, while shrinking counts the whole
// shortfall, 31 / 500.
TEST(HomeLayoutTest, PlazaScalesOutsideThirtyAndCapsAtOnePointTwo) {
  // A 600 x 500 picture under a strip whose bottom is at 100: top at 180.
  struct Case {
    double centre;
    int64_t free;
    double scale, y;
  };
  for (const auto& c : {
           Case{710, 30, 1, 180},                                 // exactly 30: unscaled
           Case{650, -30, 1, 180},                                // exactly -30: unscaled
           Case{649, -31, 1 - 31.0 / 500, 180},                   // -31 shrinks, y unchanged
           Case{780, 100, 1.14, 180 + 100 - 105},                 // 1 + 70/500; y + 100 - int(500*0.14*1.5)
           Case{2000, 1320, 1.2, 180 + 1320 - 150},               // the cap, 500 x 0.2 x 1.5 = 150
       }) {
    SCOPED_TRACE(c.centre);
    const PlazaFit f = fitPlaza(600, 500, 100, c.centre);
    // Centred across a width of 640: (640 - 600) / 2, the same for every row because scaling
    // leaves x alone.
    EXPECT_EQ(f.x, 20);
    EXPECT_EQ(f.freeHeight, c.free);
    EXPECT_NEAR(f.scale, c.scale, 1e-12);
    EXPECT_EQ(f.y, c.y);
  }
}

// The product is cut, not rounded: 158 x 1.13 = 178.54 gives 178, where rounding would give 179.
TEST(HomeLayoutTest, AnchorsFollowThePlazaScale) {
  EXPECT_EQ(anchorY(4, 1.2), 374);  // 312 x 1.2, truncated
  EXPECT_EQ(anchorY(4, 1), 312);
  EXPECT_EQ(anchorY(1, 0.95), 19);
  EXPECT_EQ(anchorY(0, 1.13), 178);  // 178.54
}

TEST(HomeLayoutTest, BuildingRoutesAndDisplayNames) {
  struct Case {
    int id;
    std::string_view log, item;
    Opening how;
  };
  for (const auto& c : {
           Case{0, "帮派", "view_AllianceMainPanel", Opening::Guild},
           Case{1, "阵法", "view_zhenfa_list", Opening::Module},
           Case{2, "加点", "view_addpoint_card_list", Opening::Module},
           Case{3, "换装", "view_changeEquipPanel", Opening::Module},
           Case{4, "进阶", "view_evolutionPanel", Opening::Module},
           Case{5, "升级", "view_strengthenPanel", Opening::Module},
           Case{6, "背包", "view_saleRoleCard", Opening::Window},
           Case{7, "碎片", "view_fragmentPanel", Opening::Module},
           Case{8, "图鉴", "view_home", Opening::Window},
       }) {
    const BuildingRoute r = buildingRoute(c.id);
    EXPECT_EQ(r.log, c.log) << c.id;
    EXPECT_EQ(r.item, c.item) << c.id;
    EXPECT_EQ(r.how, c.how) << c.id;
  }
  // Only "bt" followed by a single digit from 0 to 8 names a building. "bt10" must not pass as
  // building 1 by its prefix.
  EXPECT_EQ(buildingIdOf("bt0"), 0);
  EXPECT_EQ(buildingIdOf("bt8"), 8);
  EXPECT_EQ(buildingIdOf("bt9"), std::nullopt);
  EXPECT_EQ(buildingIdOf("bt"), std::nullopt);
  EXPECT_EQ(buildingIdOf("bt10"), std::nullopt);
  EXPECT_EQ(buildingIdOf("top"), std::nullopt);
}

// Left and top edges belong to a button, right and bottom edges do not: button 1 covers x from 126
// up to but not including 214, and y from -60 up to but not including 28.
TEST(HomeLayoutTest, TopButtonRectangles) {
  EXPECT_EQ(topButtonAt(126, -60), 1);
  EXPECT_EQ(topButtonAt(213.9, 27.9), 1);
  EXPECT_EQ(topButtonAt(214, 0), std::nullopt);  // between 1 and 2
  EXPECT_EQ(topButtonAt(220, 0), 2);
  EXPECT_EQ(topButtonAt(317, 0), 3);
  EXPECT_EQ(topButtonAt(502, 27), 4);
  EXPECT_EQ(topButtonAt(503, 0), std::nullopt);
  EXPECT_EQ(topButtonAt(300, 28), std::nullopt);  // below the row
}

}  // namespace
}  // namespace view::home
