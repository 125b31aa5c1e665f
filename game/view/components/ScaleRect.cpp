/*
 * Places up to nine bitmaps from a shared record and stretches them around its cut lines. setData
 * has to come first, since setWidth and setHeight do nothing without a record, and a size set
 * earlier must be set again after it because the pieces are made anew, unscaled.
 */
#include "game/view/components/ScaleRect.h"

#include <cmath>

namespace view::components {

double ScaleRect::middleLength(double value, double from, double to, double whole) {
  if (value < whole) value = whole;
  // The wanted size less both fixed ends: 101 with cuts at 10 and 30 of a 40-wide source gives 101
  // - 10 - 10 = 81, which then drops to an even 80.
  double middle = std::trunc(value - from - (whole - to));
  if (std::fmod(middle, 2) != 0) middle -= 1;
  return middle < 0 ? 0 : middle;
}

void ScaleRect::setData(std::shared_ptr<const NineRectData> data) {
  if (!data) return;
  // clear() drops data_, but the by-value parameter still holds the record, even when it is the
  // current one.
  clear();
  data_ = std::move(data);
  const auto& d = *data_;
  const std::shared_ptr<rt::BitmapData>* sources[kPieces] = {&d.lt, &d.mt, &d.rt, &d.lm, &d.mm,
                                                             &d.rm, &d.le, &d.me, &d.re};
  const double xs[3] = {0, d.a, d.b}, ys[3] = {0, d.c, d.d};
  for (int i = 0; i < kPieces; ++i) {
    if (!*sources[i]) continue;
    auto bmp = rt::Bitmap::create(*sources[i]);
    bmp->setX(xs[i % 3]);
    bmp->setY(ys[i / 3]);
    addChild(bmp);
    pieces_[i] = bmp;
  }
}

void ScaleRect::setWidth(double value) {
  if (!data_) return;
  const auto& d = *data_;
  double middle = middleLength(value, d.a, d.b, d.w);
  for (int row = 0; row < 3; ++row) {
    auto& mid = pieces_[row * 3 + 1];
    if (!mid) continue;
    mid->setScaleX(middle / (d.b - d.a));
    if (auto& right = pieces_[row * 3 + 2]) right->setX(d.a + middle);
  }
}

void ScaleRect::setHeight(double value) {
  if (!data_) return;
  const auto& d = *data_;
  double middle = middleLength(value, d.c, d.d, d.h);
  for (int col = 0; col < 3; ++col) {
    auto& mid = pieces_[3 + col];
    if (!mid) continue;
    mid->setScaleY(middle / (d.d - d.c));
    if (auto& end = pieces_[6 + col]) end->setY(d.c + middle);
  }
}

void ScaleRect::clear() {
  for (auto& p : pieces_) {
    if (!p) continue;
    p->setBitmapData(nullptr);
    if (p->parent()) removeChild(p);
    p.reset();
  }
  data_.reset();
}

}  // namespace view::components
