#pragma once
// A point in some display object's coordinate space, as a plain value (flash.geom.Point).

#include <cmath>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(double px, double py) : x(px), y(py) {}

  double length() const { return std::hypot(x, y); }
  Point add(const Point& o) const { return {x + o.x, y + o.y}; }
  Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
  void offset(double dx, double dy) {
    x += dx;
    y += dy;
  }
  // Scales the segment (0,0)-(x,y) to `thickness`; a zero point stays zero.
  void normalize(double thickness);

  static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // The point at fraction f of the way from b to a (f = 1 gives a), as the platform defines it.
  static Point interpolate(const Point& a, const Point& b, double f) {
    return {b.x + f * (a.x - b.x), b.y + f * (a.y - b.y)};
  }
  // The point at `length` from the origin at `angle` radians.
  static Point polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

  friend bool operator==(const Point&, const Point&) = default;
};

inline void Point::normalize(double thickness) {
  const double len = length();
  if (len == 0) return;
  x = x / len * thickness;
  y = y / len * thickness;
}

}  // namespace rt
