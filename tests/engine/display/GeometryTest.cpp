/*
 * Pins down the arithmetic of rectangles, affine matrices and colour transforms with values small
 * enough to check by hand. Exact equality is used for whole-number results, and a small tolerance
 * where sines, cosines or divisions bring in rounding. Both concatenating types share one rule of
 * order: what the object already holds is applied first, and the newly added step after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/ColorTransform.h"
#include "engine/display/Matrix.h"
#include "engine/display/Rectangle.h"

namespace rt {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(Rectangle, UnionAndIntersectionSkipEmptyOperands) {
  const Rectangle a(0, 0, 10, 10);
  const Rectangle b(5, 5, 10, 10);
  EXPECT_EQ(a.unionWith(b), Rectangle(0, 0, 15, 15));
  EXPECT_EQ(a.intersection(b), Rectangle(5, 5, 5, 5));
  // Counted as a point, the operand at (100, 100) would stretch the result to 100 x 100.
  EXPECT_EQ(a.unionWith(Rectangle(100, 100, 0, 0)), a) << "an empty rectangle does not stretch a union";
  EXPECT_EQ(Rectangle().unionWith(b), b);
  EXPECT_TRUE(a.intersection(Rectangle(20, 20, 5, 5)).isEmpty());
  EXPECT_FALSE(a.intersects(Rectangle(10, 0, 5, 5))) << "touching edges do not intersect";
}

TEST(Rectangle, ContainsExcludesRightAndBottomEdges) {
  const Rectangle r(0, 0, 10, 10);
  EXPECT_TRUE(r.contains(0, 0));
  EXPECT_TRUE(r.contains(9.99, 9.99));
  EXPECT_FALSE(r.contains(10, 5));
  EXPECT_FALSE(r.contains(5, 10));
  // Its right and bottom edges fall exactly on 10. A contained rectangle may share those edges,
  // although a point on them is outside.
  EXPECT_TRUE(r.containsRect(Rectangle(1, 1, 9, 9)));
  EXPECT_FALSE(r.containsRect(Rectangle(1, 1, 10, 9)));
}

TEST(Rectangle, InflateAndEdges) {
  Rectangle r(10, 10, 20, 20);
  r.inflate(5, 2);
  EXPECT_EQ(r, Rectangle(5, 8, 30, 24));
  // Moving the left edge keeps the right one at 35, so the width grows from 30 to 35.
  r.setLeft(0);
  EXPECT_EQ(r.right(), 35);
  EXPECT_EQ(r.width, 35);
  EXPECT_TRUE(Rectangle(0, 0, -1, 5).isEmpty());
  EXPECT_EQ(Rectangle(1, 2, 3, 4).toString(), "(x=1, y=2, w=3, h=4)");
}

TEST(Matrix, ConcatAppliesThisFirst) {
  Matrix m;
  m.scale(2, 3);
  m.translate(10, 0);
  // Scaling first gives (2, 3), then the move gives (12, 3); the other order would give (22, 3).
  EXPECT_EQ(m.transformPoint({1, 1}), Point(12, 3));
  Matrix r;
  r.rotate(kPi / 2);
  const Point p = r.transformPoint({1, 0});
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, 1, 1e-12);
  const Point d = Matrix(2, 0, 0, 2, 50, 50).deltaTransformPoint({1, 1});
  EXPECT_EQ(d, Point(2, 2)) << "delta transform ignores translation";
}

TEST(Matrix, InvertRoundTripsAndSingularCollapses) {
  Matrix m;
  m.createBox(2, 4, 0.3, 7, -3);
  const Point p(5, 9);
  const Point back = m.inverted().transformPoint(m.transformPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-9);
  EXPECT_NEAR(back.y, p.y, 1e-9);
  // The determinant is zero, so a plain inversion would divide by zero and fill the matrix with
  // infinities or NaNs.
  Matrix singular(0, 0, 0, 0, 5, 5);
  singular.invert();
  EXPECT_TRUE(std::isfinite(singular.a) && std::isfinite(singular.tx));
}

TEST(Matrix, GradientBoxMapsUnitSquareOntoBox) {
  Matrix m;
  m.createGradientBox(200, 100, 0, 10, 20);
  // The gradient square runs from -819.2 to 819.2 on both axes, so its corners must land on (10,
  // 20) and (210, 120).
  EXPECT_EQ(m.transformPoint({-819.2, -819.2}), Point(10, 20));
  const Point far = m.transformPoint({819.2, 819.2});
  EXPECT_NEAR(far.x, 210, 1e-9);
  EXPECT_NEAR(far.y, 120, 1e-9);
  // A quarter turn makes the gradient run down the box, over its height.
  m.createGradientBox(200, 100, kPi / 2, 10, 20);
  // The box centre is (110, 70). After the turn the gradient's x axis spans the height of 100,
  // which gives y from 20 to 120.
  const Point top = m.transformPoint({-819.2, 0});
  const Point bottom = m.transformPoint({819.2, 0});
  EXPECT_NEAR(top.x, 110, 1e-9);
  EXPECT_NEAR(top.y, 20, 1e-9);
  EXPECT_NEAR(bottom.x, 110, 1e-9);
  EXPECT_NEAR(bottom.y, 120, 1e-9);
}

TEST(Matrix, TransformRectGivesAxisAlignedBounds) {
  Matrix m;
  m.rotate(kPi / 4);
  const Rectangle r = m.transformRect(Rectangle(0, 0, 10, 10));
  // The corners turn to (0, 0), (7.07, 7.07), (0, 14.14) and (-7.07, 7.07), so the bounds start
  // left of the origin.
  EXPECT_NEAR(r.width, 10 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(r.x, -10 / std::sqrt(2.0), 1e-9);
}

TEST(ColorTransform, ConcatAndColor) {
  ColorTransform a(0.5, 1, 1, 0.5, 10, 0, 0, 0);
  a.concat(ColorTransform(2, 1, 1, 0.5, 1, 0, 0, 0));
  EXPECT_EQ(a.redMultiplier, 1);
  // The argument acts second: (0.5 * red + 10) * 2 + 1 = red + 21.
  EXPECT_EQ(a.redOffset, 21);
  EXPECT_EQ(a.alphaMultiplier, 0.25);

  ColorTransform tint;
  tint.setColor(0x336699);
  EXPECT_EQ(tint.color(), 0x336699u);
  EXPECT_EQ(tint.apply(0xFF000000u | 0xFFFFFF), 0xFF336699u) << "a colour replaces every channel, alpha kept";
  // 128 + 300 = 428 must stop at 255; wrapping round would leave a darker red.
  EXPECT_EQ(ColorTransform(1, 1, 1, 1, 300, 0, 0, 0).apply(0xFF808080u), 0xFFFF8080u) << "channels clamp at 255";
}

}  // namespace
}  // namespace rt
