#pragma once
// The layout grids of the zone panels.

#include <cstddef>

namespace view::login {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
// Group buttons (y0 24) and the server view's zone buttons (y0 50): three a row, 210 apart, 80 a row.
inline Point zoneGridPosition(size_t i, double top) {
  return {28 + static_cast<double>(i % 3) * 210, top + static_cast<double>(i / 3) * 80};
}
// Recent zones: two a row, 304 apart.
inline Point recentZonePosition(size_t k) {
  return {22 + static_cast<double>(k % 2) * 304, 26 + static_cast<double>(k / 2) * 70};
}
inline constexpr size_t kRecentZonesShown = 2;

}  // namespace view::login
