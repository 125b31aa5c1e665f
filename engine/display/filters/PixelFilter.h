#pragma once
// The filters of this folder share one hook beyond BitmapFilter: running on a premultiplied pixel buffer
// that is already grown by outset(). The renderer and BitmapData::applyFilter find it with applyBitmapFilter.

#include "engine/display/BitmapFilter.h"
#include "engine/display/filters/FilterMath.h"

namespace rt {

class PixelFilter : public BitmapFilter {
 public:
  // Filters `image` in place. The source sits inside it, inset by the outset's reach on each side.
  virtual void applyTo(PixelView image) const = 0;

 protected:
  PixelFilter() = default;
  PixelFilter(const PixelFilter&) = default;
};

// Runs `filter` on `image` when it is one of ours; returns false (image untouched) otherwise.
bool applyBitmapFilter(const BitmapFilter& filter, PixelView image);

// The outset as whole pixels on each side: left, top, right, bottom (all >= 0).
struct PixelOutset {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
PixelOutset pixelOutset(const BitmapFilter& filter);

}  // namespace rt
