// The home buildings: their anchors, the lit and dark looks by level, the level watch, the press squash and
// the hop.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/view/home/HomeBgPoint.h"
#include "game/view/home/HomeBt.h"
#include "tests/game/view/home/HomeFixture.h"
#include "tests/support/Widgets.h"

namespace view::home::testing {
namespace {

class HomeBtTest : public HomeFixture {
 protected:
  // Building 4 (evolution) opens at 12.
  std::shared_ptr<HomeBt> building() {
    auto bt = HomeBt::create(4, 0.8);
    stage->addChild(bt);
    return bt;
  }
  bool asked(const std::string& path) { return std::count(requested.begin(), requested.end(), path) > 0; }
};

TEST(HomeBgPointTest, AnchorsFollowThePlazaScale) {
  HomeBgPoint point;
  EXPECT_EQ(point.p(4).y, 312);
  point.setScaleY(1.2);
  EXPECT_EQ(point.p(4).y, 374);  // 312 x 1.2, truncated
  EXPECT_EQ(point.p(4).x, 372);
  EXPECT_EQ(point.p(1).y, 24);
  EXPECT_DOUBLE_EQ(point.s(0), 1);
  EXPECT_DOUBLE_EQ(point.s(8), 0.6);
}

TEST_F(HomeBtTest, ALockedBuildingWatchesTheLevelUntilItOpens) {
  user().setLevel(11);
  auto bt = building();
  EXPECT_EQ(bt->name(), "bt4");
  bt->show();
  EXPECT_TRUE(asked("art/main_quanbtbg2.png"));
  EXPECT_TRUE(asked("art/main_d_bt4.png"));
  EXPECT_TRUE(asked("art/main_d_tx4.png"));
  bt->setShowEff(true);  // a locked building never moves
  const double rest = bt->icon()->y();
  advanceWithFrames(340);
  EXPECT_EQ(bt->icon()->y(), rest);
  requested.clear();
  user().setLevel(12);  // its opening level
  EXPECT_TRUE(asked("art/main_c_tx4.png"));  // the label turns lit at once
  EXPECT_FALSE(asked("art/main_c_bt4.png"));  // the icon at the next showing
  advanceWithFrames(340);
  EXPECT_LT(bt->icon()->y(), rest - 20);  // the wanted hop starts
  requested.clear();
  user().setLevel(13);  // open: the watch has ended
  EXPECT_FALSE(asked("art/main_c_tx4.png"));
  bt->hide();
  EXPECT_EQ(bt->numChildren(), 0);
}

TEST_F(HomeBtTest, PlacesItsPlateIconAndLabel) {
  art["art/main_quanbtbg.png"] = {180, 120, 0xFF806040};
  art["art/main_c_bt4.png"] = {100, 140, 0xFF4080C0};
  art["art/main_c_tx4.png"] = {90, 30, 0xFFE0E0E0};
  user().setLevel(12);
  auto bt = building();
  bt->show();
  requested.clear();
  user().setLevel(13);  // an open building watches no level
  EXPECT_FALSE(asked("art/main_c_tx4.png"));
  auto plate = view::testing::named(*bt, "plate");
  ASSERT_TRUE(plate);
  EXPECT_DOUBLE_EQ(plate->scaleX(), 0.8);
  EXPECT_EQ(plate->x(), -72);            // 144 wide, centred
  EXPECT_EQ(plate->y(), -73);            // int(-92 x 0.8)
  EXPECT_EQ(bt->icon()->y(), -5);
  EXPECT_EQ(bt->icon()->getBounds(bt.get()).height, 140);  // not scaled by the plate's scale
  auto label = view::testing::named(*bt, "label");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->x(), -45);
  EXPECT_EQ(label->y(), 5);
}

TEST_F(HomeBtTest, PressSquashesAndAHopIsNotInterrupted) {
  user().setLevel(20);
  auto bt = building();
  bt->show();
  bt->mouseDown();
  advanceWithFrames(400);
  EXPECT_NEAR(bt->icon()->scaleY(), 0.7, 0.01);
  advanceWithFrames(400);
  EXPECT_NEAR(bt->icon()->scaleY(), 1, 0.01);
  bt->mouseOut();
  advanceWithFrames(300);
  EXPECT_EQ(bt->icon()->scaleY(), 1);
  EXPECT_EQ(bt->icon()->y(), -5);

  bt->setShowEff(true);
  advanceWithFrames(340);
  EXPECT_NEAR(bt->icon()->y(), -60, 0.5);  // the top of the jump
  bt->mouseDown();                          // refused while hopping
  advanceWithFrames(250);
  EXPECT_NEAR(bt->icon()->y(), -5, 0.5);
  EXPECT_NEAR(bt->icon()->scaleY(), 0.8, 0.01);
  // It jumps again about every 2.93 s.
  advanceWithFrames(340 + 2000);
  bool jumped = false;
  for (int i = 0; i < 20 && !jumped; ++i) {
    advanceWithFrames(50);
    jumped = bt->icon()->y() < -40;
  }
  EXPECT_TRUE(jumped);
  bt->setShowEff(false);
  advanceWithFrames(300);
  EXPECT_EQ(bt->icon()->y(), -5);
  advanceWithFrames(3000);
  EXPECT_EQ(bt->icon()->y(), -5);  // no hop after it is no longer wanted
}

}  // namespace
}  // namespace view::home::testing
