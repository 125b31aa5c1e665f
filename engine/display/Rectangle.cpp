/*
 * Supplies the Rectangle operations that combine two rectangles, plus its text form; edges are
 * compared as left/top against right()/bottom(), so sizes are derived only at the end.
 */
#include "engine/display/Rectangle.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/value/Value.h"

namespace rt {

bool Rectangle::containsRect(const Rectangle& r) const {
  if (r.isEmpty()) return false;
  // Shared edges count as inside, so a rectangle contains itself, although contains() excludes
  // points on the right and bottom edges.
  return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }

Rectangle Rectangle::intersection(const Rectangle& r) const {
  if (isEmpty() || r.isEmpty()) return {};
  const double l = std::max(x, r.x);
  const double t = std::max(y, r.y);
  const double rr = std::min(right(), r.right());
  const double b = std::min(bottom(), r.bottom());
  // Touching is not overlapping: (0,0,10,10) and (10,0,5,5) give l = 10 and rr = 10, hence the
  // empty rectangle.
  if (rr <= l || b <= t) return {};
  return {l, t, rr - l, b - t};
}

Rectangle Rectangle::unionWith(const Rectangle& r) const {
  if (isEmpty()) return r;
  if (r.isEmpty()) return *this;
  const double l = std::min(x, r.x);
  const double t = std::min(y, r.y);
  return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
}

std::string Rectangle::toString() const {
  return fmt::format("(x={}, y={}, w={}, h={})", numberToString(x), numberToString(y), numberToString(width),
                     numberToString(height));
}

}  // namespace rt
