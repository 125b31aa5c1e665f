/*
 * Sets up a bevel, maps its type to and from a name, and works out how far it reaches past the
 * object. The settings live in one BevelParams, which applyTo() hands to applyBevel(). Blur and
 * quality are stored as given, so outset() clamps the pass count itself, matching the pixel code.
 */
#include "engine/display/filters/BevelFilter.h"

#include <algorithm>
#include <cmath>

namespace rt {

std::shared_ptr<BevelFilter> BevelFilter::create(double distance, double angle, uint32_t highlightColor,
                                                 double highlightAlpha, uint32_t shadowColor, double shadowAlpha,
                                                 double blurX, double blurY, double strength, int quality,
                                                 std::string_view type, bool knockout) {
  BevelParams p;
  p.distance = distance;
  p.angle = angle;
  p.highlightColor = highlightColor & 0xFFFFFF;
  p.highlightAlpha = highlightAlpha;
  p.shadowColor = shadowColor & 0xFFFFFF;
  p.shadowAlpha = shadowAlpha;
  p.blurX = blurX;
  p.blurY = blurY;
  p.strength = strength;
  p.quality = quality;
  p.knockout = knockout;
  std::shared_ptr<BevelFilter> f(new BevelFilter(p));
  // An unknown name leaves the type that BevelParams starts with.
  f->setType(type);
  return f;
}

std::string_view BevelFilter::type() const {
  switch (params_.type) {
    case BevelType::Inner:
      return "inner";
    case BevelType::Outer:
      return "outer";
    case BevelType::Full:
      return "full";
  }
  return "inner";
}

void BevelFilter::setType(std::string_view type) {
  if (type == "inner") params_.type = BevelType::Inner;
  if (type == "outer") params_.type = BevelType::Outer;
  if (type == "full") params_.type = BevelType::Full;
}

std::shared_ptr<BitmapFilter> BevelFilter::clone() const { return std::shared_ptr<BevelFilter>(new BevelFilter(*this)); }

Rectangle BevelFilter::outset() const {
  if (params_.type == BevelType::Inner) return {};
  const int passes = std::clamp(params_.quality, 0, 15);
  // The whole distance is added on both axes, which covers any angle. With blur 4, quality 1 and
  // distance 4 the radius is 2, so rx is 2 * 1 + 4 = 6 and the width grows by 12.
  const double rx = blurRadius(params_.blurX) * passes + std::ceil(std::abs(params_.distance));
  const double ry = blurRadius(params_.blurY) * passes + std::ceil(std::abs(params_.distance));
  return {-rx, -ry, 2 * rx, 2 * ry};
}

}  // namespace rt
