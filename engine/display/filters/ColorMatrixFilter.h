#pragma once
// A 4 x 5 colour matrix over straight colour (flash.filters.ColorMatrixFilter): each of red, green, blue,
// alpha becomes a weighted sum of (r, g, b, a, 1). The classic use is a grey (saturation 0) matrix.

#include <array>
#include <memory>
#include <span>

#include "engine/display/filters/PixelFilter.h"

namespace rt {

class ColorMatrixFilter : public PixelFilter {
  RT_CLASS(ColorMatrixFilter, BitmapFilter, "flash.filters.ColorMatrixFilter")

 public:
  using Values = std::array<double, 20>;
  static constexpr Values kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  // Fewer than 20 values are padded from the identity; extra values are ignored.
  static std::shared_ptr<ColorMatrixFilter> create(std::span<const double> matrix = kIdentity);

  const Values& matrix() const { return matrix_; }
  void setMatrix(std::span<const double> matrix);

  std::shared_ptr<BitmapFilter> clone() const override;
  Rectangle outset() const override { return {}; }
  void applyTo(PixelView image) const override { applyColorMatrix(image, matrix_); }

 protected:
  ColorMatrixFilter() = default;

 private:
  Values matrix_ = kIdentity;
};

}  // namespace rt
