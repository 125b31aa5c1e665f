/*
 * Checks the sizes, alphas and counts worked out by the bars, the badge, the stretched plates and
 * the panel backgrounds. Except for one bitmap painted late, the pictures are the fixture's solid
 * blocks, so a test sets a picture's size before registering or creating what is cut from it, and
 * the expected lengths follow from that size. Some tests make a registry of their own; two go
 * through the free functions of view::components instead, one of them down to rendered pixels.
 */
#include <gtest/gtest.h>

#include "engine/value/Object.h"
#include "game/view/components/ComponentSprite.h"
#include "game/view/components/ControlRectUtils.h"
#include "game/view/components/CopyContentBg.h"
#include "game/view/components/GreenBar.h"
#include "game/view/components/NineRects.h"
#include "game/view/components/PreviewGreenBar.h"
#include "game/view/components/ScaleRect.h"
#include "game/view/components/TipNumber.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::testing {
namespace {

using components::GreenBar;

class IndicatorsTest : public ComponentFixture {};

// The figures fit a bar with 4 taken off its width and the product cut to a whole number: 200 wide
// at 50 of 100 gives 196 * 0.5 = 98. A value above 0 fills at least minRatio, so 5 of 100 gives 15
// (196 * 0.08 = 15.68) and not 9. A value over the maximum stops at 196, while a maximum of 0 or a
// width of 3 gives 0.
TEST_F(IndicatorsTest, TheBarsFillLength) {
  struct Case {
    uint32_t width;
    double max, value, minRatio, fill;
  } cases[] = {{200, 100, 0, 0.08, 0},   {200, 100, 5, 0.08, 15},    {200, 100, 50, 0.08, 98},
               {200, 100, 150, 0.08, 196}, {200, 0, 50, 0.08, 0},    {475, 1000, 500, 0, 235},
               {475, 1000, 800, 0, 376},   {200, 100, 5, 0, 9.0},    {3, 100, 50, 0.08, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GreenBar::fillLength(c.width, c.max, c.value, c.minRatio), c.fill) << c.width << " " << c.value;
  auto bar = GreenBar::create();
  bar->setBarWidth(-5);
  EXPECT_EQ(bar->barWidth(), 0u);
  bar->setBarWidth(200.9);
  EXPECT_EQ(bar->barWidth(), 200u);
}

TEST_F(IndicatorsTest, ThePreviewBlinksAtItsOwnRates) {
  auto bar = components::PreviewGreenBar::create();
  bar->setBarWidth(475);
  bar->setMax(1000);
  bar->setPrevars(800);
  bar->setVars(500);
  EXPECT_TRUE(bar->previewRateOn());
  EXPECT_TRUE(bar->valueRateOn());
  std::vector<double> alphas;
  // The alpha moves 0.05 a drawing between 1 and 0.6, so it turns at index 6 and again at index
  // 14; 17 drawings show both turns.
  for (int i = 0; i < 17; ++i) {
    bar->setMax(1000);  // every drawing steps the alpha
    alphas.push_back(bar->lastPreviewAlpha());
  }
  // The two writes above drew at 1 and 0.95; the sweep goes on from there, 16 drawings a full sweep.
  const std::vector<double> expected = {0.9,  0.85, 0.8, 0.75, 0.7, 0.65, 0.6, 0.65, 0.7,
                                        0.75, 0.8,  0.85, 0.9, 0.95, 1,    0.95, 0.9};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-9) << i;
  bar->setPrevars(0);
  EXPECT_FALSE(bar->previewRateOn());
  EXPECT_TRUE(bar->valueRateOn());  // only the next write of the value ends its own request
  EXPECT_LT(bar->lastPreviewAlpha(), 0);
  bar->setShine(false);
  bar->setPrevars(900);
  EXPECT_FALSE(bar->previewRateOn());
  EXPECT_GT(bar->lastPreviewAlpha(), 0);  // shown, not blinking
}

TEST_F(IndicatorsTest, TheBadgeCapsAt99AndHidesAt0) {
  struct Case {
    int32_t value;
    const char* text;
  } cases[] = {{0, "0"}, {7, "7"}, {99, "99"}, {100, "99"}, {250, "99"}};
  for (const auto& c : cases) EXPECT_EQ(components::TipNumber::shownText(c.value), c.text);
  auto badge = components::TipNumber::create();
  badge->setValue(7);
  EXPECT_TRUE(badge->visible());
  badge->setValue(0);
  EXPECT_FALSE(badge->visible());
  EXPECT_FALSE(badge->mouseEnabled());
}

TEST_F(IndicatorsTest, ABoundBadgeFollowsItsPath) {
  info->set("canFinishTasks", 0);
  auto badge = components::TipNumber::create();
  badge->setAutoGroup("canFinishTasks");
  EXPECT_FALSE(badge->visible());
  info->set("canFinishTasks", 2);
  frame::g::event().runEventData(view::services().allInfo(), "canFinishTasks");
  EXPECT_EQ(badge->value(), 2);
  EXPECT_TRUE(badge->visible());

  // A path that leads nowhere reads 0; a badge that is gone is let go at the next change.
  auto lost = components::TipNumber::create();
  // The 5 comes first so that the 0 below must come from the binding and not from the state of a
  // fresh badge.
  lost->setValue(5);
  lost->setAutoGroup("nowhere.count");
  EXPECT_EQ(lost->value(), 0);
  EXPECT_FALSE(lost->visible());
  badge.reset();
  info->set("canFinishTasks", 3);
  frame::g::event().runEventData(view::services().allInfo(), "canFinishTasks");
}

TEST_F(IndicatorsTest, NineSliceStretchesItsMiddleToAnEvenLength) {
  art["art/panel.png"] = {100, 60};
  auto rects = components::ControlRectUtils::create();
  rects->registerNineRect("art/panel.png", 20, 80, 20, 40);
  rects->registerNineRect("art/panel.png", 10, 90, 10, 50);  // the first cuts stay
  EXPECT_EQ(rects->record("art/panel.png")->a, 20);
  // The fixture would supply a picture for this path, so the null comes from the missing
  // registration alone.
  EXPECT_EQ(rects->getNineRect("art/never.png", 10, 10), nullptr);
  auto s = rects->getNineRect("art/panel.png", 301, 150);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width(), 300);  // middle 261 made 260
  EXPECT_EQ(s->height(), 150);  // middle 110, end row at 130
  s->setWidth(80);
  EXPECT_EQ(s->width(), 100);  // never narrower than the source
  // The middle is the wanted length less both ends, made even downwards, but at least the source's
  // own middle. 151 with cuts 20 and 40 in 60 leaves 151 - 20 - 20 = 111, so 110; 80 with cuts 20
  // and 80 in 100 leaves 40, so the source's 60 stands.
  struct Case {
    double value, from, to, whole, middle;
  } cases[] = {{301, 20, 80, 100, 260}, {80, 20, 80, 100, 60}, {150, 20, 40, 60, 110}, {151, 20, 40, 60, 110}};
  for (const auto& c : cases)
    EXPECT_EQ(components::ScaleRect::middleLength(c.value, c.from, c.to, c.whole), c.middle) << c.value;
  art["art/other.png"] = {40, 40};
  rects->registerNineRect("art/other.png", 10, 30, 10, 30);
  s->clear();
  s->setData(rects->record("art/other.png"));
  EXPECT_EQ(s->width(), 40);
  rects->clearNineRect(s);
  EXPECT_EQ(s->numChildren(), 0);
  EXPECT_EQ(s->data(), nullptr);
}

TEST_F(IndicatorsTest, SlicesFollowAPictureThatDecodesAfterItsRegistration) {
  // A packed picture is registered while its pixels are still coming.
  auto source = rt::BitmapData::create(30, 30, true, 0);
  auto rects = components::ControlRectUtils::create([source](std::string_view) { return source; });
  rects->registerNineRect("art/late.png", 10, 20, 10, 20);
  auto plate = rects->getNineRect("art/late.png", 60, 60);
  source->fillRect(rt::Rectangle(0, 0, 30, 30), 0xFF336699);
  // The record is held past the disposal below, so that its pieces can still be looked at once the
  // registry has let go of it.
  const auto record = rects->record("art/late.png");
  EXPECT_EQ(record->lt->getPixel32(1, 1), 0xFF336699u);
  EXPECT_EQ(record->mm->getPixel32(5, 5), 0xFF336699u);
  rects->disposeRect("art/late.png");
  EXPECT_EQ(rects->record("art/late.png"), nullptr);
  source->fillRect(rt::Rectangle(0, 0, 30, 30), 0xFF000000);
  EXPECT_FALSE(record->lt->valid()) << "the pieces of a freed registration are destroyed, not re-cut";
}

TEST_F(IndicatorsTest, PlatesOfAFreedRegistrationShowNothing) {
  stage->setColor(0x101010);
  art["art/plate.png"] = {40, 40, 0xFFC08030};
  view::components::registerNineRect("art/plate.png", 10, 30, 10, 30);
  auto plate = view::components::nineRect("art/plate.png", 200, 120);
  ASSERT_NE(plate, nullptr);
  plate->setX(100);
  plate->setY(300);
  // The plate covers x 100 to 300 and y 300 to 420, so the probe at 200, 360 hits its middle. It
  // stays on the stage through the disposal, after which the same probe must find the stage
  // colour.
  stage->addChild(plate);
  EXPECT_EQ(snap("nine_slice_before_dispose.png").pixel(200, 360) & 0xFFFFFF, 0xC08030u);
  view::components::disposeRect("art/plate.png");
  EXPECT_EQ(view::components::nineRect("art/plate.png", 200, 120), nullptr);
  EXPECT_EQ(snap("nine_slice_after_dispose.png").pixel(200, 360) & 0xFFFFFF, 0x101010u);
}

TEST_F(IndicatorsTest, ACutWithoutMiddleColumnDoesNotWiden) {
  art["art/keju_c.png"] = {570, 40};
  auto rects = components::ControlRectUtils::create();
  // Both column cuts at 285 leave a middle 0 wide, with no pixels to stretch, so the 800 asked for
  // falls back to the 285 + 285 of the ends.
  rects->registerNineRect("art/keju_c.png", 285, 285, 10, 30);
  auto s = rects->getNineRect("art/keju_c.png", 800, 40);
  EXPECT_EQ(s->width(), 570);
}

TEST_F(IndicatorsTest, TheServicesForwardNineSlicesToTheRegistry) {
  art["art/goldbanner.png"] = {100, 74};
  view::components::registerNineRect("art/goldbanner.png", 33, 64, 27, 50);
  auto plate = view::components::nineRect("art/goldbanner.png", 280, 74);
  ASSERT_NE(plate, nullptr);
  // The ends take 33 and 100 - 64 = 36, so 280 - 69 leaves the 211; 210 + 69 gives 279, an odd
  // whole around an even middle.
  EXPECT_EQ(plate->width(), 279);  // a middle of 211 made even
}

TEST_F(IndicatorsTest, FramesAndListBackgrounds) {
  art["art/TopComponent.png"] = {560, 60};
  art["art/CenterComponent.png"] = {560, 10};
  art["art/EndComponent.png"] = {560, 40};
  auto frame = components::ComponentSprite::create();
  frame->setHeight(770);
  EXPECT_EQ(frame->end()->y(), 730);  // under a middle of 670
  // The mask overlaps both edge pieces: it starts 20 above the bottom of the 60 high top and ends
  // 10 into the end piece, at 740 of 770.
  auto mask = frame->getMaskRect()->getBounds(frame->getMaskRect().get());
  EXPECT_EQ(mask.y, 40);
  EXPECT_EQ(mask.y + mask.height, 60 + 670 + 10);
  EXPECT_EQ(mask.x, 22);
  // 50 is less than the 60 + 40 of the top and end pieces, so the end goes straight below the top
  // and reaches past the height asked for.
  frame->setHeight(50);
  EXPECT_EQ(frame->end()->y(), 60);  // no middle left
  EXPECT_EQ(components::CopyContentBg::edgeLength(400), 200);
  EXPECT_EQ(components::CopyContentBg::edgeLength(451), 450);
  auto bg = components::CopyContentBg::create();
  bg->setHeight(400.7);
  EXPECT_EQ(bg->panelHeight(), 400);
}

}  // namespace
}  // namespace view::testing
