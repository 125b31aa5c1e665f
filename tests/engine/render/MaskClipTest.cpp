// A mask that keeps one rectangle of whole device pixels cuts its object as a clip, without a layer: the
// frame must come out as the layer and its mask image drew it. The same rectangle held in a sprite always
// goes through the layer, so a scene masked both ways shows whether the clip paints what the layer did.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"
#include "tests/engine/render/RenderScenes.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

using render_test::box;
using render_test::caption;
using render_test::panel;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// The rectangle as a shape of its own, which may cut as a clip, or held in a sprite, which always takes the
// layer and its mask image.
enum class Mask { Plain, Held };

std::shared_ptr<DisplayObject> rectangleMask(Mask kind, double x, double y, double w, double h) {
  if (kind == Mask::Plain) return box(x, y, w, h, 0x000000);
  auto holder = Sprite::create();
  holder->setX(x);
  holder->setY(y);
  holder->addChild(box(0, 0, w, h, 0x000000));
  return holder;
}

// A scroll list over a checked backdrop: rows of rounded panels, captions, a faded badge and a turned tick
// over an opaque ground (or none), the list scrolled so rows are cut at both ends.
struct MaskScene {
  MaskScene(FrameLoop& loop, Mask kind, bool ground = true) : stage(Stage::create(loop, kWidth, kHeight)), kind(kind) {
    auto picture = BitmapData::create(kWidth / 4, kHeight / 4, false, 0xFF203040);
    for (int y = 0; y < picture->height(); ++y)
      for (int x = y % 2; x < picture->width(); x += 2) picture->setPixel32(x, y, 0xFF80A0C0);
    auto back = Bitmap::create(picture, PixelSnapping::Auto, true);
    back->setScaleX(4);
    back->setScaleY(4);
    stage->addChild(back);

    frame = stage->addChild(Sprite::create());
    frame->setX(10);
    frame->setY(12);
    list = frame->addChild(Sprite::create());
    list->setY(-37);
    if (ground) list->addChild(box(-4, 0, 130, 300, 0x181410));
    for (int i = 0; i < 20; ++i) {
      auto row = list->addChild(Sprite::create());
      row->setY(i * 14);
      row->addChild(panel(0, 0, 120, 12, 0x302820 + 0x060300 * i));
      captions.push_back(row->addChild(caption(4, -1, "Quest " + std::to_string(i))));
      auto badge = row->addChild(box(90, 2, 20, 8, 0xE0C040));
      badge->setAlpha(0.5);
      auto tick = row->addChild(box(112, 3, 6, 6, 0x40C040));
      tick->setRotation(20);
    }
    mask = stage->addChild(rectangleMask(kind, 10, 12, 110, 80));
    list->setMask(mask);
  }

  std::shared_ptr<Stage> stage;
  Mask kind;
  std::shared_ptr<Sprite> frame;
  std::shared_ptr<Sprite> list;
  std::vector<std::shared_ptr<TextField>> captions;
  std::shared_ptr<DisplayObject> mask;
};

std::string firstDifference(const StageRenderer& cut, const StageRenderer& other) {
  return render_test::firstDifference(cut, other, "cut by the mask", "through its layer");
}

struct MaskCase {
  const char* name;
  std::function<void(MaskScene&)> arrange;
};

class MaskClipTest : public testing::LoopTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskClipTest, PaintsWhatTheLayerPainted) {
  MaskScene plain(loop(), Mask::Plain);
  MaskScene held(loop(), Mask::Held);
  GetParam().arrange(plain);
  GetParam().arrange(held);
  StageRenderer kept(kWidth, kHeight);
  StageRenderer layered(kWidth, kHeight);
  kept.render(*plain.stage);
  layered.render(*held.stage);
  EXPECT_EQ(firstDifference(kept, layered), "");

  // Redrawn in part after changes inside the masked list, at its edge, and of the mask itself.
  auto change = [](MaskScene& s, int step) {
    switch (step) {
      case 0: s.captions[3]->setText("Claimed"); break;
      case 1: s.list->getChildAt(1)->setX(3); break;  // the row the mask's top edge cuts
      case 2: s.list->setY(s.list->y() - 5); break;   // scrolled on
      default: s.mask->setY(s.mask->y() + 2); break;
    }
  };
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE("change " + std::to_string(step));
    change(plain, step);
    change(held, step);
    kept.render(*plain.stage);
    StageRenderer fresh(kWidth, kHeight);
    fresh.render(*held.stage);
    EXPECT_EQ(firstDifference(kept, fresh), "");
  }
  EXPECT_GE(kept.framesDrawnInPart(), 1u) << "a change inside the list redraws only its place";
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskClipTest,
    ::testing::Values(
        MaskCase{"ListScrolled", [](MaskScene&) {}},
        // The mask sits in another container, scaled, and lands on whole pixels there.
        MaskCase{"MaskOffsetFromItsObject",
                 [](MaskScene& s) {
                   auto holder = s.stage->addChild(Sprite::create());
                   holder->setX(5);
                   holder->setY(6);
                   holder->setScaleX(2);
                   holder->addChild(s.mask);
                   s.mask->setX(8);
                   s.mask->setY(9);
                   s.mask->setScaleX(0.5);
                   s.mask->setScaleY(0.75);
                 }},
        MaskCase{"ListMovedBetweenPixels", [](MaskScene& s) { s.frame->setX(10.25); }},
        // A row masked again inside the masked list.
        MaskCase{"NestedMasks",
                 [](MaskScene& s) {
                   auto row = std::static_pointer_cast<Sprite>(s.list->getChildAt(5));
                   row->setMask(row->addChild(rectangleMask(s.kind, 2, 1, 50, 9)));
                 }},
        // These keep the layer: a clip would cut the edge pixels unlike the mask image.
        MaskCase{"MaskOnHalfPixels", [](MaskScene& s) { s.mask->setX(10.5); }},
        MaskCase{"MaskTurned", [](MaskScene& s) { s.mask->setRotation(3); }},
        MaskCase{"MaskedListFiltered",
                 [](MaskScene& s) { s.list->setFilters({GlowFilter::create(0xFFFF00, 1, 4, 4, 2, 1)}); }},
        MaskCase{"MaskedListColoured",
                 [](MaskScene& s) {
                   ColorTransform ct;
                   ct.redMultiplier = 0.5;
                   s.list->setColorTransform(ct);
                 }}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

// The largest difference of one channel between the two frames.
int largestStep(const StageRenderer& a, const StageRenderer& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (int shift = 0; shift < 32; shift += 8) {
        const int one = static_cast<int>((a.pixels().at(x, y) >> shift) & 0xFF);
        const int other = static_cast<int>((b.pixels().at(x, y) >> shift) & 0xFF);
        largest = std::max(largest, std::abs(one - other));
      }
  return largest;
}

using MaskClipLimitTest = testing::LoopTest;

// With nothing opaque under the rows, translucent edges drawn over each other straight onto the frame round
// a step apart from the same edges gathered in a layer first: the cut list is then what the list cut by a
// scroll rectangle shows, and within a step of the layer.
TEST_F(MaskClipLimitTest, WithNoGroundTheMaskCutsAsAScrollRectangleDoes) {
  MaskScene plain(loop(), Mask::Plain, false);
  MaskScene held(loop(), Mask::Held, false);
  MaskScene scrolled(loop(), Mask::Plain, false);
  scrolled.list->setMask(nullptr);
  scrolled.stage->removeChild(scrolled.mask);
  scrolled.frame->setScrollRect(Rectangle(0, 0, 110, 80));
  StageRenderer kept(kWidth, kHeight);
  StageRenderer layered(kWidth, kHeight);
  StageRenderer clipped(kWidth, kHeight);
  kept.render(*plain.stage);
  layered.render(*held.stage);
  clipped.render(*scrolled.stage);
  EXPECT_EQ(render_test::firstDifference(kept, clipped, "cut by the mask", "cut by a scroll rectangle"), "");
  EXPECT_LE(largestStep(kept, layered), 1);

  for (auto* s : {&plain, &scrolled}) s->captions[4]->setText("Claimed");
  kept.render(*plain.stage);
  clipped.render(*scrolled.stage);
  EXPECT_EQ(kept.framesDrawnInPart(), 1u);
  EXPECT_EQ(render_test::firstDifference(kept, clipped, "cut by the mask", "cut by a scroll rectangle"), "");
}

}  // namespace
}  // namespace rt
