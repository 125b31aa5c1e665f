// A frame that redraws only the changed regions into the kept frame must show exactly what drawing the
// whole stage anew shows.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/BlurFilter.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"
#include "tests/support/LoopTest.h"

// fontconfig keeps its configuration for the life of the process (the scene has a text).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace rt {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t rgb) {
  auto shape = Shape::create();
  shape->graphics().beginFill(rgb);
  shape->graphics().drawRect(0, 0, w, h);
  shape->graphics().endFill();
  shape->setX(x);
  shape->setY(y);
  return shape;
}

// A stage with something of every kind the renderer treats apart: a picture behind everything, a
// rotated shape, a text, a glowing sprite, a masked sprite, a scrolled list, a row of boxes, a smoothed
// icon between pixels and a half-transparent cover.
struct Scene {
  explicit Scene(FrameLoop& loop) : stage(Stage::create(loop, kWidth, kHeight)) {
    picture = BitmapData::create(kWidth / 2, kHeight / 2, false, 0xFF203040);
    for (int y = 0; y < picture->height(); y += 3)
      for (int x = (y / 3) % 2; x < picture->width(); x += 2) picture->setPixel32(x, y, 0xFF80A0C0);
    auto back = Bitmap::create(picture, PixelSnapping::Auto, true);
    back->setScaleX(2);
    back->setScaleY(2);
    stage->addChild(back);

    turned = stage->addChild(box(20, 12, 18, 14, 0xD02020));
    turned->setRotation(17);

    text = TextField::create();
    text->setX(56);
    text->setY(4);
    text->setWidth(60);
    text->setHeight(22);
    text->setText("Hello");
    stage->addChild(text);

    glowing = stage->addChild(Sprite::create());
    glowing->setX(104);
    glowing->setY(40);
    glowing->addChild(box(0, 0, 16, 12, 0x20C020));
    inner = glowing->addChild(box(4, 14, 8, 8, 0x2020C0));
    glowing->setFilters({GlowFilter::create(0xFFFF00, 1, 6, 6, 2, 1)});

    masked = stage->addChild(Sprite::create());
    masked->setX(10);
    masked->setY(60);
    masked->addChild(box(0, 0, 40, 40, 0xC0C020));
    mask = stage->addChild(box(18, 68, 16, 16, 0x000000));
    masked->setMask(mask);

    scroller = stage->addChild(Sprite::create());
    scroller->setX(60);
    scroller->setY(70);
    scroller->setScrollRect(Rectangle(0, 0, 40, 30));
    scrolled = scroller->addChild(box(10, 10, 30, 30, 0xC020C0));

    row = stage->addChild(Sprite::create());
    row->setX(108);
    row->setY(80);
    for (int i = 0; i < 3; ++i) row->addChild(box(i * 10.5, i * 3, 14, 14, 0x202020 + 0x402000 * i));

    iconPixels = BitmapData::create(12, 12, true, 0xC0FF40A0);
    auto icon = stage->addChild(Bitmap::create(iconPixels, PixelSnapping::Auto, true));
    icon->setX(140.5);
    icon->setY(6.25);

    cover = stage->addChild(box(30, 30, 50, 24, 0xFFFFFF));
    cover->setAlpha(0.5);
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<BitmapData> picture;
  std::shared_ptr<BitmapData> iconPixels;
  std::shared_ptr<Shape> turned;
  std::shared_ptr<TextField> text;
  std::shared_ptr<Sprite> glowing;
  std::shared_ptr<Shape> inner;
  std::shared_ptr<Sprite> masked;
  std::shared_ptr<Shape> mask;
  std::shared_ptr<Sprite> scroller;
  std::shared_ptr<Shape> scrolled;
  std::shared_ptr<Sprite> row;
  std::shared_ptr<Shape> cover;
};

// The first pixel where the two frames differ, or "" when none does.
std::string firstDifference(const StageRenderer& kept, const StageRenderer& fresh) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (kept.pixels().at(x, y) != fresh.pixels().at(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(kept.pixel(x, y)) +
               " kept, " + std::to_string(fresh.pixel(x, y)) + " drawn anew";
  return "";
}

struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
};

class PartialRedrawTest : public testing::LoopTest, public ::testing::WithParamInterface<Change> {};

TEST_P(PartialRedrawTest, EqualsTheWholeStageDrawnAnew) {
  Scene scene(loop());
  StageRenderer kept(kWidth, kHeight);
  kept.render(*scene.stage);

  GetParam().apply(scene);
  ASSERT_TRUE(kept.render(*scene.stage));
  EXPECT_EQ(kept.framesDrawnInPart(), 1u) << "a small change redraws only its regions";
  {
    StageRenderer fresh(kWidth, kHeight);
    fresh.render(*scene.stage);
    EXPECT_EQ(firstDifference(kept, fresh), "");
  }

  // What the frame keeps of the tree after the change still serves the next one.
  scene.row->setX(scene.row->x() - 3);
  scene.turned->setY(scene.turned->y() + 2.25);
  kept.render(*scene.stage);
  StageRenderer fresh(kWidth, kHeight);
  fresh.render(*scene.stage);
  EXPECT_EQ(firstDifference(kept, fresh), "");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PartialRedrawTest,
    ::testing::Values(
        Change{"MovedSprite", [](Scene& s) { s.turned->setX(s.turned->x() + 7.5); }},
        Change{"ScaledSprite", [](Scene& s) { s.turned->setScaleX(1.3); }},
        Change{"TextChanged", [](Scene& s) { s.text->setText("World!"); }},
        Change{"AlphaChanged", [](Scene& s) { s.cover->setAlpha(0.8); }},
        Change{"HiddenAndShown", [](Scene& s) { s.turned->setVisible(false); }},
        Change{"FilterChanged", [](Scene& s) { s.glowing->setFilters({BlurFilter::create(5, 5, 2)}); }},
        Change{"FilterAdded", [](Scene& s) { s.turned->setFilters({GlowFilter::create(0x00FFFF, 1, 8, 8, 2, 1)}); }},
        Change{"FilterRemoved", [](Scene& s) { s.glowing->setFilters({}); }},
        Change{"ChildOfAFilterMoved", [](Scene& s) { s.inner->setX(s.inner->x() + 3); }},
        Change{"MaskMoved", [](Scene& s) { s.mask->setX(s.mask->x() + 9); }},
        Change{"MaskedContentChanged", [](Scene& s) { s.masked->getChildAt(0)->setAlpha(0.4); }},
        Change{"MaskRemoved", [](Scene& s) { s.masked->setMask(nullptr); }},
        Change{"ScrolledChildMoved", [](Scene& s) { s.scrolled->setX(s.scrolled->x() - 6); }},
        Change{"ScrollRectMoved", [](Scene& s) { s.scroller->setScrollRect(Rectangle(5, 8, 40, 30)); }},
        Change{"ChildRemoved", [](Scene& s) { s.row->removeChildAt(1); }},
        Change{"ChildAdded", [](Scene& s) { s.row->addChildAt(box(4, 20, 9, 9, 0x00FF00), 1); }},
        Change{"ChildrenReordered", [](Scene& s) { s.row->setChildIndex(s.row->getChildAt(0), 2); }},
        Change{"ChildMovedToAnotherParent", [](Scene& s) { s.glowing->addChild(s.row->getChildAt(2)); }},
        Change{"ContainerDrawingChanged",
               [](Scene& s) {
                 s.row->graphics().beginFill(0x804020);
                 s.row->graphics().drawRect(-4, -4, 6, 6);
                 s.row->graphics().endFill();
               }},
        Change{"SmallBoxesOverEdges",
               [](Scene& s) {
                 // Each region then cuts through the text, the glow, the mask, the scrolled list and the icon.
                 for (auto [x, y] : {std::pair{70.0, 8.0}, {100.0, 44.0}, {22.0, 70.0}, {58.0, 75.0}, {138.0, 4.0}})
                   s.stage->addChild(box(x, y, 5, 5, 0x101010));
               }},
        Change{"PicturePixelsChanged", [](Scene& s) { s.iconPixels->fillRect(Rectangle(3, 2, 6, 4), 0xFFFF8000); }},
        Change{"ColourOfAContainer",
               [](Scene& s) {
                 ColorTransform ct;
                 ct.redMultiplier = 0.2;
                 s.row->setColorTransform(ct);
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

using PartialRedrawLimitTest = testing::LoopTest;

TEST_F(PartialRedrawLimitTest, RandomChangesFrameAfterFrame) {
  Scene scene(loop());
  StageRenderer kept(kWidth, kHeight);
  kept.render(*scene.stage);
  std::vector<std::shared_ptr<DisplayObject>> objects{scene.turned, scene.text,  scene.glowing, scene.inner,
                                                      scene.masked, scene.mask,  scene.scrolled, scene.row,
                                                      scene.cover,  scene.row->getChildAt(0)};
  std::mt19937 random(11);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 120; ++step) {
    auto& o = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
    switch (pick(6)) {
      case 0: o->setX(o->x() + pick(21) / 4.0 - 2.5); break;
      case 1: o->setAlpha(pick(5) / 4.0); break;
      case 2: o->setVisible(!o->visible()); break;
      case 3: o->setRotation(pick(4) * 10.0); break;
      case 4:
        if (scene.row->numChildren() > 1) scene.row->removeChildAt(pick(scene.row->numChildren()));
        else scene.row->addChild(box(pick(20), pick(20), 7, 7, 0x30A0A0));
        break;
      default: scene.row->addChildAt(box(pick(30), pick(15), 6, 6, 0xA030A0), 0); break;
    }
    kept.render(*scene.stage);
    StageRenderer fresh(kWidth, kHeight);
    fresh.render(*scene.stage);
    ASSERT_EQ(firstDifference(kept, fresh), "") << "step " << step;
  }
  EXPECT_GT(kept.framesDrawnInPart(), 60u);
}


TEST_F(PartialRedrawLimitTest, ABigChangeOrAnInvalidatedFrameDrawsEverything) {
  Scene scene(loop());
  StageRenderer kept(kWidth, kHeight);
  kept.render(*scene.stage);
  scene.stage->getChildAt(0)->setX(1);  // the picture behind everything
  kept.render(*scene.stage);
  EXPECT_EQ(kept.framesDrawnInPart(), 0u);
  scene.cover->setX(31);
  kept.invalidate();
  kept.render(*scene.stage);
  EXPECT_EQ(kept.framesDrawnInPart(), 0u);
  scene.cover->setX(33);
  kept.render(*scene.stage);
  EXPECT_EQ(kept.framesDrawnInPart(), 1u);
  StageRenderer fresh(kWidth, kHeight);
  fresh.render(*scene.stage);
  EXPECT_EQ(firstDifference(kept, fresh), "");

  // A rounded panel under everything cannot be cut to a region, so each region's pass would draw it
  // whole: two small changes far apart then cost more than one whole frame.
  auto panel = Shape::create();
  panel->graphics().beginFill(0x406080, 0.5);
  panel->graphics().drawRoundRect(2, 2, kWidth - 4, kHeight - 4, 20);
  panel->graphics().endFill();
  scene.stage->addChildAt(panel, 1);
  kept.render(*scene.stage);
  scene.turned->setY(scene.turned->y() + 1);
  scene.row->setY(scene.row->y() + 1);
  kept.render(*scene.stage);
  EXPECT_EQ(kept.framesDrawnInPart(), 1u);
  StageRenderer again(kWidth, kHeight);
  again.render(*scene.stage);
  EXPECT_EQ(firstDifference(kept, again), "");
}

}  // namespace
}  // namespace rt
