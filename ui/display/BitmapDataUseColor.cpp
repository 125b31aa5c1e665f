/*
 * Scans the whole image and looks each pixel up in the values found so far, so many distinct
 * colours make it slow.
 */
#include "ui/display/BitmapDataUseColor.h"

#include <algorithm>

namespace ui {

std::vector<uint32_t> BitmapDataUseColor::getAllColor(const rt::BitmapData& b) {
  std::vector<uint32_t> out;
  for (int x = b.width() - 1; x >= 0; --x)
    for (int y = b.height() - 1; y >= 0; --y) {
      const uint32_t v = b.getPixel32(x, y);
      if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
  return out;
}

}  // namespace ui
