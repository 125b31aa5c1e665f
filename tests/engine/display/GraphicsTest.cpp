#include <cairo.h>
#include <gtest/gtest.h>

#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"

namespace rt {
namespace {

uint32_t pixel(cairo_surface_t* s, int x, int y) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s) + x * 4);
}

TEST(Graphics, BoundsIncludeHalfTheStrokeAndRectDoesNot) {
  auto g = Graphics::create();
  g->lineStyle(4, 0);
  g->beginFill(0xFF0000);
  g->drawRect(0, 0, 100, 50);
  g->endFill();
  EXPECT_EQ(g->bounds(), Rectangle(-2, -2, 104, 54));
  EXPECT_EQ(g->rect(), Rectangle(0, 0, 100, 50));
}

TEST(Graphics, CurvedShapesHaveExactBounds) {
  struct Case {
    const char* name;
    std::function<void(Graphics&)> draw;
    Rectangle want;
  };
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
  EXPECT_FALSE(g->hitTest({50, 50}));
  EXPECT_TRUE(g->hitTest({250, 2}));
  EXPECT_FALSE(g->hitTest({250, 10}));
}

TEST(Graphics, OpenFillsCloseThemselves) {
  auto g = Graphics::create();
  g->beginFill(0);
  g->moveTo(0, 0);
  g->lineTo(100, 0);
  g->lineTo(100, 100);
  g->endFill();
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
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
  cairo_t* cr = cairo_create(surface);
  shape->paintContent(cr);
  EXPECT_EQ(pixel(surface, 10, 10), 0xFFFF0000u);
  EXPECT_EQ(pixel(surface, 2, 10), 0xFF0000FFu) << "the line lies over the fill";
  EXPECT_EQ(pixel(surface, 0, 0), 0u);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);

  const uint64_t before = shape->revision();
  g.clear();
  EXPECT_TRUE(g.empty());
  EXPECT_TRUE(shape->contentBounds().isEmpty());
  EXPECT_GT(shape->revision(), before);
}

TEST(Graphics, LinearGradientRunsAcrossItsBox) {
  auto g = Graphics::create();
  Matrix box;
  box.createGradientBox(100, 10);
  g->beginGradientFill(GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255}, box);
  g->drawRect(0, 0, 100, 10);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 10);
  cairo_t* cr = cairo_create(surface);
  g->paint(cr);
  EXPECT_LT(pixel(surface, 2, 5) & 0xFF, 0x10u);
  EXPECT_GT(pixel(surface, 97, 5) & 0xFF, 0xF0u);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace rt
