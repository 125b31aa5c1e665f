/*
 * Stores a convolution kernel with its settings and copies them into a ConvolutionParams for
 * convolve() at each application. A change of a side or of the values ends in resize(), which
 * keeps matrix_ at matrixX_ * matrixY_ entries, the size convolve() needs to do its work.
 */
#include "engine/display/filters/ConvolutionFilter.h"

#include <algorithm>

namespace rt {
namespace {
// Larger kernels cost too much per pixel to be meant.
constexpr int kMaxMatrixSide = 15;
}  // namespace

std::shared_ptr<ConvolutionFilter> ConvolutionFilter::create(int matrixX, int matrixY,
                                                             std::span<const double> matrix, double divisor,
                                                             double bias, bool preserveAlpha, bool clamp,
                                                             uint32_t color, double alpha) {
  std::shared_ptr<ConvolutionFilter> f(new ConvolutionFilter());
  f->matrixX_ = std::clamp(matrixX, 0, kMaxMatrixSide);
  f->matrixY_ = std::clamp(matrixY, 0, kMaxMatrixSide);
  // Both sides must be set first: setMatrix() cuts or pads to their product, which is 0 until
  // then.
  f->setMatrix(matrix);
  f->divisor_ = divisor;
  f->bias_ = bias;
  f->preserveAlpha_ = preserveAlpha;
  f->clamp_ = clamp;
  f->color_ = color & 0xFFFFFF;
  f->alpha_ = alpha;
  return f;
}

// The values are one flat list, row after row, so a new width regroups them: 3 x 3 made 2 wide
// keeps the first 6 values, and its second row starts with the old third.
void ConvolutionFilter::resize() { matrix_.resize(static_cast<size_t>(matrixX_) * matrixY_, 0.0); }

void ConvolutionFilter::setMatrixX(int v) {
  matrixX_ = std::clamp(v, 0, kMaxMatrixSide);
  resize();
}

void ConvolutionFilter::setMatrixY(int v) {
  matrixY_ = std::clamp(v, 0, kMaxMatrixSide);
  resize();
}

void ConvolutionFilter::setMatrix(std::span<const double> values) {
  matrix_.assign(values.begin(), values.end());
  resize();
}

std::shared_ptr<BitmapFilter> ConvolutionFilter::clone() const {
  return std::shared_ptr<ConvolutionFilter>(new ConvolutionFilter(*this));
}

void ConvolutionFilter::applyTo(PixelView image) const {
  ConvolutionParams p;
  p.matrixX = matrixX_;
  p.matrixY = matrixY_;
  p.matrix = matrix_;
  p.divisor = divisor_;
  p.bias = bias_;
  p.preserveAlpha = preserveAlpha_;
  p.clamp = clamp_;
  p.color = color_;
  p.alpha = alpha_;
  convolve(image, p);
}

}  // namespace rt
