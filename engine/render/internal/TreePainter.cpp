#include "engine/render/internal/TreePainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

int64_t area(const IntBox& b) { return b.empty() ? 0 : int64_t{b.width()} * b.height(); }

DeviceBox widened(const DeviceBox& b, const PixelOutset& by) {
  return {b.x0 - by.left, b.y0 - by.top, b.x1 + by.right, b.y1 + by.bottom};
}

// Device pixels a drawing of `r` may touch: antialiased edges and stroke joins reach a little past it.
DeviceBox touchedBy(const Rectangle& r) {
  constexpr int kPad = 2;
  const IntBox b = roundOut(r);
  if (b.empty()) return {};
  return {b.x0 - kPad, b.y0 - kPad, b.x1 + kPad, b.y1 + kPad};
}

const DisplayObjectContainer* asContainer(const DisplayObject& o) {
  return o.is<DisplayObjectContainer>() ? static_cast<const DisplayObjectContainer*>(&o) : nullptr;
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
  return drawsExactlyWhenCutBy(o, fromCairo(m), region_);
}

void TreePainter::clipToRegion(cairo_t* cr) const {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, region_.x0, region_.y0, region_.x1 - region_.x0, region_.y1 - region_.y0);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
}

DeviceBox TreePainter::partOf(const DisplayObject& o, const Matrix& device, const DeviceBox& need) const {
  DeviceBox keep = need;
  keepUncut(o, device, need, keep);
  return keep;
}

void TreePainter::keepUncut(const DisplayObject& o, const Matrix& device, const DeviceBox& need,
                            DeviceBox& keep) const {
  // What `o` draws itself is cut where the layer ends: it keeps its shape only when drawn whole.
  if (!drawsExactlyWhenCutBy(o, device, need)) {
    Rectangle own = o.contentBounds();
    if (o.opaqueBackground()) own = own.unionWith(o.boundsIn(Matrix(), true));
    keep = keep.unite(touchedBy(device.transformRect(own)));
  }
  const auto* container = asContainer(o);
  if (container == nullptr) return;
  for (const auto& child : container->children()) {
    if (!child || !child->visible() || child->isMask() || invisibleByColor(child->colorTransform()) ||
        !culling_->touches(*child, region_)) {
      continue;
    }
    const Matrix m = child->contentMatrix().then(device);
    if (!drawsThroughLayer(*child, child->colorTransform(), child->blendMode(), m)) {
      keepUncut(*child, m, need, keep);
    } else if (layerCuts(*child, m)) {
      // A layer inside is sized by this one's clip: it must hold what its own part needs.
      const DeviceBox inner = widened(need, *filterReach(*child));
      keep = keep.unite(inner);
      keepUncut(*child, m, inner, keep);
    } else {
      keep = keep.unite(touchedBy(deviceBounds(*child, m)));
    }
  }
}

void TreePainter::dropCached(const DisplayObject& o) {
  auto it = cache_.find(&o);
  if (it == cache_.end()) return;
  cairo_surface_destroy(it->second.surface);
  cache_.erase(it);
}

TreePainter::~TreePainter() {
  for (auto& [key, entry] : cache_) cairo_surface_destroy(entry.surface);
}

void TreePainter::paint(cairo_t* cr, const DisplayObject& object) {
  if (culling_ != nullptr && !culling_->touches(object, region_)) return;
  // The area whose pixels are kept: the region being drawn, or everything the clip lets through.
  const IntBox clip = deviceClip(cr);
  const DeviceBox area = culling_ != nullptr ? region_ : DeviceBox{clip.x0, clip.y0, clip.x1, clip.y1};
  cairo_matrix_t device;
  cairo_get_matrix(cr, &device);
  cover_ = nullptr;
  coverPath_.clear();
  searchPath_.clear();
  if (!area.empty()) findCover(object, object.contentMatrix().then(fromCairo(device)), area, searchPath_);
  paintObject(cr, object, object.contentMatrix(), object.colorTransform(), object.blendMode(), false);
  cover_ = nullptr;
  coverPath_.clear();
}

void TreePainter::findCover(const DisplayObject& o, const Matrix& device, const DeviceBox& area,
                            std::vector<const DisplayObject*>& path) {
  // As paintObject draws: what it leaves out covers nothing, and nothing inside a layer, a clip or a
  // partial alpha covers what lies outside it.
  const ColorTransform& ct = o.colorTransform();
  if (!o.visible() || o.isMask() || invisibleByColor(ct)) return;
  if (culling_ != nullptr && !culling_->touches(o, region_)) return;
  if (needsLayer(o, ct, o.blendMode()) || o.scrollRect() || ct.alphaMultiplier < 1) return;
  if (const auto* container = asContainer(o)) {
    path.push_back(&o);
    for (const auto& child : container->children())
      if (child) findCover(*child, child->contentMatrix().then(device), area, path);
    path.pop_back();
    return;
  }
  if (!o.is<Bitmap>() || o.blendMode() != BlendMode::Normal) return;
  const auto& bitmap = static_cast<const Bitmap&>(o);
  const auto& data = bitmap.bitmapData();
  if (!data || !data->valid() || data->transparent()) return;
  if (device.b != 0 || device.c != 0 || !(device.a > 0) || !(device.d > 0)) return;
  // Placed as the bitmap draws itself, snapped to whole pixels where it snaps; the pixels a fraction of it
  // reaches are left out of the area, whose pixels it covers whole.
  double tx = device.tx, ty = device.ty;
  const bool translationOnly = device.a == 1 && device.d == 1;
  const PixelSnapping snapping = bitmap.pixelSnapping();
  if (snapping == PixelSnapping::Always || (snapping == PixelSnapping::Auto && translationOnly)) {
    tx = std::round(tx);
    ty = std::round(ty);
  }
  const double x1 = tx + device.a * data->width(), y1 = ty + device.d * data->height();
  if (tx > area.x0 || ty > area.y0 || x1 < area.x1 || y1 < area.y1) return;
  cover_ = &o;
  coverPath_ = path;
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
  if (cover_ != nullptr) {
    if (&o == cover_) {
      cover_ = nullptr;  // it and all after it are drawn
    } else if (std::find(coverPath_.begin(), coverPath_.end(), &o) == coverPath_.end()) {
      ++coveredSkips_;
      return;
    }
  }
  if (invisibleByColor(ct)) return;
  bool layered = needsLayer(o, ct, blend);
  cairo_save(cr);
  const cairo_matrix_t cm = toCairo(contentMatrix);
  cairo_transform(cr, &cm);
  if (o.scrollRect()) {
    const Rectangle& s = *o.scrollRect();
    cairo_rectangle(cr, s.x, s.y, s.width, s.height);
    cairo_clip(cr);
  }
  if (layered && o.mask()) {
    // A mask that keeps a rectangle of whole pixels cuts as a clip does: no layer, no mask image.
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    if (const std::optional<DeviceBox> clip = maskClip(o, ct, blend, fromCairo(device))) {
      const DeviceBox& kept = *clip;
      cairo_identity_matrix(cr);
      cairo_rectangle(cr, kept.x0, kept.y0, kept.x1 - kept.x0, kept.y1 - kept.y0);
      cairo_clip(cr);
      cairo_set_matrix(cr, &device);
      layered = false;
    }
  }
  if (layered) {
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
  // An ancestor of the cover: its own drawing lies under it.
  const bool covered = cover_ != nullptr;
  if (const auto& background = o.opaqueBackground(); background && !covered) {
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
  if (!covered) {
    cairo_save(cr);
    CairoPainter painter(cr);
    o.paintContent(painter);
    cairo_restore(cr);
  }
  if (cut) cairo_restore(cr);
  if (const auto* container = asContainer(o)) {
    for (const auto& child : container->children()) {
      if (!child || (culling_ != nullptr && !culling_->touches(*child, region_))) continue;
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
    const Matrix toDevice = fromCairo(device);
    IntBox box = roundOut(deviceBounds(o, toDevice));
    const bool fits = box.width() <= kMaxCachedSide && box.height() <= kMaxCachedSide;
    if (!(cacheable && fits)) {
      // Only what can show matters, plus the filters' reach so edge pixels filter correctly.
      const PixelOutset reach = filterOutset(o);
      IntBox clip = deviceClip(cr);
      clip = {clip.x0 - reach.left, clip.y0 - reach.top, clip.x1 + reach.right, clip.y1 + reach.bottom};
      box = intersect(box, clip);
    }
    // A region's pass draws only the part of the layer that the region's pixels read, when a part comes
    // out as the whole would; a raster to keep is drawn whole unless the part is much smaller.
    const DamageTracker* culling = culling_;
    bool whole = culling_ == nullptr;
    std::optional<PixelOutset> reach;
    if (!whole) reach = filterReach(o);
    if (!whole && layerCuts(o, toDevice)) {
      const DeviceBox need = widened(need_, *reach);
      const DeviceBox keep = partOf(o, toDevice, {need.x0 - originX_, need.y0 - originY_, need.x1 - originX_,
                                                  need.y1 - originY_});
      const IntBox part = intersect(box, {keep.x0, keep.y0, keep.x1, keep.y1});
      whole = cacheable && fits && area(part) * 4 >= area(box);
      if (!whole) box = part;
    } else {
      whole = true;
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
    const DeviceBox outerNeed = need_;
    if (whole) culling_ = nullptr;
    else need_ = widened(need_, *reach);
    originX_ += x0;
    originY_ += y0;
    ++layers_;
    paintContents(lc, o);
    --layers_;
    originX_ -= x0;
    originY_ -= y0;
    need_ = outerNeed;
    culling_ = culling;
    cairo_destroy(lc);

    PixelView pixels = viewOf(layer);
    if (!alphaAtComposite) applyColorTransform(pixels, ct);
    for (const auto& f : o.filters()) {
      if (f) applyBitmapFilter(*f, pixels);
    }
    cairo_surface_mark_dirty(layer);
    if (o.mask()) applyMask(layer, x0, y0, o, cr);

    if (cacheable && fits && whole) {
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
      // A part drawn in place of a kept raster leaves the old raster of no further use.
      if (cacheable) dropCached(o);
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
  const Matrix toDevice = maskDevice(o, fromCairo(device));
  const int width = cairo_image_surface_get_width(layer);
  const int height = cairo_image_surface_get_height(layer);
  cairo_surface_t* shape = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* mc = cairo_create(shape);
  const Matrix shifted = toDevice.then(Matrix(1, 0, 0, 1, -x0, -y0));
  const cairo_matrix_t sm = toCairo(shifted);
  cairo_set_matrix(mc, &sm);
  // The mask is drawn whole over the layer; it draws exactly when cut wherever only a part is drawn.
  const DamageTracker* culling = culling_;
  culling_ = nullptr;
  ++layers_;
  paintContents(mc, mask);
  --layers_;
  culling_ = culling;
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
