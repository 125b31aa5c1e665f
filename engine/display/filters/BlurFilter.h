/*
 * Holds the two blur sizes and the pass count for a box blur, which outset() and applyTo() read
 * afresh on each call.
 */
#pragma once
// Blurs an object (flash.filters.BlurFilter): a box blur of blurX by blurY repeated `quality` times.

#include <memory>

#include "engine/display/filters/PixelFilter.h"

namespace rt {

class BlurFilter : public PixelFilter {
  RT_CLASS(BlurFilter, BitmapFilter, "flash.filters.BlurFilter")

 public:
  static std::shared_ptr<BlurFilter> create(double blurX = 4, double blurY = 4, int quality = 1);

  double blurX() const { return blurX_; }
  double blurY() const { return blurY_; }
  int quality() const { return quality_; }
  // A size of 1 or less gives radius 0, so that axis is not blurred.
  void setBlurX(double v) { blurX_ = v; }
  void setBlurY(double v) { blurY_ = v; }
  // Stored unclamped; outset() and the blur itself limit it to 0..15, and 0 leaves the image as it
  // is.
  void setQuality(int v) { quality_ = v; }

  std::shared_ptr<BitmapFilter> clone() const override;
  Rectangle outset() const override;
  void applyTo(PixelView image) const override;

 protected:
  BlurFilter(double blurX, double blurY, int quality) : blurX_(blurX), blurY_(blurY), quality_(quality) {}

 private:
  double blurX_;
  double blurY_;
  int quality_;
};

}  // namespace rt
