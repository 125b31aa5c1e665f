#pragma once
// BitmapDataUseColor: the distinct pixel values of an image, in order of first appearance scanning columns
// from the right, each from the bottom up. The start-up font check counts them.

#include <cstdint>
#include <vector>

#include "engine/display/BitmapData.h"

namespace ui {

class BitmapDataUseColor {
 public:
  static std::vector<uint32_t> getAllColor(const rt::BitmapData& b);
};

}  // namespace ui
