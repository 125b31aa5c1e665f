#pragma once
// A colour transform as a plain value (flash.geom.ColorTransform): each channel becomes
// channel * multiplier + offset, offsets in -255..255. A display object's alpha is its alphaMultiplier.

#include <cstdint>
#include <string>

namespace rt {

struct ColorTransform {
  double redMultiplier = 1;
  double greenMultiplier = 1;
  double blueMultiplier = 1;
  double alphaMultiplier = 1;
  double redOffset = 0;
  double greenOffset = 0;
  double blueOffset = 0;
  double alphaOffset = 0;

  constexpr ColorTransform() = default;
  constexpr ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0,
                           double bo = 0, double ao = 0)
      : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
        greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

  // Applies `second` after this one (this = second(this(colour))).
  void concat(const ColorTransform& second);
  // The RGB offsets as 0xRRGGBB; setting it makes every colour that colour (multipliers 0).
  uint32_t color() const;
  void setColor(uint32_t rgb);
  bool isIdentity() const { return *this == ColorTransform(); }
  // Transforms a 0xAARRGGBB colour, clamping each channel to 0..255.
  uint32_t apply(uint32_t argb) const;

  std::string toString() const;

  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace rt
