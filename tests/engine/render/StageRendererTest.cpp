/*
 * Renders small scenes through StageRenderer and checks the result by single pixels, counters and
 * written files. A test adds boxes to the fixture's stage, calls draw() and reads pixels with
 * at(), so a change to the stage shows up only after the next draw(). Tests that compare counters
 * between scenes, or destroy a renderer, build their own. A few paint a display object straight
 * into a BitmapData instead, and the decoder tests at the end use no renderer: their callbacks run
 * when the loop is stepped, not inside the call.
 */
#include "engine/render/StageRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/render/BitmapDrawing.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageDecoder.h"
#include "tests/engine/render/RenderScenes.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

// Pixels read back carry alpha in the top byte, while box() takes a plain 0xRRGGBB, so an opaque
// fill of 0xFF0000 is compared with 0xFFFF0000.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

using render_test::box;

class StageRendererTest : public testing::LoopTest {
 protected:
  // Stage and renderer have the same size, so stage coordinates can be used directly as pixel
  // coordinates in at().
  StageRendererTest() : stage_(Stage::create(loop(), 100, 100)), renderer_(100, 100) {}

  uint32_t at(int x, int y) const { return renderer_.pixel(x, y); }
  // Drops the result of render(); tests that need to know whether a frame was painted call
  // render() themselves.
  void draw() { renderer_.render(*stage_); }

  std::shared_ptr<Stage> stage_;
  StageRenderer renderer_;
};

TEST_F(StageRendererTest, ShapeAppearsWhereItsTransformPutsIt) {
  stage_->addChild(box(20, 30, 10, 10, 0xFF0000));
  auto holder = stage_->addChild(Sprite::create());
  holder->setX(50);
  holder->setScaleX(2);
  holder->addChild(box(0, 0, 10, 10, 0x0000FF));
  draw();
  EXPECT_EQ(at(25, 35), kRed);
  // The box covers columns 20 to 29 and rows 30 to 39: column 19 is the last one before it, and
  // (30, 40) is the first pixel past its far corner.
  EXPECT_EQ(at(19, 35), kWhite);
  EXPECT_EQ(at(30, 40), kWhite);
  EXPECT_EQ(at(69, 5), kBlue);  // scaled child: 50 + 2 * 10 wide
  EXPECT_EQ(at(70, 5), kWhite);
}

TEST_F(StageRendererTest, UnchangedFrameIsSkippedAndChangesRedraw) {
  auto shape = stage_->addChild(box(0, 0, 10, 10, 0xFF0000));
  EXPECT_TRUE(renderer_.render(*stage_));
  // render() returns false when nothing changed since its last frame, and counts that frame as
  // skipped.
  EXPECT_FALSE(renderer_.render(*stage_));
  EXPECT_EQ(renderer_.framesSkipped(), 1u);
  shape->setX(50);
  EXPECT_TRUE(renderer_.render(*stage_));
  EXPECT_EQ(at(55, 5), kRed);
  EXPECT_EQ(at(5, 5), kWhite);
  // No display object changes here, so the stage colour must itself count as a change. The shape
  // now sits at 50, which leaves (5, 5) showing bare background.
  stage_->setColor(0x000000);
  EXPECT_TRUE(renderer_.render(*stage_));
  EXPECT_EQ(at(5, 5), 0xFF000000u);
}

TEST_F(StageRendererTest, InvisibleAndZeroAlphaObjectsAreSkipped) {
  auto hidden = stage_->addChild(box(0, 0, 10, 10, 0xFF0000));
  hidden->setVisible(false);
  auto clear = stage_->addChild(box(20, 0, 10, 10, 0xFF0000));
  clear->setAlpha(0);
  draw();
  EXPECT_EQ(at(5, 5), kWhite);
  EXPECT_EQ(at(25, 5), kWhite);
}

TEST_F(StageRendererTest, MaskLeavesTheMaskedAreaUnpainted) {
  auto content = stage_->addChild(box(0, 0, 100, 100, 0x0000FF));
  auto mask = stage_->addChild(box(0, 0, 50, 100, 0x000000));
  // The mask is also a child of the stage and is filled black, so painting it by mistake would
  // show as a black pixel.
  content->setMask(mask);
  draw();
  EXPECT_EQ(at(25, 50), kBlue);
  EXPECT_EQ(at(75, 50), kWhite);  // outside the mask: nothing drawn, not the mask itself either
  // Only the mask moves, yet the content has to be repainted: the visible half switches from
  // columns 0-49 to 50-99.
  mask->setX(50);
  draw();
  EXPECT_EQ(at(25, 50), kWhite);
  EXPECT_EQ(at(75, 50), kBlue);
}

TEST_F(StageRendererTest, ScrollRectClipsAndScrolls) {
  auto view = stage_->addChild(Sprite::create());
  view->addChild(box(0, 0, 10, 10, 0xFF0000));
  view->addChild(box(20, 0, 10, 10, 0x0000FF));
  // The rectangle starts at x = 20, so content is shifted left by 20: the blue box lands on 0-9,
  // and the red one falls at -20 to -11 and is cut away.
  view->setScrollRect(Rectangle(20, 0, 10, 10));
  draw();
  EXPECT_EQ(at(5, 5), kBlue);  // the blue box scrolled to the origin
  EXPECT_EQ(at(15, 5), kWhite);
}

TEST_F(StageRendererTest, AlphaColourTransformAndBlendModes) {
  auto half = stage_->addChild(box(0, 0, 10, 10, 0xFF0000));
  half->setAlpha(0.5);
  auto tinted = stage_->addChild(box(20, 0, 10, 10, 0xFF0000));
  // Multipliers come first, then offsets: red is multiplied by 0 and green gets 255 added, which
  // turns 0xFF0000 into 0x00FF00.
  tinted->setColorTransform(ColorTransform(0, 1, 1, 1, 0, 255, 0, 0));
  stage_->addChild(box(40, 0, 10, 10, 0x808080));
  auto multiply = stage_->addChild(box(40, 0, 10, 10, 0xFF0000));
  multiply->setBlendMode(BlendMode::Multiply);
  auto bitmap = stage_->addChild(Bitmap::create(BitmapData::create(10, 10, false, 0xFF0000FF)));
  bitmap->setX(60);
  bitmap->setAlpha(0.5);
  draw();
  const uint32_t pink = at(5, 5);
  // Half red over white gives green 0 * 0.5 + 255 * 0.5 = 127.5, hence about 0x80 with room for
  // rounding. Red is 255 in both colours and so must stay exact.
  EXPECT_NEAR(double((pink >> 8) & 0xFF), 0x80, 2);
  EXPECT_EQ((pink >> 16) & 0xFF, 0xFFu);
  EXPECT_EQ(at(25, 5), 0xFF00FF00u);
  const uint32_t multiplied = at(45, 5);
  // Multiply scales each channel of the grey below: red is 0x80 * 255 / 255 = 0x80, while green
  // and blue are multiplied by 0.
  EXPECT_NEAR(double((multiplied >> 16) & 0xFF), 0x80, 2);
  EXPECT_EQ(multiplied & 0xFFFF, 0u);
  const uint32_t lightBlue = at(65, 5);
  EXPECT_EQ(lightBlue & 0xFF, 0xFFu);
  EXPECT_NEAR(double((lightBlue >> 16) & 0xFF), 0x80, 2);
}

TEST_F(StageRendererTest, EraseInsideALayerCutsAHole) {
  auto layer = stage_->addChild(Sprite::create());
  // Layer mode composes the children in a picture of their own, so the erasing child removes
  // pixels from that picture and not from the stage beneath. Its black fill never shows; only its
  // coverage counts.
  layer->setBlendMode(BlendMode::Layer);
  layer->addChild(box(0, 0, 40, 40, 0x0000FF));
  auto hole = layer->addChild(box(10, 10, 10, 10, 0x000000));
  hole->setBlendMode(BlendMode::Erase);
  draw();
  EXPECT_EQ(at(5, 5), kBlue);
  EXPECT_EQ(at(15, 15), kWhite);  // the stage shows through
}

TEST_F(StageRendererTest, GlowFilterOutlinesAndCacheIsReused) {
  auto shape = stage_->addChild(box(40, 40, 20, 20, 0x0000FF));
  shape->setFilters({GlowFilter::create(0xFF0000, 1, 6, 6, 2, 1)});
  draw();
  EXPECT_EQ(at(50, 50), kBlue);
  // Two pixels left of the box, which starts at 40, so whatever colour is here comes from the
  // glow. White and red both have full red, which leaves blue as the channel that tells them
  // apart.
  const uint32_t ring = at(38, 50);
  EXPECT_EQ(ring >> 24, 0xFFu);
  EXPECT_EQ((ring >> 16) & 0xFF, 0xFFu);
  EXPECT_LT(ring & 0xFF, 0xFFu);  // white blended with red
  EXPECT_EQ(at(20, 50), kWhite);
  EXPECT_EQ(renderer_.cachedRasters(), 1u);

  // A move by whole pixels reuses the filtered raster; it is then drawn at the new place.
  stage_->addChild(box(0, 0, 1, 1, 0x000000));  // changes the stage, not the filtered shape
  // Without the extra box this render would be skipped as unchanged, and the count below would say
  // nothing about reuse.
  draw();
  EXPECT_EQ(renderer_.cachedRasters(), 1u);
  // Four rows of five, for red, green, blue and alpha. The single 1 is at index 18, alpha taken
  // from alpha, so the colours become 0 and an opaque box turns black.
  shape->setFilters({ColorMatrixFilter::create(std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                   0, 0, 1, 0})});
  draw();
  EXPECT_EQ(at(50, 50), 0xFF000000u);  // new filters: not the old raster
  shape->setFilters({});
  draw();
  EXPECT_EQ(at(50, 50), kBlue);
  EXPECT_EQ(renderer_.cachedRasters(), 0u);  // unused rasters are dropped
}

TEST_F(StageRendererTest, CacheAsBitmapFollowsContentChanges) {
  auto sprite = stage_->addChild(Sprite::create());
  sprite->setCacheAsBitmap(true);
  auto child = sprite->addChild(box(0, 0, 10, 10, 0xFF0000));
  draw();
  EXPECT_EQ(at(5, 5), kRed);
  // Moving a cached sprite must paint it at the new place and also clear the old one.
  sprite->setX(20);
  draw();
  EXPECT_EQ(at(25, 5), kRed);
  EXPECT_EQ(at(5, 5), kWhite);
  // Nothing on the sprite itself is touched: a change in a child's drawing has to reach the cached
  // raster of its parent.
  child->graphics().clear();
  child->graphics().beginFill(0x0000FF);
  child->graphics().drawRect(0, 0, 10, 10);
  draw();
  EXPECT_EQ(at(25, 5), kBlue);
}

TEST_F(StageRendererTest, OpaqueBackgroundFillsBehindContent) {
  auto sprite = stage_->addChild(Sprite::create());
  // A fill with alpha 0 gives the sprite a 10 by 10 area without a visible pixel, so the green
  // read below can only come from the background.
  sprite->graphics().beginFill(0xFF0000, 0);
  sprite->graphics().drawRect(0, 0, 10, 10);
  sprite->setOpaqueBackground(0x00FF00);
  draw();
  EXPECT_EQ(at(5, 5), 0xFF00FF00u);

  // Behind a scroll rectangle it fills the rectangle, in a layer of its own as without one.
  sprite->setScrollRect(Rectangle(0, 0, 30, 30));
  draw();
  // Outside the 10 by 10 drawing but inside the 30 by 30 rectangle, so the fill must follow the
  // rectangle and not the content.
  EXPECT_EQ(at(25, 25), 0xFF00FF00u);
  sprite->setFilters({ColorMatrixFilter::create()});
  draw();
  EXPECT_EQ(at(25, 25), 0xFF00FF00u);
}

// What an opaque picture drawn later covers whole is left out, as long as nothing on the picture's way
// (a layer, a clip, a partial alpha, a transparent or too small picture) could let it show.
TEST_F(StageRendererTest, WhatAnOpaquePictureCoversIsNotDrawn) {
  // Opaque and 50 by 50; scaled by 2 in each scene, it covers the 100 by 100 stage exactly.
  const auto picture = BitmapData::create(50, 50, false, 0xFF00FF00);
  struct Case {
    const char* name;
    std::function<void(Sprite& screen, Bitmap& back)> change;
    bool covers;
  };
  // Some cases still hide the whole stage and are refused all the same: the clip is as large as
  // the stage, and the picture turned by 90 degrees and moved right by 100 lies over it again.
  // Others leave a gap, such as column 0 after a move by 1.
  const Case cases[] = {
      {"a picture over the stage", [](Sprite&, Bitmap&) {}, true},
      {"too small", [](Sprite&, Bitmap& back) { back.setScaleX(1); }, false},
      {"with a partial alpha", [](Sprite&, Bitmap& back) { back.setAlpha(0.5); }, false},
      {"its parent at a partial alpha", [](Sprite& screen, Bitmap&) { screen.setAlpha(0.99); }, false},
      {"its parent filtered", [](Sprite& screen, Bitmap&) { screen.setFilters({GlowFilter::create()}); }, false},
      {"its parent clipped", [](Sprite& screen, Bitmap&) { screen.setScrollRect(Rectangle{0, 0, 100, 100}); }, false},
      {"moved off an edge", [](Sprite&, Bitmap& back) { back.setX(1); }, false},
      {"rotated", [](Sprite&, Bitmap& back) { back.setRotation(90), back.setX(100); }, false},
      {"blended", [](Sprite&, Bitmap& back) { back.setBlendMode(BlendMode::Multiply); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new renderer, because the counters checked below have to start from zero.
    auto stage = Stage::create(loop(), 100, 100);
    StageRenderer renderer(100, 100);
    stage->addChild(box(10, 10, 20, 20, 0xFF0000));
    auto screen = stage->addChild(Sprite::create());
    screen->addChild(box(0, 0, 5, 5, 0x0000FF));
    auto back = screen->addChild(Bitmap::create(picture));
    back->setScaleX(2);
    back->setScaleY(2);
    screen->addChild(box(40, 40, 10, 10, 0x0000FF));
    stage->addChild(box(60, 60, 10, 10, 0x0000FF));
    // Applied before the first render, so the counters describe a single frame of the altered
    // scene.
    c.change(*screen, *back);
    renderer.render(*stage);
    // The two boxes before the picture are left out; those after it are drawn.
    EXPECT_EQ(renderer.objectsCovered(), c.covers ? 2u : 0u);
    EXPECT_EQ(renderer.pixel(65, 65), kBlue);
    // In the other cases the boxes underneath may show, so the colours checked below hold only for
    // a covering picture.
    if (!c.covers) continue;
    EXPECT_EQ(renderer.pixel(15, 15), 0xFF00FF00u);
    EXPECT_EQ(renderer.pixel(2, 2), 0xFF00FF00u);
    // A change beneath it redraws that region in part, and still leaves out what lies beneath.
    stage->getChildAt(0)->setX(12);
    EXPECT_TRUE(renderer.render(*stage));
    EXPECT_EQ(renderer.framesDrawnInPart(), 1u);
    // The counter runs on from the first frame's 2, so a higher value means that the partial
    // redraw left something out as well.
    EXPECT_GT(renderer.objectsCovered(), 2u);
    EXPECT_EQ(renderer.pixel(15, 15), 0xFF00FF00u);
  }
}

TEST_F(StageRendererTest, DrawingIntoABitmapPaintsChildren) {
  auto sprite = Sprite::create();
  sprite->setX(500);  // the source's own transform is ignored
  sprite->addChild(box(2, 2, 4, 4, 0xFF0000));
  auto masked = sprite->addChild(box(6, 0, 2, 2, 0x0000FF));
  masked->setAlpha(0.5);
  auto target = BitmapData::create(10, 10, true, 0);
  drawDisplayObject(*target, *sprite);
  EXPECT_EQ(target->getPixel32(3, 3), kRed);
  EXPECT_EQ(target->getPixel32(1, 1), 0u);
  // The target starts fully transparent, so the half-transparent box keeps its own alpha: 0.5 *
  // 255 = 127.5, rounded up to 0x80.
  EXPECT_EQ(target->getPixel32(7, 1) >> 24, 0x80u);
}

// A sprite over a bitmap-filled square with a red child box.
std::shared_ptr<Sprite> tiledWithBox() {
  auto texture = BitmapData::create(2, 2, true, 0xFF0000FF);
  auto tiled = Shape::create();
  tiled->graphics().beginBitmapFill(texture);
  tiled->graphics().drawRect(0, 0, 8, 8);
  tiled->graphics().endFill();
  auto holder = Sprite::create();
  holder->addChild(tiled);
  // Added after the tiled square and so painted over it: callers read (1, 1) for the bitmap fill
  // and (5, 5) for this box.
  holder->addChild(box(4, 4, 2, 2, 0xFF0000));
  return holder;
}

// A plain TEST on purpose: the StageRendererTest fixture would construct a renderer.
TEST(BitmapDrawing, NeedsNoRendererAlive) {
  auto canvas = BitmapData::create(8, 8, true, 0);
  drawDisplayObject(*canvas, *tiledWithBox());
  EXPECT_EQ(canvas->getPixel32(1, 1), kBlue) << "bitmap fills";
  EXPECT_EQ(canvas->getPixel32(5, 5), kRed) << "children";
}

TEST_F(StageRendererTest, ARendererGoingAwayChangesNothingForAnother) {
  stage_->addChild(tiledWithBox());
  // Held by pointer so that it can be destroyed after painting the bitmap fill and before the
  // second renderer paints the same scene.
  auto first = std::make_unique<StageRenderer>(8, 8);
  StageRenderer second(8, 8);
  first->render(*stage_);
  first.reset();
  second.render(*stage_);
  EXPECT_EQ(second.pixel(1, 1), kBlue);
  EXPECT_EQ(second.pixel(5, 5), kRed);
}

TEST_F(StageRendererTest, WritesAPngThatDecodesToTheFrame) {
  stage_->addChild(box(10, 10, 10, 10, 0xFF0000));
  draw();
  const std::string path = ::testing::TempDir() + "/stage_renderer_frame.png";
  ASSERT_TRUE(renderer_.writePng(path).ok());
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto image = decodeImage(bytes);
  ASSERT_TRUE(image.ok()) << image.status().toString();
  EXPECT_EQ(image->width, 100);
  EXPECT_EQ(image->at(15, 15), kRed);
  EXPECT_EQ(image->at(5, 5), kWhite);
  std::remove(path.c_str());
  EXPECT_FALSE(renderer_.writePng("/nonexistent-dir/x.png").ok());
}

using ImageDecoderTest = testing::LoopTest;

TEST_F(ImageDecoderTest, DecodesOnALaterTurnAndReportsFailures) {
  auto source = BitmapData::create(3, 3, true, 0x80FF0000);
  auto png = encodePng(*source);
  ASSERT_TRUE(png.ok());
  std::shared_ptr<BitmapData> decoded;
  Status failure;
  bool failed = false;
  // The callbacks write to locals by reference, so the loop has to run them before this test
  // returns.
  decodeBitmapData(*png, [&](Result<std::shared_ptr<BitmapData>> r) {
    if (r.ok()) decoded = r.value();
  }, loop());
  decodeBitmapData({1, 2, 3}, [&](Result<std::shared_ptr<BitmapData>> r) {
    failed = !r.ok();
    if (!r.ok()) failure = r.status();
  }, loop());
  EXPECT_EQ(decoded, nullptr);  // not within the caller's turn
  EXPECT_FALSE(failed);
  EXPECT_TRUE(runUntilIdle());
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width(), 3);
  EXPECT_EQ(decoded->getPixel32(1, 1), 0x80FF0000u);
  EXPECT_TRUE(failed);
  EXPECT_EQ(failure.code(), StatusCode::DataLoss);

  source->dispose();
  EXPECT_EQ(encodePng(*source).status().code(), StatusCode::FailedPrecondition);
}

// The pictures of one turn decode side by side on the workers: each lands on the next turn, in the order
// asked, with its own pixels; one taken at once (an icon cut before that turn) is the same picture.
TEST_F(ImageDecoderTest, ManyPicturesOfOneTurnLandOnTheNextInOrder) {
  constexpr int kPictures = 40;
  std::vector<std::vector<uint8_t>> files;
  for (int i = 0; i < kPictures; ++i) {
    // Size and colour both follow from i, so a mix-up shows: picture 7 is 27 by 10 with colour
    // 0x081018. The largest factor, 40, gives 3 * 40 = 120 in the blue byte, so no channel carries
    // into the next.
    auto png = encodePng(*BitmapData::create(20 + i, 10 + i % 7, true, 0xFF000000u | (0x010203u * (i + 1))));
    ASSERT_TRUE(png.ok());
    files.push_back(*png);
  }
  std::vector<int> landed;
  for (int i = 0; i < kPictures; ++i)
    decodeBitmapData(files[i], [&, i](Result<std::shared_ptr<BitmapData>> r) {
      // A failed ASSERT leaves only this callback; the picture is then missing from landed, and
      // the size check below catches it.
      ASSERT_TRUE(r.ok()) << r.status().toString();
      EXPECT_EQ(r.value()->width(), 20 + i);
      EXPECT_EQ(r.value()->getPixel32(3, 3), 0xFF000000u | (0x010203u * (i + 1)));
      landed.push_back(i);
    }, loop());
  auto early = startDecode(files[7]);
  // take() hands over the picture without a loop turn, so the queued callbacks must still be
  // waiting afterwards.
  auto now = early->take();
  ASSERT_TRUE(now.ok());
  EXPECT_EQ(now.value()->getPixel32(0, 0), 0xFF000000u | (0x010203u * 8));
  EXPECT_TRUE(landed.empty());
  stepFrames(1);
  ASSERT_EQ(landed.size(), static_cast<size_t>(kPictures));
  for (int i = 0; i < kPictures; ++i) EXPECT_EQ(landed[i], i);
  // Empty input is told apart from unreadable bytes, which gave DataLoss in the test above.
  EXPECT_EQ(startDecode({})->take().status().code(), StatusCode::InvalidArgument);
}

}  // namespace
}  // namespace rt
