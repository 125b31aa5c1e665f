/*
 * Does the arithmetic of colour transforms: chaining two into one, applying one to a packed
 * colour, and packing the offsets as RGB or setting them from it. The fields are not clamped when
 * chained, only when a colour is produced, so intermediate results may leave 0..255.
 */
#include "engine/display/ColorTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/value/Value.h"

namespace rt {
namespace {

uint32_t channel(uint32_t value, double multiplier, double offset) {
  // Clamping comes before rounding, so the unsigned conversion never sees a negative: 200 * 1.5
  // gives 300 and ends as 255.
  const double v = std::clamp(value * multiplier + offset, 0.0, 255.0);
  return static_cast<uint32_t>(std::lround(v));
}

int32_t clampOffset(double v) { return static_cast<int32_t>(std::clamp(v, -255.0, 255.0)); }

}  // namespace

void ColorTransform::concat(const ColorTransform& s) {
  // Multiplier 0.5, offset 100 followed by multiplier 2, offset 10 gives multiplier 1, offset 210.
  // Doing the offsets before the multipliers keeps the result right even when `s` is this object.
  redOffset = redOffset * s.redMultiplier + s.redOffset;
  greenOffset = greenOffset * s.greenMultiplier + s.greenOffset;
  blueOffset = blueOffset * s.blueMultiplier + s.blueOffset;
  alphaOffset = alphaOffset * s.alphaMultiplier + s.alphaOffset;
  redMultiplier *= s.redMultiplier;
  greenMultiplier *= s.greenMultiplier;
  blueMultiplier *= s.blueMultiplier;
  alphaMultiplier *= s.alphaMultiplier;
}

uint32_t ColorTransform::color() const {
  const auto part = [](double v) { return static_cast<uint32_t>(std::clamp(clampOffset(v), 0, 255)); };
  return (part(redOffset) << 16) | (part(greenOffset) << 8) | part(blueOffset);
}

void ColorTransform::setColor(uint32_t rgb) {
  // The alpha multiplier and offset stay as they were, so tinting an object does not change its
  // transparency.
  redMultiplier = greenMultiplier = blueMultiplier = 0;
  redOffset = (rgb >> 16) & 0xFF;
  greenOffset = (rgb >> 8) & 0xFF;
  blueOffset = rgb & 0xFF;
}

uint32_t ColorTransform::apply(uint32_t argb) const {
  const uint32_t a = channel(argb >> 24, alphaMultiplier, alphaOffset);
  const uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
  const uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
  const uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

std::string ColorTransform::toString() const {
  return fmt::format("(redMultiplier={}, greenMultiplier={}, blueMultiplier={}, alphaMultiplier={}, "
                     "redOffset={}, greenOffset={}, blueOffset={}, alphaOffset={})",
                     numberToString(redMultiplier), numberToString(greenMultiplier),
                     numberToString(blueMultiplier), numberToString(alphaMultiplier), numberToString(redOffset),
                     numberToString(greenOffset), numberToString(blueOffset), numberToString(alphaOffset));
}

}  // namespace rt
