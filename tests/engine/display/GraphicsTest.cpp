/*
 * Tests vector drawings from three sides: the geometry they report, the points they count as hit,
 * and what they paint. Commands are recorded on a Graphics object, and paint later replays them as
 * fills and strokes on whatever Painter it is given. Pixel tests paint onto a bitmap, while tests
 * of order and style paint into a RecordingPainter and inspect its calls. Fill and line styles are
 * state: they apply to the shapes drawn after them until they are replaced, ended or cleared.
 */
#include <gtest/gtest.h>

#include "engine/display/BitmapData.h"
#include "engine/display/Graphics.h"
#include "engine/display/RecordingPainter.h"
#include "engine/display/Shape.h"
#include "engine/render/BitmapDrawing.h"

namespace rt {
namespace {

// The drawing painted on a transparent bitmap of `width` x `height`.
std::shared_ptr<BitmapData> painted(const Graphics& g, int width, int height) {
  // The canvas starts as transparent zero, so a pixel the drawing does not touch reads back as 0.
  auto canvas = BitmapData::create(width, height, true, 0);
  paintBitmap(*canvas, [&](Painter& painter) { g.paint(painter); });
  return canvas;
}

TEST(Graphics, BoundsIncludeHalfTheStrokeAndRectDoesNot) {
  auto g = Graphics::create();
  g->lineStyle(4, 0);
  g->beginFill(0xFF0000);
  g->drawRect(0, 0, 100, 50);
  g->endFill();
  // A stroke of 4 reaches 2 beyond the outline on each side, which adds 4 to both width and
  // height.
  EXPECT_EQ(g->bounds(), Rectangle(-2, -2, 104, 54));
  EXPECT_EQ(g->rect(), Rectangle(0, 0, 100, 50));
}

TEST(Graphics, CurvedShapesHaveExactBounds) {
  struct Case {
    const char* name;
    std::function<void(Graphics&)> draw;
    Rectangle want;
  };
  // The curve case tells true bounds from control-point bounds: with its control point at y=100, a
  // quadratic curve peaks halfway at y = 0.5 * 100 = 50.
  const Case cases[] = {
      {"circle", [](Graphics& g) { g.drawCircle(10, 20, 5); }, {5, 15, 10, 10}},
      {"ellipse", [](Graphics& g) { g.drawEllipse(0, 0, 40, 20); }, {0, 0, 40, 20}},
      {"round rect", [](Graphics& g) { g.drawRoundRect(0, 0, 60, 30, 10); }, {0, 0, 60, 30}},
      {"curve", [](Graphics& g) {
         g.moveTo(0, 0);
         g.curveTo(50, 100, 100, 0);
       }, {0, 0, 100, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = Graphics::create();
    g->beginFill(0);
    c.draw(*g);
    const Rectangle b = g->bounds();
    // Compared with a tolerance, since curved outlines may pick up floating-point rounding.
    EXPECT_NEAR(b.x, c.want.x, 1e-9);
    EXPECT_NEAR(b.y, c.want.y, 1e-9);
    EXPECT_NEAR(b.width, c.want.width, 1e-9);
    EXPECT_NEAR(b.height, c.want.height, 1e-9);
  }
}

TEST(Graphics, HitTestFollowsFillsEvenOddAndStrokes) {
  auto g = Graphics::create();
  g->beginFill(0);
  g->drawRect(0, 0, 100, 100);
  g->drawRect(25, 25, 50, 50);  // a hole by the even-odd rule
  g->endFill();
  g->lineStyle(6, 0);
  g->moveTo(200, 0);
  g->lineTo(300, 0);
  EXPECT_TRUE(g->hitTest({10, 10}));
  // The point lies inside both rectangles, an even count, so it is outside the fill.
  EXPECT_FALSE(g->hitTest({50, 50}));
  // The line is 6 thick and so reaches 3 to each side: y=2 hits it and y=10 does not.
  EXPECT_TRUE(g->hitTest({250, 2}));
  EXPECT_FALSE(g->hitTest({250, 10}));
}

TEST(Graphics, HitTestOnStrokesFollowsTheirCapsAndCurves) {
  struct Case {
    const char* name;
    CapsStyle caps;
    Point p;
    bool want;
  };
  // The line is 10 thick, so its half width is 5. The point (-3, 3) is 4.24 from the end and
  // inside a round cap; (-4, 4) is 5.66 away and outside it, yet within the 5 x 5 corner a square
  // cap adds. A square cap at the far end stops at x=105.
  const Case cases[] = {
      {"beside the line", CapsStyle::None, {50, 4.5}, true},
      {"past its half width", CapsStyle::None, {50, 5.5}, false},
      {"before a butt end", CapsStyle::None, {-3, 0}, false},
      {"inside a round cap", CapsStyle::Round, {-3, 3}, true},
      {"outside a round cap's arc", CapsStyle::Round, {-4, 4}, false},
      {"in a square cap's corner", CapsStyle::Square, {-4, 4}, true},
      {"past a square cap", CapsStyle::Square, {106, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = Graphics::create();
    g->lineStyle(10, 0, 1, false, LineScaleMode::Normal, c.caps);
    g->moveTo(0, 0);
    g->lineTo(100, 0);
    EXPECT_EQ(g->hitTest(c.p), c.want);
  }
  auto ring = Graphics::create();
  ring->lineStyle(4, 0);
  ring->drawCircle(100, 100, 50);
  // A thickness of 4 covers radii from 48 to 52, so 51.5 hits and 53 misses.
  EXPECT_TRUE(ring->hitTest({151.5, 100}));
  // 0.7071 is the cosine of 45 degrees, which puts this point on the circle between the axes,
  // where a badly approximated arc would stray.
  EXPECT_TRUE(ring->hitTest({100 + 50 * 0.7071, 100 + 50 * 0.7071}));
  EXPECT_FALSE(ring->hitTest({100, 100})) << "an unfilled ring is hit on its line only";
  EXPECT_FALSE(ring->hitTest({153, 100}));
}

TEST(Graphics, OpenFillsCloseThemselves) {
  auto g = Graphics::create();
  g->beginFill(0);
  g->moveTo(0, 0);
  g->lineTo(100, 0);
  g->lineTo(100, 100);
  g->endFill();
  // The missing side runs along y = x from (100, 100) back to (0, 0): (90, 50) lies on the filled
  // side and (10, 50) beyond it.
  EXPECT_TRUE(g->hitTest({90, 50}));
  EXPECT_FALSE(g->hitTest({10, 50}));
}

TEST(Graphics, PaintsFillThenStrokeAndClearEmpties) {
  auto shape = Shape::create();
  auto& g = shape->graphics();
  g.lineStyle(2, 0x0000FF);
  g.beginFill(0xFF0000);
  g.drawRect(2, 2, 16, 16);
  g.endFill();
  auto canvas = painted(g, 20, 20);
  EXPECT_EQ(canvas->getPixel32(10, 10), 0xFFFF0000u);
  // The line covers x from 1 to 3, so the pixel at x=2 is wholly blue and can be compared exactly.
  EXPECT_EQ(canvas->getPixel32(2, 10), 0xFF0000FFu) << "the line lies over the fill";
  EXPECT_EQ(canvas->getPixel32(0, 0), 0u);

  const uint64_t before = shape->revision();
  g.clear();
  EXPECT_TRUE(g.empty());
  EXPECT_TRUE(shape->contentBounds().isEmpty());
  // Clearing counts as a change too; with an unchanged revision, a holder comparing revisions
  // would keep the old picture.
  EXPECT_GT(shape->revision(), before);
}

TEST(Graphics, PaintsEachFillThenTheLinesDrawnWithIt) {
  auto g = Graphics::create();
  auto texture = BitmapData::create(2, 2);
  g->beginFill(0xFF0000, 0.5);
  g->lineStyle(3, 0x0000FF);
  g->drawRect(0, 0, 10, 10);
  g->beginBitmapFill(texture);
  // Without arguments lineStyle turns the line off, so the circle yields a fill and no stroke:
  // three calls in all.
  g->lineStyle();
  g->drawCircle(50, 50, 5);
  g->endFill();

  RecordingPainter painter;
  g->paint(painter);
  using Kind = RecordingPainter::Call::Kind;
  const auto& calls = painter.calls();
  // Asserted, not merely expected, because indexing past the end below would be undefined
  // behaviour.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, Kind::Fill);
  EXPECT_EQ(calls[0].fill->color, 0xFF0000u);
  EXPECT_EQ(calls[0].fill->alpha, 0.5);
  EXPECT_EQ(calls[0].rule, FillRule::EvenOdd);
  // The recorded outline is the bare path, without the 1.5 that the stroke adds around it.
  EXPECT_EQ(calls[0].rect, Rectangle(0, 0, 10, 10));
  EXPECT_EQ(calls[1].kind, Kind::Stroke);
  EXPECT_EQ(calls[1].line->thickness, 3);
  EXPECT_EQ(calls[1].line->color, 0x0000FFu);
  EXPECT_EQ(calls[2].kind, Kind::Fill);
  EXPECT_EQ(calls[2].fill->bitmap, texture);
  EXPECT_EQ(calls[2].rect, Rectangle(45, 45, 10, 10));
}

// A drawing redrawn again and again builds into the buffers of its last build: nothing of an earlier drawing
// may show through.
TEST(Graphics, ARedrawnDrawingPaintsOnlyItsLatestCommands) {
  using Kind = RecordingPainter::Call::Kind;
  auto g = Graphics::create();
  // A fresh painter for each recording keeps the counts from adding up. The calls are returned by
  // value, as the painter dies with the lambda.
  auto record = [&] {
    RecordingPainter painter;
    g->paint(painter);
    return painter.calls();
  };
  Matrix box;
  box.createGradientBox(40, 10);
  g->lineStyle(2, 0x00FF00);
  g->beginGradientFill(GradientType::Linear, {0x000000, 0x808080, 0xFFFFFF}, {1, 1, 1}, {0, 127, 255}, box);
  g->drawRect(0, 0, 40, 10);
  g->beginFill(0x0000FF);
  g->drawCircle(80, 80, 6);
  g->endFill();
  // The line style outlives the change of fill, so the rectangle and the circle each give a fill
  // and a stroke.
  ASSERT_EQ(record().size(), 4u);

  g->clear();
  g->beginFill(0xFF0000);
  g->drawRect(5, 5, 10, 10);
  g->endFill();
  auto calls = record();
  // A single call shows that clear also drops the line style, not just the shapes.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, Kind::Fill);
  EXPECT_EQ(calls[0].fill->kind, FillStyle::Kind::Solid);
  EXPECT_EQ(calls[0].fill->color, 0xFF0000u);
  EXPECT_EQ(calls[0].rect, Rectangle(5, 5, 10, 10));
  EXPECT_EQ(g->bounds(), Rectangle(5, 5, 10, 10));

  g->clear();
  g->lineStyle(1, 0x123456);
  g->moveTo(0, 0);
  g->lineTo(30, 0);
  calls = record();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, Kind::Stroke);
  EXPECT_EQ(calls[0].line->color, 0x123456u);
  // A horizontal line has no height of its own, and rect leaves the thickness out.
  EXPECT_EQ(g->rect(), Rectangle(0, 0, 30, 0));

  g->clear();
  g->beginGradientFill(GradientType::Linear, {0x111111, 0x222222}, {1, 0.5}, {0, 255}, box);
  g->drawRect(0, 0, 40, 10);
  calls = record();
  ASSERT_EQ(calls.size(), 1u);
  // Two stops follow the earlier three, so a reused buffer that was not shortened would still show
  // the third colour.
  EXPECT_EQ(calls[0].fill->gradient.colors, (GradientColors{0x111111, 0x222222}));
  EXPECT_EQ(calls[0].fill->gradient.alphas, (GradientValues{1, 0.5}));
}

TEST(Graphics, LinearGradientRunsAcrossItsBox) {
  auto g = Graphics::create();
  Matrix box;
  box.createGradientBox(100, 10);
  g->beginGradientFill(GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255}, box);
  g->drawRect(0, 0, 100, 10);
  auto canvas = painted(*g, 100, 10);
  // Pixel centres at 2.5% and 97.5% of the box give levels near 6 and 249; the limits of 16 and
  // 240 leave room for rounding.
  EXPECT_LT(canvas->getPixel32(2, 5) & 0xFF, 0x10u);
  EXPECT_GT(canvas->getPixel32(97, 5) & 0xFF, 0xF0u);
}

}  // namespace
}  // namespace rt
