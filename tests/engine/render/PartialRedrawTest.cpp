// A frame that redraws only the changed regions into the kept frame must show exactly what drawing the
// whole stage anew shows.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/BlurFilter.h"
#include "engine/display/filters/DisplacementMapFilter.h"
#include "engine/display/filters/DropShadowFilter.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"
#include "tests/engine/render/RenderScenes.h"
#include "tests/support/LoopTest.h"

// fontconfig keeps its configuration for the life of the process (the scene has a text).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace rt {
namespace {

using render_test::box;
using render_test::caption;
using render_test::firstDifference;
using render_test::panel;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A checked picture stretched over the whole stage, behind everything.
std::shared_ptr<BitmapData> addBackdrop(Stage& stage) {
  auto picture = BitmapData::create(kWidth / 2, kHeight / 2, false, 0xFF203040);
  for (int y = 0; y < picture->height(); y += 3)
    for (int x = (y / 3) % 2; x < picture->width(); x += 2) picture->setPixel32(x, y, 0xFF80A0C0);
  auto back = Bitmap::create(picture, PixelSnapping::Auto, true);
  back->setScaleX(2);
  back->setScaleY(2);
  stage.addChild(back);
  return picture;
}

// A stage with something of every kind the renderer treats apart: a picture behind everything, a
// rotated shape, a text, a glowing sprite, a masked sprite, a scrolled list, a row of boxes, a smoothed
// icon between pixels and a half-transparent cover.
struct Scene {
  explicit Scene(FrameLoop& loop) : stage(Stage::create(loop, kWidth, kHeight)) {
    picture = addBackdrop(*stage);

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

// The first pixel where the kept frame differs from `stage` drawn anew, or "" when none does.
std::string differenceFromAnew(const StageRenderer& kept, const Stage& stage) {
  StageRenderer fresh(kept.width(), kept.height());
  fresh.render(stage);
  return firstDifference(kept, fresh, "kept", "drawn anew");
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
  EXPECT_EQ(differenceFromAnew(kept, *scene.stage), "");

  // What the frame keeps of the tree after the change still serves the next one.
  scene.row->setX(scene.row->x() - 3);
  scene.turned->setY(scene.turned->y() + 2.25);
  kept.render(*scene.stage);
  EXPECT_EQ(differenceFromAnew(kept, *scene.stage), "");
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
    ASSERT_EQ(differenceFromAnew(kept, *scene.stage), "") << "step " << step;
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
  EXPECT_EQ(differenceFromAnew(kept, *scene.stage), "");

  // A rounded panel under everything is cut by a region clear of its corners, the only edges a cut could
  // draw differently: two small changes far from them are drawn in part, as the frame drawn anew.
  auto panel = Shape::create();
  panel->graphics().beginFill(0x406080, 0.5);
  panel->graphics().drawRoundRect(2, 2, kWidth - 4, kHeight - 4, 20);
  panel->graphics().endFill();
  scene.stage->addChildAt(panel, 1);
  kept.render(*scene.stage);
  scene.turned->setY(scene.turned->y() + 1);
  scene.row->setY(scene.row->y() + 1);
  kept.render(*scene.stage);
  EXPECT_EQ(kept.framesDrawnInPart(), 2u);
  EXPECT_EQ(differenceFromAnew(kept, *scene.stage), "");
}

// A screen of layers: a masked list of rounded rows; a faded pop-up holding a masked content with a nested
// faded group, a glow, a masked inner glow and a group under a turned, rounded mask; a shadowed group, a
// blurred scroll window and a group under a displacement map. But for the turned mask and the displacement
// map, layers are drawn in part for a region.
struct LayeredScene {
  explicit LayeredScene(FrameLoop& loop) : stage(Stage::create(loop, kWidth, kHeight)) {
    addBackdrop(*stage);

    list = stage->addChild(Sprite::create());
    list->setX(4);
    list->setY(4);
    for (int i = 0; i < 9; ++i) {
      auto row = list->addChild(Sprite::create());
      row->setY(i * 11 - 4);
      row->addChild(panel(0, 0, 64, 10, 0x302820 + 0x080400 * i));
      captions.push_back(row->addChild(caption(3, -1, "Row " + std::to_string(i))));
      if (i % 3 == 0) row->addChild(box(52, 2, 6, 6, 0x40C0C0));
    }
    listMask = stage->addChild(box(4, 4, 70, 80, 0));
    list->setMask(listMask);

    popup = stage->addChild(Sprite::create());
    popup->setX(70.5);
    popup->setY(30);
    popup->setAlpha(0.85);
    popup->addChild(box(0, 0, 84, 84, 0x283848));
    popup->addChild(panel(20, -4, 44, 9, 0x485868));
    content = popup->addChild(Sprite::create());
    content->setX(4);
    content->setY(4);
    for (int i = 0; i < 4; ++i) content->addChild(box(2, 2 + i * 14, 60, 11, 0x506070 + 0x101010 * i));
    silver = content->addChild(caption(6, 20, "Silver 100"));
    turned = content->addChild(box(60, 30, 16, 10, 0xD04040));
    turned->setRotation(25);
    faded = content->addChild(Sprite::create());
    faded->setX(30);
    faded->setY(40);
    faded->setAlpha(0.6);
    fadedBox = faded->addChild(box(0, 0, 20, 14, 0xE0E020));
    faded->addChild(panel(10, 6, 24, 12, 0x20E0E0));
    popupMask = popup->addChild(box(4, 4, 76, 60, 0));
    content->setMask(popupMask);

    glow = popup->addChild(Sprite::create());
    glow->setX(6);
    glow->setY(68);
    glowBox = glow->addChild(box(0, 0, 12, 10, 0x20C020));
    glow->addChild(box(16, 2, 8, 8, 0x2020C0));
    glow->setFilters({GlowFilter::create(0xFFFF00, 1, 6, 6, 2, 1)});

    inner = popup->addChild(Sprite::create());
    inner->setX(40);
    inner->setY(68);
    inner->addChild(box(0, 0, 14, 12, 0xC08020));
    innerRight = inner->addChild(box(14, 0, 14, 12, 0xC08020));
    inner->setFilters({GlowFilter::create(0x00FFFF, 1, 12, 12, 2, 1, true)});
    // Masked, its layer is not kept: a region's pass draws the part it needs inside the pop-up's part.
    inner->setMask(popup->addChild(box(40, 68, 30, 12, 0)));

    shadowed = stage->addChild(Sprite::create());
    shadowed->setX(8);
    shadowed->setY(92);
    shadowBox = shadowed->addChild(box(0, 0, 14, 10, 0xF0F0F0));
    shadowed->addChild(box(18, 4, 10, 10, 0xA0A0F0));
    shadowed->setFilters({DropShadowFilter::create(4, 45, 0x000000, 1, 4, 4, 1, 1)});

    blurred = stage->addChild(Sprite::create());
    blurred->setX(120);
    blurred->setY(4);
    blurred->setScrollRect(Rectangle(0, 0, 30, 20));
    blurred->addChild(box(5, 5, 10, 10, 0xFF4080));
    // Outside the scroll rectangle, but near enough for the blur to carry it in.
    beside = blurred->addChild(box(34, 4, 6, 12, 0x40FF80));
    blurred->setFilters({BlurFilter::create(12, 12, 1)});

    // In the pop-up, a layer that cannot be cut inside one that can.
    rounded = popup->addChild(Sprite::create());
    rounded->setX(62);
    rounded->setY(44);
    roundedBox = rounded->addChild(box(0, 0, 20, 20, 0x8040C0));
    rounded->addChild(caption(2, 4, "Hi"));
    auto roundMask = Shape::create();
    roundMask->graphics().beginFill(0);
    roundMask->graphics().drawRoundRect(0, 0, 22.4, 20.2, 10);
    roundMask->graphics().endFill();
    roundMask->setX(136.3);
    roundMask->setY(74.6);
    roundMask->setRotation(15);
    rounded->setMask(stage->addChild(roundMask));

    auto map = BitmapData::create(8, 8, false, 0xFF808080);
    map->noise(3);
    displaced = stage->addChild(Sprite::create());
    displaced->setX(76);
    displaced->setY(96);
    displacedBox = displaced->addChild(box(0, 0, 12, 12, 0x60A060));
    displaced->setFilters({DisplacementMapFilter::create(map, {}, 1, 2, 8, 8, "clamp")});
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> list;
  std::vector<std::shared_ptr<TextField>> captions;
  std::shared_ptr<Shape> listMask;
  std::shared_ptr<Sprite> popup;
  std::shared_ptr<Sprite> content;
  std::shared_ptr<TextField> silver;
  std::shared_ptr<Shape> turned;
  std::shared_ptr<Sprite> faded;
  std::shared_ptr<Shape> fadedBox;
  std::shared_ptr<Shape> popupMask;
  std::shared_ptr<Sprite> glow;
  std::shared_ptr<Shape> glowBox;
  std::shared_ptr<Sprite> inner;
  std::shared_ptr<Shape> innerRight;
  std::shared_ptr<Sprite> shadowed;
  std::shared_ptr<Shape> shadowBox;
  std::shared_ptr<Sprite> blurred;
  std::shared_ptr<Shape> beside;
  std::shared_ptr<Sprite> rounded;
  std::shared_ptr<Shape> roundedBox;
  std::shared_ptr<Sprite> displaced;
  std::shared_ptr<Shape> displacedBox;
};

struct LayerChange {
  const char* name;
  std::function<void(LayeredScene&)> apply;
  // Whether the frame costs less drawn in part: not when it redraws most of the stage.
  bool inPart = true;
};

class LayerPartialRedrawTest : public testing::LoopTest, public ::testing::WithParamInterface<LayerChange> {};

TEST_P(LayerPartialRedrawTest, EqualsTheWholeStageDrawnAnew) {
  LayeredScene scene(loop());
  StageRenderer kept(kWidth, kHeight);
  kept.render(*scene.stage);

  GetParam().apply(scene);
  ASSERT_TRUE(kept.render(*scene.stage));
  EXPECT_EQ(kept.framesDrawnInPart(), GetParam().inPart ? 1u : 0u);
  EXPECT_EQ(differenceFromAnew(kept, *scene.stage), "");

  // Then small changes far apart: their regions cut through the layers the first change left in place.
  scene.captions[1]->setText("Again");
  scene.glowBox->setY(scene.glowBox->y() + 1);
  scene.stage->addChild(box(100, 64, 4, 4, 0x101010));
  kept.render(*scene.stage);
  EXPECT_EQ(differenceFromAnew(kept, *scene.stage), "");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayerPartialRedrawTest,
    ::testing::Values(
        LayerChange{"RowTextInAMaskedList", [](LayeredScene& s) { s.captions[4]->setText("Changed"); }},
        LayerChange{"RowMovedInAMaskedList", [](LayeredScene& s) { s.list->getChildAt(2)->setX(3.5); }},
        LayerChange{"RowAddedToAMaskedList",
                    [](LayeredScene& s) { s.list->addChildAt(panel(20, 30, 30, 8, 0x804040), 1); }},
        LayerChange{"RowRemovedFromAMaskedList", [](LayeredScene& s) { s.list->removeChildAt(3); }},
        LayerChange{"RowHalfHiddenByTheMaskChanged", [](LayeredScene& s) { s.captions[8]->setText("Edge"); }},
        // The list is moved over its whole height, and each rounded row it shows is drawn whole.
        LayerChange{"ListMaskMoved", [](LayeredScene& s) { s.listMask->setX(s.listMask->x() + 6); }, false},
        LayerChange{"ListMaskResized", [](LayeredScene& s) { s.listMask->setScaleY(0.55); }},
        LayerChange{"TextInAFadedPopup", [](LayeredScene& s) { s.silver->setText("Silver 2500"); }},
        LayerChange{"RowInAFadedPopupMoved", [](LayeredScene& s) { s.content->getChildAt(1)->setX(5); }},
        LayerChange{"RotatedInAMaskMoved", [](LayeredScene& s) { s.turned->setY(s.turned->y() - 3); }},
        LayerChange{"ChildOfANestedFadedGroup", [](LayeredScene& s) { s.fadedBox->setX(-3); }},
        LayerChange{"PopupMaskMoved", [](LayeredScene& s) { s.popupMask->setY(s.popupMask->y() + 5); }},
        LayerChange{"PopupMaskResized", [](LayeredScene& s) { s.popupMask->setScaleX(0.6); }},
        LayerChange{"GlowingChildMoved", [](LayeredScene& s) { s.glowBox->setX(s.glowBox->x() + 2); }},
        LayerChange{"InnerGlowNeighbourMoved", [](LayeredScene& s) { s.innerRight->setX(18); }},
        LayerChange{"ShadowedChildMoved", [](LayeredScene& s) { s.shadowBox->setY(s.shadowBox->y() + 2); }},
        LayerChange{"ChildBesideABlurredScrollMoved", [](LayeredScene& s) { s.beside->setX(35); }},
        LayerChange{"ChildUnderARoundMask", [](LayeredScene& s) { s.roundedBox->setAlpha(0.5); }},
        // A displacement map moves any pixel anywhere in its image.
        LayerChange{"ChildUnderADisplacementMap", [](LayeredScene& s) { s.displacedBox->setX(2); }, false},
        LayerChange{"PopupFadedFurther", [](LayeredScene& s) { s.popup->setAlpha(0.5); }, false},
        LayerChange{"SmallBoxesOverLayerEdges",
                    [](LayeredScene& s) {
                      // The regions cut through rounded rows, the pop-up's rounded edge, a rotated box in
                      // a mask, the inner glow, the blur and the rounded mask.
                      for (auto [x, y] : {std::pair{30.0, 26.0}, {68.0, 60.0}, {131.0, 62.0}, {86.0, 98.0},
                                          {146.0, 10.0}, {133.0, 80.0}, {10.0, 83.0}})
                        s.stage->addChild(box(x, y, 4, 4, 0x101010));
                    }}),
    [](const ::testing::TestParamInfo<LayerChange>& info) { return std::string(info.param.name); });

TEST_F(PartialRedrawLimitTest, RandomChangesInsideLayersFrameAfterFrame) {
  LayeredScene scene(loop());
  StageRenderer kept(kWidth, kHeight);
  kept.render(*scene.stage);
  std::vector<std::shared_ptr<DisplayObject>> objects{
      scene.captions[2], scene.list->getChildAt(5), scene.listMask, scene.silver,      scene.turned,
      scene.fadedBox,    scene.popupMask,           scene.glowBox,  scene.innerRight,  scene.shadowBox,
      scene.beside,      scene.roundedBox,          scene.faded,    scene.content->getChildAt(0)};
  std::mt19937 random(5);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 120; ++step) {
    auto& o = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
    switch (pick(5)) {
      case 0: o->setX(o->x() + pick(21) / 4.0 - 2.5); break;
      case 1: o->setY(o->y() + pick(9) - 4); break;
      case 2: o->setAlpha(pick(5) / 4.0); break;
      case 3: o->setVisible(!o->visible()); break;
      default: scene.captions[static_cast<size_t>(pick(9))]->setText("Step " + std::to_string(step)); break;
    }
    kept.render(*scene.stage);
    ASSERT_EQ(differenceFromAnew(kept, *scene.stage), "") << "step " << step;
  }
  EXPECT_GT(kept.framesDrawnInPart(), 60u);
}

TEST_F(PartialRedrawLimitTest, AChangeInsideAListOrAPopupOverTheStageIsDrawnInPart) {
  // A masked list of rounded rows over the whole stage, and over it a faded window as large.
  auto stage = Stage::create(loop(), kWidth, kHeight);
  addBackdrop(*stage);
  auto list = stage->addChild(Sprite::create());
  std::vector<std::shared_ptr<TextField>> captions;
  for (int i = 0; i < 30; ++i) {
    auto row = list->addChild(Sprite::create());
    row->setY(i * 12);
    row->addChild(panel(2, 0, kWidth - 4, 11, 0x302820));
    captions.push_back(row->addChild(caption(6, -1, "Row " + std::to_string(i))));
  }
  list->setMask(stage->addChild(box(0, 0, kWidth, kHeight, 0)));
  auto window = stage->addChild(Sprite::create());
  window->setAlpha(0.9);
  window->addChild(box(8, 8, kWidth - 16, kHeight - 16, 0x283848));
  window->addChild(panel(30, 4, 60, 10, 0x485868));
  auto silver = window->addChild(caption(20, 20, "Silver 100"));

  StageRenderer kept(kWidth, kHeight);
  kept.render(*stage);
  captions[3]->setText("Row three");
  kept.render(*stage);
  EXPECT_EQ(kept.framesDrawnInPart(), 1u);
  silver->setText("Silver 120");
  kept.render(*stage);
  EXPECT_EQ(kept.framesDrawnInPart(), 2u);
  EXPECT_EQ(differenceFromAnew(kept, *stage), "");
}

// A child taken out of a container, put back or replaced redraws where the children went and came, not
// the container's own drawing (a row's wide background under a small tick box), in a plain sprite and in one
// whose opaque background spans its children.
TEST_F(PartialRedrawLimitTest, AChildReplacedRedrawsItsPlaceNotItsContainersDrawing) {
  for (const bool opaque : {false, true}) {
    SCOPED_TRACE(opaque ? "opaque background" : "plain");
    auto stage = Stage::create(loop(), kWidth, kHeight);
    addBackdrop(*stage);
    auto row = stage->addChild(Sprite::create());
    row->setY(20);
    row->graphics().beginFill(0x302820);
    row->graphics().drawRect(0, 0, kWidth, 60);
    row->graphics().endFill();
    if (opaque) row->setOpaqueBackground(0x101010);
    auto tick = row->addChild(box(120, 10, 10, 10, 0xC0C040));
    auto other = row->addChild(box(10, 10, 10, 10, 0x40C0C0));

    StageRenderer kept(kWidth, kHeight);
    kept.render(*stage);
    row->removeChild(tick);
    tick = row->addChild(box(120, 10, 10, 10, 0x40C040));
    kept.render(*stage);
    if (!opaque) {
      EXPECT_EQ(kept.framesDrawnInPart(), 1u);
      EXPECT_LE(kept.pixelsDrawnInPart(), 16u * 16) << "the tick box's place alone, a pixel around it";
    }
    EXPECT_EQ(differenceFromAnew(kept, *stage), "");
    row->removeChild(tick);
    kept.render(*stage);
    EXPECT_EQ(differenceFromAnew(kept, *stage), "");
    row->addChildAt(tick, 0);
    row->setChildIndex(other, 0);  // an order change alone
    kept.render(*stage);
    EXPECT_EQ(differenceFromAnew(kept, *stage), "");
  }
}

}  // namespace
}  // namespace rt
