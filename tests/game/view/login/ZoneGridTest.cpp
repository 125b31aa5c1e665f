// The zone panels' grids.

#include "game/view/login/ZoneGrid.h"

#include <gtest/gtest.h>

namespace view::login {
namespace {

// Index 4 with top 50 falls in column 1 of row 1: 28 + 210 = 238 across, 50 + 80 = 130 down.
// Recent zones sit 304 apart.
TEST(ZoneGridTest, ThreeARowAndTwoRecent) {
  EXPECT_EQ(zoneGridPosition(0, 24), (Point{28, 24}));
  EXPECT_EQ(zoneGridPosition(2, 24), (Point{448, 24}));
  EXPECT_EQ(zoneGridPosition(3, 24), (Point{28, 104}));
  EXPECT_EQ(zoneGridPosition(4, 50), (Point{238, 130}));
  EXPECT_EQ(recentZonePosition(0), (Point{22, 26}));
  EXPECT_EQ(recentZonePosition(1), (Point{326, 26}));
  EXPECT_EQ(kRecentZonesShown, 2u);
}

}  // namespace
}  // namespace view::login
