#pragma once
// A 2D affine transform as a plain value (flash.geom.Matrix). A point maps to
// (a*x + c*y + tx, b*x + d*y + ty). concat(m) applies this matrix first and then m, so a child's
// concatenated matrix is child.concat(parent).

#include <string>

#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"

namespace rt {

struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  constexpr Matrix() = default;
  constexpr Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
      : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

  void identity() { *this = Matrix(); }
  bool isIdentity() const { return *this == Matrix(); }
  // this = this then m.
  void concat(const Matrix& m);
  // The matrix that applies this then m, leaving this unchanged.
  Matrix then(const Matrix& m) const {
    Matrix r = *this;
    r.concat(m);
    return r;
  }
  // Inverts in place. A singular matrix has no inverse; it becomes one that collapses every point (zero
  // scale terms, translation negated) rather than filling the tree with NaN.
  void invert();
  Matrix inverted() const {
    Matrix r = *this;
    r.invert();
    return r;
  }
  double determinant() const { return a * d - b * c; }

  void translate(double dx, double dy) {
    tx += dx;
    ty += dy;
  }
  void scale(double sx, double sy);
  // Rotates by `angle` radians, after the existing transform.
  void rotate(double angle);
  // Scale, then rotate (radians), then translate.
  void createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
  // The matrix a gradient fill uses for a box of `width` by `height` at (tx, ty), rotated by `rotation`.
  void createGradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

  Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // The axis-aligned bounds of the transformed rectangle; an empty rectangle stays empty.
  Rectangle transformRect(const Rectangle& r) const;

  std::string toString() const;

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace rt
