// The slot geometry as a table: stage heights, the boss rules and their first-condition-wins order, the
// truncated half steps, the bench and the fixed points.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/ClassWideState.h"
#include "game/model/BattleModel.h"
#include "game/view/game/TeamSize.h"

namespace view::game {
namespace {

// A look of 0 stands for an empty place, which keeps the entries after it at their own index.
struct Enemy {
  uint32_t look;
  bool boss;
};

// The index picks the slot, 128 plus the index, so the fourth entry stands at 131.
std::shared_ptr<::game::model::BattleModel> enemies(std::vector<Enemy> list) {
  auto b = std::make_shared<::game::model::BattleModel>();
  for (const auto& e : list) b->opposites.push_back({.miCardTypeID = e.look, .miStatus = e.boss ? 1u : 0u});
  return b;
}

class TeamSizeTest : public ::testing::Test {
 protected:
  // TeamSize keeps its points in statics, so without this reset the heights and boss lists of one
  // test would reach the next.
  void TearDown() override { rt::resetClassWideState(); }
};

TEST_F(TeamSizeTest, RowsFollowTheStageHeightUpToFiftyPixels) {
  struct Case {
    const char* name;
    uint32_t height;
    int32_t front, back, quarter;
  };
  // The expected front row is 140 plus half the height above 853, truncated and held to 50: 900
  // adds 23.5, cut to 23, which gives 163, while 1136 would add 141 and stops at 190. The back row
  // lies 190 further out.
  const Case cases[] = {{"853", 853, 140, 330, 213}, {"900", 900, 163, 353, 225}, {"1136", 1136, 190, 380, 284}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TeamSize::getP0_5(c.height);
    EXPECT_EQ(TeamSize::getSizePoint(0).y, c.front);
    EXPECT_EQ(TeamSize::getSizePoint(5).y, c.back);
    EXPECT_EQ(TeamSize::getSizePoint(128).y, -c.front);
    EXPECT_EQ(TeamSize::getSizePoint(133).y, -c.back);
    EXPECT_EQ(TeamSize::p4.x, 0);
    EXPECT_EQ(TeamSize::p4.y, c.back);
    EXPECT_EQ(TeamSize::centerTop.y, -c.quarter);
    EXPECT_EQ(TeamSize::centerEnd.y, c.quarter);
  }
  EXPECT_EQ(TeamSize::getSizePoint(3).x, -180);
  EXPECT_EQ(TeamSize::getSizePoint(130).x, 180);
}

TEST_F(TeamSizeTest, BossesMoveTheEnemyPointsByTheirRules) {
  struct Point {
    uint32_t slot;
    int32_t x, y;
  };
  struct Case {
    const char* name;
    std::vector<Enemy> enemies;
    std::vector<Point> want;
  };
  // Height 960 is past the cap, so unshifted rows stand at 190 and 380. Half steps of 27.5 are cut
  // toward zero: -190 - 27.5 gives -217, and -380 + 27.5 gives -352. A full step is 55, as in -190
  // - 55 = -245.
  const Case cases[] = {
      {"boss at 129, empty back row",
       {{1, false}, {2, true}, {3, false}},
       {{128, -210, -190}, {129, 0, -217}, {130, 210, -190}}},
      {"boss at 129, a card behind 128",
       {{1, false}, {2, true}, {3, false}, {4, false}},
       {{128, -180, -190}, {130, 210, -190}, {131, -180, -380}, {133, 180, -380}}},
      {"boss at 132, all occupied",
       {{1, false}, {2, false}, {3, false}, {4, false}, {5, true}, {6, false}},
       {{128, -180, -190}, {129, 0, -135}, {130, 180, -190}, {131, -180, -380}, {132, 0, -352}, {133, 180, -380}}},
      {"boss at 128 with 131 occupied keeps its column",
       {{1, true}, {2, true}, {3, false}, {4, false}},
       {{128, -180, -190}}},
      {"boss at 128 alone", {{1, true}}, {{128, -150, -245}}},
      {"boss at 131 alone", {{0, false}, {0, false}, {0, false}, {4, true}}, {{131, -150, -325}, {128, -180, -135}}},
  };
  TeamSize::getP0_5(960);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The heights are set once before the loop, so each call has to replace the boss lists the
    // previous case left.
    TeamSize::getInfo(*enemies(c.enemies));
    for (const auto& p : c.want) {
      SCOPED_TRACE(p.slot);
      const auto got = TeamSize::getSizePoint(p.slot);
      EXPECT_EQ(got.x, p.x);
      EXPECT_EQ(got.y, p.y);
    }
  }
}

TEST_F(TeamSizeTest, BenchAndUnknownSlotsHaveNoPlace) {
  TeamSize::getP0_5(960);
  // 127 and 134 sit just outside the enemy slots 128 to 133.
  for (uint32_t slot : {6u, 7u, 8u, 10u, 127u, 134u}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(TeamSize::getSizePoint(slot).x, 0);
    EXPECT_EQ(TeamSize::getSizePoint(slot).y, 0);
  }
  // The empty optional tells a slot without a place from a point at the origin, which getSizePoint
  // cannot do.
  EXPECT_FALSE(TeamSize::getStaticPoint(6).has_value());
  ASSERT_TRUE(TeamSize::getStaticPoint(2).has_value());
  EXPECT_EQ(TeamSize::getStaticPoint(2)->x, 180);
}

TEST_F(TeamSizeTest, OwnPointsIgnoreTheBossLists) {
  TeamSize::getP0_5(960);
  // With a boss in all six enemy slots, a shift leaking to the own side would move these rows off
  // 190 and 380.
  TeamSize::getInfo(*enemies({{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}}));
  EXPECT_EQ(TeamSize::getSizePoint(1).y, 190);
  EXPECT_EQ(TeamSize::getSizePoint(4).y, 380);
}

}  // namespace
}  // namespace view::game
