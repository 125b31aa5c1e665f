/*
 * Runs pixel filters behind the general BitmapFilter type and turns their outsets into whole
 * pixels.
 */
#include "engine/display/filters/PixelFilter.h"

#include <algorithm>
#include <cmath>

namespace rt {

bool applyBitmapFilter(const BitmapFilter& filter, PixelView image) {
  const auto* pixel = dynamic_cast<const PixelFilter*>(&filter);
  if (pixel == nullptr) return false;
  pixel->applyTo(image);
  return true;
}

PixelOutset pixelOutset(const BitmapFilter& filter) {
  const Rectangle o = filter.outset();
  auto whole = [](double v) {
    // Written this way so that NaN gives 0 too; 2.1 rounds up to 3.
    if (!(v > 0)) return 0;
    return static_cast<int>(std::ceil(std::min(v, 4096.0)));
  };
  return {whole(-o.x), whole(-o.y), whole(o.x + o.width), whole(o.y + o.height)};
}

}  // namespace rt
