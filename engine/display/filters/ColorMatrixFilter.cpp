/*
 * Creates and copies colour matrices, stored as 20 values in rows of five.
 */
#include "engine/display/filters/ColorMatrixFilter.h"

#include <algorithm>

namespace rt {

std::shared_ptr<ColorMatrixFilter> ColorMatrixFilter::create(std::span<const double> matrix) {
  std::shared_ptr<ColorMatrixFilter> f(new ColorMatrixFilter());
  f->setMatrix(matrix);
  return f;
}

void ColorMatrixFilter::setMatrix(std::span<const double> matrix) {
  // Starting from the identity drops the old matrix: 5 given values replace the red row and leave
  // the others neutral.
  matrix_ = kIdentity;
  std::copy_n(matrix.begin(), std::min(matrix.size(), matrix_.size()), matrix_.begin());
}

std::shared_ptr<BitmapFilter> ColorMatrixFilter::clone() const {
  return std::shared_ptr<ColorMatrixFilter>(new ColorMatrixFilter(*this));
}

}  // namespace rt
