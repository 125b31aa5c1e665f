/*
 * Wraps one GlowParams value as a filter object: the setters edit it, outset() derives the extra
 * room from it, and applyTo() hands it unchanged to applyGlow(). The image passed to applyTo()
 * must already be grown by outset(), so a change to blur, quality or inner calls for a fresh
 * outset first.
 */
#pragma once
// A coloured glow around (or inside) an object's shape (flash.filters.GlowFilter).

#include <memory>

#include "engine/display/filters/PixelFilter.h"

namespace rt {

class GlowFilter : public PixelFilter {
  RT_CLASS(GlowFilter, BitmapFilter, "flash.filters.GlowFilter")

 public:
  static std::shared_ptr<GlowFilter> create(uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6,
                                            double blurY = 6, double strength = 2, int quality = 1,
                                            bool inner = false, bool knockout = false);

  uint32_t color() const { return params_.color; }
  double alpha() const { return params_.alpha; }
  double blurX() const { return params_.blurX; }
  double blurY() const { return params_.blurY; }
  double strength() const { return params_.strength; }
  int quality() const { return params_.quality; }
  bool inner() const { return params_.inner; }
  bool knockout() const { return params_.knockout; }
  // Drops the top byte, as create() does, so the stored colour stays 0xRRGGBB; opacity is held
  // apart in params_.alpha.
  void setColor(uint32_t v) { params_.color = v & 0xFFFFFF; }
  void setAlpha(double v) { params_.alpha = v; }
  void setBlurX(double v) { params_.blurX = v; }
  void setBlurY(double v) { params_.blurY = v; }
  void setStrength(double v) { params_.strength = v; }
  void setQuality(int v) { params_.quality = v; }
  void setInner(bool v) { params_.inner = v; }
  void setKnockout(bool v) { params_.knockout = v; }

  std::shared_ptr<BitmapFilter> clone() const override;
  Rectangle outset() const override;
  void applyTo(PixelView image) const override { applyGlow(image, params_); }

 protected:
  // Protected, so outside callers go through create() or clone() and get a shared_ptr.
  explicit GlowFilter(const GlowParams& params) : params_(params) {}

 private:
  GlowParams params_;
};

}  // namespace rt
