#include "engine/display/Bitmap.h"

#include <cmath>

#include "engine/display/Painter.h"

namespace rt {

std::optional<PixelSnapping> pixelSnappingFromName(std::string_view name) {
  if (name == "never") return PixelSnapping::Never;
  if (name == "always") return PixelSnapping::Always;
  if (name == "auto") return PixelSnapping::Auto;
  return std::nullopt;
}

std::shared_ptr<Bitmap> Bitmap::create(std::shared_ptr<BitmapData> bitmapData, PixelSnapping pixelSnapping,
                                       bool smoothing) {
  std::shared_ptr<Bitmap> bitmap(new Bitmap(pixelSnapping, smoothing));
  bitmap->bitmapData_ = std::move(bitmapData);
  if (bitmap->bitmapData_) bitmap->bitmapData_->addViewer(bitmap.get());
  return bitmap;
}

Bitmap::~Bitmap() {
  if (bitmapData_) bitmapData_->removeViewer(this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  if (data == bitmapData_) return;
  if (bitmapData_) bitmapData_->removeViewer(this);
  bitmapData_ = std::move(data);
  if (bitmapData_) bitmapData_->addViewer(this);
  markChanged();
}

void Bitmap::setPixelSnapping(PixelSnapping snapping) {
  if (snapping == pixelSnapping_) return;
  pixelSnapping_ = snapping;
  markChanged();
}

void Bitmap::setSmoothing(bool smoothing) {
  if (smoothing == smoothing_) return;
  smoothing_ = smoothing;
  markChanged();
}

void Bitmap::paintContent(Painter& painter) const { paintWithAlpha(painter, 1); }

void Bitmap::paintWithAlpha(Painter& painter, double alpha) const {
  if (!bitmapData_ || !bitmapData_->valid()) return;
  painter.save();
  Matrix m = painter.matrix();
  const bool translationOnly = m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0;
  if (pixelSnapping_ == PixelSnapping::Always || (pixelSnapping_ == PixelSnapping::Auto && translationOnly)) {
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
    painter.setMatrix(m);
  }
  const bool exact = translationOnly && m.tx == std::round(m.tx) && m.ty == std::round(m.ty);
  painter.drawBitmap(*bitmapData_, smoothing_ && !exact, alpha);
  painter.restore();
}

Rectangle Bitmap::contentBounds() const {
  if (!bitmapData_ || !bitmapData_->valid()) return {};
  return bitmapData_->rect();
}

bool Bitmap::contentHitTest(const Point& contentPoint, bool /*shapeFlag*/) const {
  return contentBounds().containsPoint(contentPoint);
}

}  // namespace rt
