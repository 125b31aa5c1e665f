// A PNG snapshot of the main stage with both bars over its background, looked at; the test checks the
// pixels that the layout fixes: the background in the middle, the top bar's band, the bottom bar's band
// above the tabs and a tab.

#include <gtest/gtest.h>

#include "frame/event/EventManage.h"
#include "game/view/mainstage/VXStage.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::testing {
namespace {

class MainStageSnapshotTest : public ComponentFixture {
 protected:
  MainStageSnapshotTest() {
    art["art/mainStartBg.jpg"] = {320, 568, 0xFF203040};
    art["art/main_topbg2.png"] = {640, 210, 0xFF804020};
    art["art/bottom_bg.png"] = {384, 75, 0xFF206040};
    for (int i = 1; i <= 6; ++i) art["art/main_btn0" + std::to_string(i) + ".png"] = {106, 100, 0xFF3366CC};
    // A stage built now, with the pictures above.
    stage->removeChild(main);
    frame::g::event().removeEventBridge(rt::Value(main));
    main = VXStage::create();
    stage->addChild(main);
    settle();
  }
};

TEST_F(MainStageSnapshotTest, BothBarsOverTheBackground) {
  auto& r = snap("mainstage_both_bars.png");
  EXPECT_EQ(r.pixel(320, 500) & 0xFFFFFF, 0x203040u);  // the background, drawn doubled over the whole stage
  EXPECT_EQ(r.pixel(320, 180) & 0xFFFFFF, 0x804020u);  // the top bar's band, 210 high
  EXPECT_EQ(r.pixel(320, 830) & 0xFFFFFF, 0x206040u);  // the bottom bar's band, 55 above its rest y 865
  EXPECT_EQ(r.pixel(350, 900) & 0xFFFFFF, 0x3366CCu);  // the fourth tab, at x 315
  EXPECT_EQ(r.pixel(5, 230) & 0xFFFFFF, 0x203040u);    // below the top bar: the background again
}

}  // namespace
}  // namespace view::testing
