#pragma once
// PointVarsLib: a grid table from a cell corner to a value. Values are stored under the exact point given
// (minus the origin); look-ups move the asked point to its cell corner first, so a value is found from any
// point of the cell it was registered at.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/value/Value.h"

namespace ui {

// "x:<x>y:<y>", the key text of both grid tables.
std::string pointKey(int64_t x, int64_t y);

class PointVarsLib {
 public:
  PointVarsLib(int32_t displayWidth, int32_t displayHeight)
      : displayWidth(displayWidth), displayHeight(displayHeight) {}

  void setStartPoint(int32_t x, int32_t y) {
    startX = x;
    startY = y;
  }
  void pushVars(const rt::Value& vars, int32_t localX, int32_t localY);
  // Undefined when the cell holds nothing.
  rt::Value getVars(double localX, double localY) const;
  void clear() { lib_.clear(); }

  int32_t displayWidth;
  int32_t displayHeight;
  int32_t startX = 0;
  int32_t startY = 0;

 private:
  std::unordered_map<std::string, rt::Value> lib_;
};

}  // namespace ui
