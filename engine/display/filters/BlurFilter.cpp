/*
 * Creates and copies blurs, and computes the margin they need from the same radius and pass limit
 * that boxBlur() uses.
 */
#include "engine/display/filters/BlurFilter.h"

#include <algorithm>

namespace rt {

std::shared_ptr<BlurFilter> BlurFilter::create(double blurX, double blurY, int quality) {
  return std::shared_ptr<BlurFilter>(new BlurFilter(blurX, blurY, quality));
}

std::shared_ptr<BitmapFilter> BlurFilter::clone() const { return std::shared_ptr<BlurFilter>(new BlurFilter(*this)); }

Rectangle BlurFilter::outset() const {
  const int passes = std::clamp(quality_, 0, 15);
  // Each pass spreads pixels one radius further: blur 4 has radius 2, so quality 3 gives 6 on each
  // side.
  const double rx = blurRadius(blurX_) * passes;
  const double ry = blurRadius(blurY_) * passes;
  return {-rx, -ry, 2 * rx, 2 * ry};
}

void BlurFilter::applyTo(PixelView image) const { boxBlur(image, blurX_, blurY_, quality_); }

}  // namespace rt
