#pragma once
// Paints a display subtree with cairo: transforms, scroll rectangles, masks, colour transforms, blend
// modes, filters and the cacheAsBitmap raster cache. Shared by StageRenderer (the stage) and
// drawDisplayObject (display objects into bitmaps).
//
// An object that needs a layer (colour transform other than alpha on a bitmap, blend mode, filters, mask,
// cacheAsBitmap) is painted into an image surface sized to its device bounds, processed there and
// composited. A mask that keeps one rectangle of whole device pixels, and is the object's one reason for a
// layer, cuts it as a clip instead (a scroll list's mask). Rasters of cacheAsBitmap objects (filtered ones included) are kept while the object's tree
// revision and its transform, apart from whole-pixel moves, stay the same.
//
// Drawing one region of a frame, a layer holds only what the region's pixels read (the region widened by
// the filters' reach) and the whole of each drawing inside that a cut would alter, so the region comes
// out as in the whole frame while the layer costs about the region's size.
//
// What an opaque picture drawn later covers entirely (a screen's full background over the one beneath it)
// is not drawn at all.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/Matrix.h"
#include "engine/render/internal/DamageTracker.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {
class DisplayObject;
class NativeObject;
}  // namespace rt

namespace rt::internal {

class TreePainter {
 public:
  enum class Rasters : uint8_t { Kept, NotKept };
  // A painter that draws once (into a bitmap) keeps no rasters: nothing would use them again.
  explicit TreePainter(Rasters rasters = Rasters::Kept) : keepsRasters_(rasters == Rasters::Kept) {}
  ~TreePainter();
  TreePainter(const TreePainter&) = delete;
  TreePainter& operator=(const TreePainter&) = delete;

  // Paints `object` as its parent would: `cr`'s matrix maps the parent's coordinates to the device.
  void paint(cairo_t* cr, const DisplayObject& object);
  // Paints `object` with its own transform, colour transform and blend mode replaced (drawing into a
  // bitmap).
  void paintReplacing(cairo_t* cr, const DisplayObject& object, const Matrix& matrix, const ColorTransform& ct,
                      BlendMode blend);
  // While set, only `region` of the device is being drawn: objects that `damage` knows to lie outside it
  // are left out, those drawn straight onto the device whose drawing a clip does not alter are cut to it,
  // and layers are made only as large as the region needs. Others are drawn whole, so the pixels around
  // the region are not kept. Null draws everything.
  void setCulling(const DamageTracker* damage, const DeviceBox& region) {
    culling_ = damage;
    region_ = region;
    need_ = region;
  }
  // Drops cached rasters that were not used since the previous call, except, when `onStage` is given, those
  // of objects it still tracks (a partial frame leaves most of them undrawn).
  void endFrame(const DamageTracker* onStage = nullptr);

  size_t cachedRasters() const { return cache_.size(); }
  uint64_t cacheHits() const { return cacheHits_; }
  // Objects left out because an opaque picture drawn after them covers all they could show.
  uint64_t coveredSkips() const { return coveredSkips_; }

 private:
  struct CacheEntry {
    std::weak_ptr<const NativeObject> owner;
    uint64_t treeRevision = 0;
    double a = 0, b = 0, c = 0, d = 0;
    double tx = 0, ty = 0;  // device translation when painted
    int x0 = 0, y0 = 0;     // raster origin on the device when painted
    cairo_surface_t* surface = nullptr;
    uint64_t lastUsed = 0;
  };

  void paintObject(cairo_t* cr, const DisplayObject& o, const Matrix& contentMatrix, const ColorTransform& ct,
                   BlendMode blend, bool forced);
  // Finds the last picture in drawing order that covers `area` of the device with opaque pixels, drawn
  // straight onto it (no layer, clip or partial alpha on its way); what is drawn before it cannot show.
  // `device` maps `o`'s content.
  void findCover(const DisplayObject& o, const Matrix& device, const DeviceBox& area,
                 std::vector<const DisplayObject*>& path);
  // Background, own content and children, in content coordinates.
  void paintContents(cairo_t* cr, const DisplayObject& o);
  void paintLayer(cairo_t* cr, const DisplayObject& o, const ColorTransform& ct, BlendMode blend);
  void applyMask(cairo_surface_t* layer, int x0, int y0, const DisplayObject& o, cairo_t* cr);
  // Whether `o`'s own drawing, under `cr`'s matrix, comes out the same when cut to the region.
  bool clipsExactly(cairo_t* cr, const DisplayObject& o) const;
  void clipToRegion(cairo_t* cr) const;
  cairo_surface_t* findCached(const DisplayObject& o, const double* device, int& x0, int& y0);
  void dropCached(const DisplayObject& o);
  // The part of `o`'s layer that holds `need` and every drawing inside that must not be cut: what it draws
  // itself when a clip would alter it, the needs of layers inside and the whole of those that cannot be
  // cut. `device` maps o's content onto the surface the layer is composited on, whose coordinates `need`
  // and the part are in.
  DeviceBox partOf(const DisplayObject& o, const Matrix& device, const DeviceBox& need) const;
  void keepUncut(const DisplayObject& o, const Matrix& device, const DeviceBox& need, DeviceBox& keep) const;

  std::unordered_map<const DisplayObject*, CacheEntry> cache_;
  bool keepsRasters_ = true;
  uint64_t frame_ = 1;
  uint64_t cacheHits_ = 0;
  const DamageTracker* culling_ = nullptr;
  DeviceBox region_;
  // While culling: the device pixels of the surface being painted that the region reads, and where that
  // surface's origin lies on the device.
  DeviceBox need_;
  int originX_ = 0;
  int originY_ = 0;
  int layers_ = 0;  // depth of layers being painted: inside one, drawings are cut by the layer's bounds
  // While painting up to the cover: the cover and its ancestors, root first. Objects drawn before the
  // cover that are not on this path are left out, and so is the ancestors' own drawing.
  const DisplayObject* cover_ = nullptr;
  std::vector<const DisplayObject*> coverPath_;
  std::vector<const DisplayObject*> searchPath_;
  uint64_t coveredSkips_ = 0;
};

}  // namespace rt::internal
