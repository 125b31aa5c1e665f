/*
 * Casts a shadow by giving the glow code an offset. Distance and angle are kept as set and turned
 * into x and y only when needed, by paramsWithOffset(), so the margin in outset() and the drawing
 * in applyTo() start from the same numbers.
 */
#include "engine/display/filters/DropShadowFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

std::shared_ptr<DropShadowFilter> DropShadowFilter::create(double distance, double angle, uint32_t color,
                                                           double alpha, double blurX, double blurY,
                                                           double strength, int quality, bool inner,
                                                           bool knockout, bool hideObject) {
  GlowParams p;
  p.color = color & 0xFFFFFF;
  p.alpha = alpha;
  p.blurX = blurX;
  p.blurY = blurY;
  p.strength = strength;
  p.quality = quality;
  p.inner = inner;
  p.knockout = knockout;
  p.hideObject = hideObject;
  return std::shared_ptr<DropShadowFilter>(new DropShadowFilter(distance, angle, p));
}

std::shared_ptr<BitmapFilter> DropShadowFilter::clone() const {
  return std::shared_ptr<DropShadowFilter>(new DropShadowFilter(*this));
}

GlowParams DropShadowFilter::paramsWithOffset() const {
  GlowParams p = params_;
  const double radians = angle_ * std::numbers::pi / 180;
  p.offsetX = std::cos(radians) * distance_;
  p.offsetY = std::sin(radians) * distance_;
  return p;
}

Rectangle DropShadowFilter::outset() const {
  // An inner shadow stays inside the shape.
  if (params_.inner) return {};
  const GlowParams p = paramsWithOffset();
  const int passes = std::clamp(params_.quality, 0, 15);
  const double rx = blurRadius(params_.blurX) * passes;
  const double ry = blurRadius(params_.blurY) * passes;
  // Rounded to whole pixels as applyGlow() does, so the margin fits the shadow drawn.
  const double dx = std::round(p.offsetX);
  const double dy = std::round(p.offsetY);
  const double left = rx + std::max(0.0, -dx);
  const double top = ry + std::max(0.0, -dy);
  // Distance 4 at 45 degrees shifts by 3 pixels and blur 4 in one pass reaches 2, so the result is
  // {-2, -2, 7, 7}: 2 before, 2 + 3 after.
  return {-left, -top, left + rx + std::max(0.0, dx), top + ry + std::max(0.0, dy)};
}

void DropShadowFilter::applyTo(PixelView image) const { applyGlow(image, paramsWithOffset()); }

}  // namespace rt
