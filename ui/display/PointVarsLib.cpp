/*
 * Maps cell corners, taken relative to the start point, to values through a text key.
 */
#include "ui/display/PointVarsLib.h"

#include <cmath>

namespace ui {

std::string pointKey(int64_t x, int64_t y) { return "x:" + std::to_string(x) + "y:" + std::to_string(y); }

void PointVarsLib::pushVars(const rt::Value& vars, int32_t localX, int32_t localY) {
  // Widened before subtracting, so extreme coordinates cannot overflow. A second push at the same
  // point replaces the value.
  lib_[pointKey(int64_t(localX) - startX, int64_t(localY) - startY)] = vars;
}

rt::Value PointVarsLib::getVars(double localX, double localY) const {
  if (displayWidth == 0 || displayHeight == 0) return {};
  const double x = localX - startX, y = localY - startY;
  // With startX 10 and width 50, 125 gives 115 and then 100, the key of a value pushed at 110.
  const auto cx = int64_t(std::floor(x / displayWidth)) * displayWidth;
  const auto cy = int64_t(std::floor(y / displayHeight)) * displayHeight;
  auto it = lib_.find(pointKey(cx, cy));
  return it == lib_.end() ? rt::Value() : it->second;
}

}  // namespace ui
