#pragma once
// An axis-aligned rectangle as a plain value (flash.geom.Rectangle): origin plus size. A rectangle with
// zero or negative width or height is empty; unions skip empty operands and intersections of disjoint
// rectangles are the empty rectangle (0,0,0,0).

#include <string>

#include "engine/display/Point.h"

namespace rt {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Rectangle() = default;
  constexpr Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point topLeft() const { return {x, y}; }
  Point bottomRight() const { return {right(), bottom()}; }
  Point size() const { return {width, height}; }

  // Moves the right edge while keeping the left one (and so on for the other edges).
  void setLeft(double v) {
    width += x - v;
    x = v;
  }
  void setTop(double v) {
    height += y - v;
    y = v;
  }
  void setRight(double v) { width = v - x; }
  void setBottom(double v) { height = v - y; }

  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  void setEmpty() { *this = Rectangle(); }

  // Right and bottom edges are outside, as the platform counts them.
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
  bool containsRect(const Rectangle& r) const;
  bool intersects(const Rectangle& r) const;
  Rectangle intersection(const Rectangle& r) const;
  // The smallest rectangle holding both; an empty operand is ignored.
  Rectangle unionWith(const Rectangle& r) const;

  void offset(double dx, double dy) {
    x += dx;
    y += dy;
  }
  void offsetPoint(const Point& p) { offset(p.x, p.y); }
  // Grows by dx on the left and right and by dy on the top and bottom.
  void inflate(double dx, double dy) {
    x -= dx;
    y -= dy;
    width += 2 * dx;
    height += 2 * dy;
  }
  void inflatePoint(const Point& p) { inflate(p.x, p.y); }

  // "(x=0, y=0, w=10, h=10)"
  std::string toString() const;

  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace rt
