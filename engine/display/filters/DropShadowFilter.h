/*
 * Holds the shadow's settings in a GlowParams plus a distance and an angle, which the glow code
 * knows only as an x and y offset. Accessors read and write those fields directly. The offset is
 * computed afresh for each margin or drawing, so setters can be called in any order.
 */
#pragma once
// A blurred shadow of an object's shape, cast `distance` pixels along `angle` degrees
// (flash.filters.DropShadowFilter).

#include <memory>

#include "engine/display/filters/PixelFilter.h"

namespace rt {

class DropShadowFilter : public PixelFilter {
  RT_CLASS(DropShadowFilter, BitmapFilter, "flash.filters.DropShadowFilter")

 public:
  static std::shared_ptr<DropShadowFilter> create(double distance = 4, double angle = 45, uint32_t color = 0,
                                                  double alpha = 1, double blurX = 4, double blurY = 4,
                                                  double strength = 1, int quality = 1, bool inner = false,
                                                  bool knockout = false, bool hideObject = false);

  double distance() const { return distance_; }
  double angle() const { return angle_; }
  uint32_t color() const { return params_.color; }
  double alpha() const { return params_.alpha; }
  double blurX() const { return params_.blurX; }
  double blurY() const { return params_.blurY; }
  double strength() const { return params_.strength; }
  int quality() const { return params_.quality; }
  bool inner() const { return params_.inner; }
  bool knockout() const { return params_.knockout; }
  bool hideObject() const { return params_.hideObject; }
  void setDistance(double v) { distance_ = v; }
  // Degrees from the positive x axis towards positive y: 0 casts the shadow to the right, 90
  // downwards.
  void setAngle(double degrees) { angle_ = degrees; }
  // The mask drops any alpha byte, as opacity is set through setAlpha().
  void setColor(uint32_t v) { params_.color = v & 0xFFFFFF; }
  void setAlpha(double v) { params_.alpha = v; }
  void setBlurX(double v) { params_.blurX = v; }
  void setBlurY(double v) { params_.blurY = v; }
  void setStrength(double v) { params_.strength = v; }
  // Values beyond 0..15 are kept here and limited where they are used.
  void setQuality(int v) { params_.quality = v; }
  void setInner(bool v) { params_.inner = v; }
  void setKnockout(bool v) { params_.knockout = v; }
  void setHideObject(bool v) { params_.hideObject = v; }

  std::shared_ptr<BitmapFilter> clone() const override;
  Rectangle outset() const override;
  void applyTo(PixelView image) const override;

 protected:
  DropShadowFilter(double distance, double angle, const GlowParams& params)
      : distance_(distance), angle_(angle), params_(params) {}

 private:
  // Returns params_ with offsetX and offsetY filled in; those two fields in params_ itself are not
  // kept up to date.
  GlowParams paramsWithOffset() const;

  double distance_;
  double angle_;  // degrees
  GlowParams params_;
};

}  // namespace rt
