#include "engine/display/Bitmap.h"

#include <cairo.h>

#include <cmath>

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
  bitmap->watch();
  return bitmap;
}

Bitmap::~Bitmap() = default;

void Bitmap::watch() {
  dataChanged_.reset();
  if (!bitmapData_) return;
  std::weak_ptr<NativeObject> weak = weak_from_this();
  dataChanged_ = bitmapData_->onChange([weak] {
    if (auto self = weak.lock()) static_cast<Bitmap*>(self.get())->markChanged();
  });
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  if (data == bitmapData_) return;
  bitmapData_ = std::move(data);
  watch();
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

void Bitmap::paintContent(cairo_t* cr) const {
  if (!bitmapData_ || !bitmapData_->valid()) return;
  cairo_save(cr);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const bool translationOnly = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0;
  if (pixelSnapping_ == PixelSnapping::Always || (pixelSnapping_ == PixelSnapping::Auto && translationOnly)) {
    m.x0 = std::round(m.x0);
    m.y0 = std::round(m.y0);
    cairo_set_matrix(cr, &m);
  }
  cairo_set_source_surface(cr, bitmapData_->surface(), 0, 0);
  const bool exact = translationOnly && m.x0 == std::round(m.x0) && m.y0 == std::round(m.y0);
  cairo_pattern_set_filter(cairo_get_source(cr),
                           smoothing_ && !exact ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  // Pad rather than fade the edge pixels when sampled between pixels.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, bitmapData_->width(), bitmapData_->height());
  cairo_fill(cr);
  cairo_restore(cr);
}

Rectangle Bitmap::contentBounds() const {
  if (!bitmapData_ || !bitmapData_->valid()) return {};
  return bitmapData_->rect();
}

bool Bitmap::contentHitTest(const Point& contentPoint, bool /*shapeFlag*/) const {
  return contentBounds().containsPoint(contentPoint);
}

}  // namespace rt
