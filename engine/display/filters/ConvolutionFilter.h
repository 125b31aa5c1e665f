/*
 * Describes a convolution as a kernel, a divisor and bias, and a rule for reading past the edges.
 * The setters keep the sides and the value list in step, and applyTo() passes the whole set to the
 * pixel code. A filter with default settings has a 0 x 0 kernel and leaves the image unchanged.
 */
#pragma once
// A matrixX by matrixY convolution (flash.filters.ConvolutionFilter): sharpen, emboss, edge detection.
// Each result is sum / divisor + bias; edges repeat (clamp) or read `color` at `alpha`.

#include <memory>
#include <span>
#include <vector>

#include "engine/display/filters/PixelFilter.h"

namespace rt {

class ConvolutionFilter : public PixelFilter {
  RT_CLASS(ConvolutionFilter, BitmapFilter, "flash.filters.ConvolutionFilter")

 public:
  static std::shared_ptr<ConvolutionFilter> create(int matrixX = 0, int matrixY = 0,
                                                   std::span<const double> matrix = {}, double divisor = 1,
                                                   double bias = 0, bool preserveAlpha = true, bool clamp = true,
                                                   uint32_t color = 0, double alpha = 0);

  int matrixX() const { return matrixX_; }
  int matrixY() const { return matrixY_; }
  // Row by row: the value for column i of row j is at j * matrixX + i.
  const std::vector<double>& matrix() const { return matrix_; }
  double divisor() const { return divisor_; }
  double bias() const { return bias_; }
  bool preserveAlpha() const { return preserveAlpha_; }
  bool clamp() const { return clamp_; }
  uint32_t color() const { return color_; }
  double alpha() const { return alpha_; }
  // The matrix keeps matrixX * matrixY values: missing ones are 0, extra ones dropped.
  void setMatrixX(int v);
  void setMatrixY(int v);
  void setMatrix(std::span<const double> values);
  void setDivisor(double v) { divisor_ = v; }
  void setBias(double v) { bias_ = v; }
  void setPreserveAlpha(bool v) { preserveAlpha_ = v; }
  void setClamp(bool v) { clamp_ = v; }
  void setColor(uint32_t v) { color_ = v & 0xFFFFFF; }
  void setAlpha(double v) { alpha_ = v; }

  std::shared_ptr<BitmapFilter> clone() const override;
  // The result stays within the object's own bounds, so no margin is asked for.
  Rectangle outset() const override { return {}; }
  void applyTo(PixelView image) const override;

 protected:
  ConvolutionFilter() = default;

 private:
  void resize();

  int matrixX_ = 0;
  int matrixY_ = 0;
  std::vector<double> matrix_;
  // convolve() treats a divisor of 0 as 1.
  double divisor_ = 1;
  double bias_ = 0;
  bool preserveAlpha_ = true;
  bool clamp_ = true;
  // 0xRRGGBB without alpha; together with alpha_ it is used when clamp_ is false.
  uint32_t color_ = 0;
  double alpha_ = 0;
};

}  // namespace rt
