#include "engine/display/Matrix.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/value/Value.h"

namespace rt {

void Matrix::concat(const Matrix& m) {
  const Matrix s = *this;
  a = s.a * m.a + s.b * m.c;
  b = s.a * m.b + s.b * m.d;
  c = s.c * m.a + s.d * m.c;
  d = s.c * m.b + s.d * m.d;
  tx = s.tx * m.a + s.ty * m.c + m.tx;
  ty = s.tx * m.b + s.ty * m.d + m.ty;
}

void Matrix::invert() {
  const double det = determinant();
  if (det == 0 || !std::isfinite(det)) {
    // Nothing maps back: collapse to the point that undoes the translation.
    *this = Matrix(0, 0, 0, 0, -tx, -ty);
    return;
  }
  const Matrix s = *this;
  a = s.d / det;
  b = -s.b / det;
  c = -s.c / det;
  d = s.a / det;
  tx = (s.c * s.ty - s.d * s.tx) / det;
  ty = (s.b * s.tx - s.a * s.ty) / det;
}

void Matrix::scale(double sx, double sy) { concat(Matrix(sx, 0, 0, sy, 0, 0)); }

void Matrix::rotate(double angle) {
  const double cs = std::cos(angle);
  const double sn = std::sin(angle);
  concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double x, double y) {
  const double cs = std::cos(rotation);
  const double sn = std::sin(rotation);
  // Rotation first, then the scale along the stage's axes: a rotated gradient box still spans its width
  // across x and its height across y.
  *this = Matrix(cs * scaleX, sn * scaleY, -sn * scaleX, cs * scaleY, x, y);
}

void Matrix::createGradientBox(double width, double height, double rotation, double x, double y) {
  // Gradients are defined on a 1638.4-unit square centred on the origin.
  createBox(width / 1638.4, height / 1638.4, rotation, x + width / 2, y + height / 2);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
  if (r.isEmpty()) return {};
  const Point corners[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                            transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
  double l = corners[0].x, t = corners[0].y, rr = l, bb = t;
  for (const Point& p : corners) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    rr = std::max(rr, p.x);
    bb = std::max(bb, p.y);
  }
  return {l, t, rr - l, bb - t};
}

std::string Matrix::toString() const {
  return fmt::format("(a={}, b={}, c={}, d={}, tx={}, ty={})", numberToString(a), numberToString(b),
                     numberToString(c), numberToString(d), numberToString(tx), numberToString(ty));
}

}  // namespace rt
