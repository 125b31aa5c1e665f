// A PNG snapshot of the main stage with both bars over its background, looked at; the test checks the
// pixels that the layout fixes: the background in the middle, the top bar's band, the bottom bar's band
// above the tabs and a tab.

#include <gtest/gtest.h>

#include "frame/event/EventManage.h"
#include "game/view/mainstage/VXStage.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::testing {
namespace {

constexpr uint32_t kTabColours[6] = {0xFF3366CC, 0xFF33CC66, 0xFFCC3366, 0xFF66CC33, 0xFFCC6633, 0xFF6633CC};

class MainStageSnapshotTest : public ComponentFixture {
 protected:
  MainStageSnapshotTest() {
    art["art/mainStartBg.jpg"] = {320, 568, 0xFF203040};
    art["art/main_topbg2.png"] = {640, 210, 0xFF804020};
    art["art/bottom_bg.png"] = {384, 75, 0xFF206040};
    // Each tab its own colour, so a probe tells a tab from its neighbours.
    for (int i = 0; i < 6; ++i) art["art/main_btn0" + std::to_string(i + 1) + ".png"] = {106, 100, kTabColours[i]};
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
  // The tabs, 105 apart from x 0: the fourth from x 315, with the third left of it and the fifth right of it.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.pixel(105 * i + 53, 900) & 0xFFFFFF, kTabColours[i] & 0xFFFFFF);
  }
  EXPECT_EQ(r.pixel(312, 900) & 0xFFFFFF, kTabColours[2] & 0xFFFFFF);
  EXPECT_EQ(r.pixel(318, 900) & 0xFFFFFF, kTabColours[3] & 0xFFFFFF);
  EXPECT_EQ(r.pixel(422, 900) & 0xFFFFFF, kTabColours[4] & 0xFFFFFF);
  EXPECT_EQ(r.pixel(5, 230) & 0xFFFFFF, 0x203040u);    // below the top bar: the background again
}

}  // namespace
}  // namespace view::testing
