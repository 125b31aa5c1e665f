#include "engine/render/internal/TreePainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/BitmapFilter.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/filters/FilterMath.h"
#include "engine/display/filters/PixelFilter.h"
#include "engine/render/internal/CairoPainter.h"
#include "engine/render/internal/DamageTracker.h"

namespace rt::internal {
namespace {

// Rasters larger than this per side are not cached; they are clipped to what is visible instead.
constexpr double kMaxCachedSide = 4096;

Matrix fromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

bool alphaOnly(const ColorTransform& ct) {
  return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
         ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

// Whether anything can show: an alpha of 0 with no alpha offset hides the subtree.
bool invisibleByColor(const ColorTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

struct IntBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

IntBox roundOut(const Rectangle& r) {
  if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
      !std::isfinite(r.height)) {
    return {};
  }
  auto clampCoord = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
  return {clampCoord(std::floor(r.x)), clampCoord(std::floor(r.y)), clampCoord(std::ceil(r.right())),
          clampCoord(std::ceil(r.bottom()))};
}

IntBox intersect(const IntBox& a, const IntBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// How far, in device pixels, filters on `o` reach beyond its content on each side.
PixelOutset totalOutset(const DisplayObject& o) {
  PixelOutset total;
  for (const auto& f : o.filters()) {
    if (!f) continue;
    const PixelOutset p = pixelOutset(*f);
    total.left += p.left;
    total.top += p.top;
    total.right += p.right;
    total.bottom += p.bottom;
  }
  return total;
}

const DisplayObjectContainer* asContainer(const DisplayObject& o) {
  return o.is<DisplayObjectContainer>() ? static_cast<const DisplayObjectContainer*>(&o) : nullptr;
}

// Device bounds of what painting `o` covers, filters of descendants included. `toDevice` maps o's content.
Rectangle deviceBounds(const DisplayObject& o, const Matrix& toDevice) {
  Rectangle r = toDevice.transformRect(o.contentBounds());
  if (const auto* container = asContainer(o)) {
    for (const auto& child : container->children()) {
      if (!child || !child->visible() || child->isMask()) continue;
      r = r.unionWith(deviceBounds(*child, child->contentMatrix().then(toDevice)));
    }
  }
  if (o.scrollRect()) r = r.intersection(toDevice.transformRect(*o.scrollRect()));
  if (!o.filters().empty() && !r.isEmpty()) {
    const PixelOutset p = totalOutset(o);
    r = {r.x - p.left, r.y - p.top, r.width + p.left + p.right, r.height + p.top + p.bottom};
  }
  return r;
}

PixelView viewOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)), cairo_image_surface_get_width(surface),
          cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface) / 4};
}

void applyColorTransform(PixelView image, const ColorTransform& ct) {
  for (int y = 0; y < image.height; ++y) {
    uint32_t* row = &image.at(0, y);
    for (int x = 0; x < image.width; ++x) {
      if (row[x] == 0 && ct.alphaOffset <= 0) continue;  // transparent stays transparent
      row[x] = premultiply(ct.apply(unpremultiply(row[x])));
    }
  }
}

// Clip extents of `cr` in device pixels.
IntBox deviceClip(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  cairo_restore(cr);
  return roundOut({x0, y0, x1 - x0, y1 - y0});
}

}  // namespace

bool TreePainter::clipsExactly(cairo_t* cr, const DisplayObject& o) const {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return drawsExactlyWhenCut(o, fromCairo(m));
}

void TreePainter::clipToRegion(cairo_t* cr) const {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, region_.x0, region_.y0, region_.x1 - region_.x0, region_.y1 - region_.y0);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
}

TreePainter::~TreePainter() {
  for (auto& [key, entry] : cache_) cairo_surface_destroy(entry.surface);
}

void TreePainter::paint(cairo_t* cr, const DisplayObject& object) {
  if (culling_ != nullptr && !culling_->touches(object, region_)) return;
  paintObject(cr, object, object.contentMatrix(), object.colorTransform(), object.blendMode(), false);
}

void TreePainter::paintReplacing(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                             const ColorTransform& ct, BlendMode blend) {
  Matrix content = matrix;
  if (object.scrollRect()) content = Matrix(1, 0, 0, 1, -object.scrollRect()->x, -object.scrollRect()->y).then(matrix);
  paintObject(cr, object, content, ct, blend, true);
}

void TreePainter::endFrame(const DamageTracker* onStage) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A raster is kept while its object is on stage and still cached, though this frame did not draw it.
    const bool kept = it->second.lastUsed == frame_ ||
                      (onStage != nullptr && !it->second.owner.expired() && onStage->tracks(it->first) &&
                       it->first->cacheAsBitmap() && !it->first->mask());
    if (!kept || it->second.owner.expired()) {
      cairo_surface_destroy(it->second.surface);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void TreePainter::paintObject(cairo_t* cr, const DisplayObject& o, const Matrix& contentMatrix,
                          const ColorTransform& ct, BlendMode blend, bool forced) {
  // `forced`: drawn even when invisible or serving as a mask (mask rendering, drawing into bitmaps).
  if (!forced && (!o.visible() || o.isMask())) return;
  if (invisibleByColor(ct)) return;
  const bool needsLayer = !o.filters().empty() || o.mask() || o.cacheAsBitmap() ||
                          (blend != BlendMode::Normal && blend != BlendMode::Layer) ||
                          (blend == BlendMode::Layer && asContainer(o) != nullptr) ||
                          (!alphaOnly(ct)) || (ct.alphaMultiplier < 1 && !o.is<Bitmap>());
  cairo_save(cr);
  const cairo_matrix_t cm = toCairo(contentMatrix);
  cairo_transform(cr, &cm);
  if (o.scrollRect()) {
    const Rectangle& s = *o.scrollRect();
    cairo_rectangle(cr, s.x, s.y, s.width, s.height);
    cairo_clip(cr);
  }
  if (needsLayer) {
    paintLayer(cr, o, ct, blend);
  } else if (ct.alphaMultiplier < 1) {
    // A lone bitmap at partial alpha: one paint with alpha, no layer.
    if (culling_ != nullptr && layers_ == 0 && clipsExactly(cr, o)) clipToRegion(cr);
    CairoPainter painter(cr);
    static_cast<const Bitmap&>(o).paintWithAlpha(painter, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
  } else {
    paintContents(cr, o);
  }
  cairo_restore(cr);
}

void TreePainter::paintContents(cairo_t* cr, const DisplayObject& o) {
  // Drawing one region of the frame: the object's own drawing is cut to it where that is exact; what is
  // not cut spills outside the region, which the renderer does not keep.
  const bool cut = culling_ != nullptr && layers_ == 0 && clipsExactly(cr, o);
  if (cut) {
    cairo_save(cr);
    clipToRegion(cr);
  }
  if (const auto& background = o.opaqueBackground()) {
    const Rectangle r = o.boundsIn(Matrix(), true);
    if (!r.isEmpty()) {
      const uint32_t rgb = *background;
      cairo_save(cr);
      cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  cairo_save(cr);
  CairoPainter painter(cr);
  o.paintContent(painter);
  cairo_restore(cr);
  if (cut) cairo_restore(cr);
  if (const auto* container = asContainer(o)) {
    const bool cull = culling_ != nullptr && layers_ == 0;
    for (const auto& child : container->children()) {
      if (!child || (cull && !culling_->touches(*child, region_))) continue;
      paintObject(cr, *child, child->contentMatrix(), child->colorTransform(), child->blendMode(), false);
    }
  }
}

cairo_surface_t* TreePainter::findCached(const DisplayObject& o, const double* m, int& x0, int& y0) {
  auto it = cache_.find(&o);
  if (it == cache_.end()) return nullptr;
  CacheEntry& e = it->second;
  if (e.owner.expired() || e.owner.lock().get() != static_cast<const NativeObject*>(&o) ||
      e.treeRevision != o.treeRevision() || e.a != m[0] || e.b != m[1] || e.c != m[2] || e.d != m[3]) {
    return nullptr;
  }
  const double dx = m[4] - e.tx;
  const double dy = m[5] - e.ty;
  if (dx != std::round(dx) || dy != std::round(dy)) return nullptr;
  x0 = e.x0 + static_cast<int>(dx);
  y0 = e.y0 + static_cast<int>(dy);
  e.lastUsed = frame_;
  ++cacheHits_;
  return e.surface;
}

void TreePainter::paintLayer(cairo_t* cr, const DisplayObject& o, const ColorTransform& ct, BlendMode blend) {
  cairo_matrix_t device;
  cairo_get_matrix(cr, &device);
  const double key[6] = {device.xx, device.yx, device.xy, device.yy, device.x0, device.y0};
  const bool cacheable = keepsRasters_ && o.cacheAsBitmap() && !o.mask();
  const bool alphaAtComposite = alphaOnly(ct);

  int x0 = 0;
  int y0 = 0;
  cairo_surface_t* layer = cacheable ? findCached(o, key, x0, y0) : nullptr;
  bool ownLayer = false;
  if (layer == nullptr) {
    const Rectangle bounds = deviceBounds(o, fromCairo(device));
    IntBox box = roundOut(bounds);
    const bool fits = box.width() <= kMaxCachedSide && box.height() <= kMaxCachedSide;
    if (!(cacheable && fits)) {
      // Only what can show matters, plus the filters' reach so edge pixels filter correctly.
      const PixelOutset reach = totalOutset(o);
      IntBox clip = deviceClip(cr);
      clip = {clip.x0 - reach.left, clip.y0 - reach.top, clip.x1 + reach.right, clip.y1 + reach.bottom};
      box = intersect(box, clip);
    }
    if (box.empty()) return;
    layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
    if (cairo_surface_status(layer) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(layer);
      return;
    }
    x0 = box.x0;
    y0 = box.y0;
    cairo_t* lc = cairo_create(layer);
    cairo_matrix_t shifted = device;
    shifted.x0 -= x0;
    shifted.y0 -= y0;
    cairo_set_matrix(lc, &shifted);
    ++layers_;
    paintContents(lc, o);
    --layers_;
    cairo_destroy(lc);

    PixelView pixels = viewOf(layer);
    if (!alphaAtComposite) applyColorTransform(pixels, ct);
    for (const auto& f : o.filters()) {
      if (f) applyBitmapFilter(*f, pixels);
    }
    cairo_surface_mark_dirty(layer);
    if (o.mask()) applyMask(layer, x0, y0, o, cr);

    if (cacheable && fits) {
      CacheEntry& e = cache_[&o];
      if (e.surface != nullptr) cairo_surface_destroy(e.surface);
      e.owner = o.weak_from_this();
      e.treeRevision = o.treeRevision();
      e.a = key[0];
      e.b = key[1];
      e.c = key[2];
      e.d = key[3];
      e.tx = key[4];
      e.ty = key[5];
      e.x0 = x0;
      e.y0 = y0;
      e.surface = layer;
      e.lastUsed = frame_;
    } else {
      ownLayer = true;
    }
  }

  cairo_save(cr);
  if (culling_ != nullptr && layers_ == 0) clipToRegion(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, x0, y0, cairo_image_surface_get_width(layer), cairo_image_surface_get_height(layer));
  cairo_clip(cr);
  cairo_set_source_surface(cr, layer, x0, y0);
  cairo_set_operator(cr, operatorFor(blend));
  if (alphaAtComposite && ct.alphaMultiplier < 1) {
    cairo_paint_with_alpha(cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
  } else {
    cairo_paint(cr);
  }
  cairo_restore(cr);
  if (ownLayer) cairo_surface_destroy(layer);
}

void TreePainter::applyMask(cairo_surface_t* layer, int x0, int y0, const DisplayObject& o, cairo_t* cr) {
  const DisplayObject& mask = *o.mask();
  cairo_matrix_t device;
  cairo_get_matrix(cr, &device);
  // The mask sits where it is on stage; relative to this object that is mask-to-stage then stage-to-object.
  const Matrix toDevice = mask.concatenatedMatrix().then(o.concatenatedMatrix().inverted()).then(fromCairo(device));
  const int width = cairo_image_surface_get_width(layer);
  const int height = cairo_image_surface_get_height(layer);
  cairo_surface_t* shape = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* mc = cairo_create(shape);
  const Matrix shifted = toDevice.then(Matrix(1, 0, 0, 1, -x0, -y0));
  const cairo_matrix_t sm = toCairo(shifted);
  cairo_set_matrix(mc, &sm);
  ++layers_;
  paintContents(mc, mask);
  --layers_;
  cairo_destroy(mc);
  cairo_surface_flush(shape);

  cairo_t* lc = cairo_create(layer);
  cairo_set_source_surface(lc, shape, 0, 0);
  cairo_set_operator(lc, CAIRO_OPERATOR_DEST_IN);
  cairo_paint(lc);
  cairo_destroy(lc);
  cairo_surface_destroy(shape);
}

}  // namespace rt::internal
