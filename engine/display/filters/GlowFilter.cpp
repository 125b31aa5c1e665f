/*
 * Builds glow filters from plain arguments and reports how far a glow reaches beyond its object.
 */
#include "engine/display/filters/GlowFilter.h"

#include <algorithm>

namespace rt {

std::shared_ptr<GlowFilter> GlowFilter::create(uint32_t color, double alpha, double blurX, double blurY,
                                               double strength, int quality, bool inner, bool knockout) {
  GlowParams p;
  p.color = color & 0xFFFFFF;
  p.alpha = alpha;
  p.blurX = blurX;
  p.blurY = blurY;
  p.strength = strength;
  p.quality = quality;
  p.inner = inner;
  p.knockout = knockout;
  return std::shared_ptr<GlowFilter>(new GlowFilter(p));
}

std::shared_ptr<BitmapFilter> GlowFilter::clone() const { return std::shared_ptr<GlowFilter>(new GlowFilter(*this)); }

Rectangle GlowFilter::outset() const {
  // An inner glow stays within the shape, so the image needs no growth.
  if (params_.inner) return {};
  const int passes = std::clamp(params_.quality, 0, 15);
  // Each pass spreads the blur by another radius: radius 3 at quality 2 gives {-6, -6, 12, 12}.
  const double rx = blurRadius(params_.blurX) * passes;
  const double ry = blurRadius(params_.blurY) * passes;
  return {-rx, -ry, 2 * rx, 2 * ry};
}

}  // namespace rt
