/*
 * Keeps one rendered frame in a cairo image surface and brings it up to date from a display tree.
 * A render first compares root, tree revision and background with the last frame and returns early
 * when all match. Otherwise the damage tracker decides between painting the whole surface and
 * painting single regions on a scratch surface that are then copied over. The reading and PNG
 * methods work on the kept surface, so they have nothing to give until a first render has made it.
 */
#include "engine/render/StageRenderer.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>

#include "engine/base/RuntimeLog.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/internal/DamageTracker.h"
#include "engine/render/internal/TreePainter.h"

namespace rt {
StageRenderer::StageRenderer(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      painter_(std::make_unique<internal::TreePainter>()),
      damage_(std::make_unique<internal::DamageTracker>()) {}

StageRenderer::~StageRenderer() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  if (scratch_ != nullptr) cairo_surface_destroy(scratch_);
}

// Both surfaces have the old dimensions, so both are dropped here and made again on demand; until
// the next render pixels() is empty. An unchanged size returns early and keeps the frame.
void StageRenderer::resize(int width, int height) {
  width = std::clamp(width, 1, BitmapData::kMaxSide);
  height = std::clamp(height, 1, BitmapData::kMaxSide);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  if (scratch_ != nullptr) cairo_surface_destroy(scratch_);
  surface_ = nullptr;
  scratch_ = nullptr;
  valid_ = false;
}

void StageRenderer::ensureSurface() {
  if (surface_ != nullptr) return;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  valid_ = false;
}

void StageRenderer::paintBackground(cairo_t* cr, uint32_t backgroundArgb) {
  const uint32_t a = backgroundArgb >> 24;
  // SOURCE replaces what is there, alpha included, so a background of 0 really clears; OVER with
  // zero alpha would leave the old pixels. OVER is put back afterwards for the tree.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, ((backgroundArgb >> 16) & 0xFF) / 255.0, ((backgroundArgb >> 8) & 0xFF) / 255.0,
                        (backgroundArgb & 0xFF) / 255.0, a / 255.0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void StageRenderer::paintInto(cairo_t* cr, const DisplayObject& root, uint32_t backgroundArgb) {
  paintBackground(cr, backgroundArgb);
  // The root is drawn with its own transform, as the stage's children are.
  painter_->paint(cr, root);
  cairo_surface_flush(cairo_get_target(cr));
}

// The stage colour is forced opaque: 0x336699 becomes 0xFF336699.
bool StageRenderer::render(const Stage& stage) { return render(stage, 0xFF000000u | stage.color()); }

bool StageRenderer::render(const DisplayObject& root, uint32_t backgroundArgb) {
  ensureSurface();
  // A weak pointer, so a new root allocated at a dead one's address does not pass for the last
  // one.
  const bool sameRoot = lastRoot_.lock().get() == static_cast<const NativeObject*>(&root);
  if (valid_ && sameRoot && root.treeRevision() == lastRevision_ && backgroundArgb == lastBackground_) {
    ++framesSkipped_;
    return false;
  }
  // Anything but the tree changing (a new surface, size, root or background) draws everything.
  if (!(valid_ && sameRoot && backgroundArgb == lastBackground_)) damage_->reset();
  damage_->update(root, width_, height_);
  const bool partial = !damage_->full();
  // Set only past the early return, so a skipped frame keeps the change report of the last one
  // drawn.
  changedWhole_ = !partial;
  changed_.clear();
  if (!partial) {
    cairo_t* cr = cairo_create(surface_);
    paintInto(cr, root, backgroundArgb);
    cairo_destroy(cr);
  } else {
    // Each region is drawn on the scratch frame, unclipped but for what a clip cannot alter, so its pixels
    // come out exactly as a whole frame draws them, and then copied into the kept frame.
    if (scratch_ == nullptr) scratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (const auto& r : damage_->regions()) {
      pixelsInPart_ += static_cast<uint64_t>(r.area());
      changed_.push_back({r.x0, r.y0, r.x1, r.y1});
      cairo_t* cr = cairo_create(scratch_);
      // The clip confines only the clearing to this region, wiping what earlier regions or frames
      // left in the scratch there. It is lifted before the tree is painted; pixels painted outside
      // the region are simply not copied.
      cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
      cairo_clip(cr);
      paintBackground(cr, backgroundArgb);
      cairo_reset_clip(cr);
      painter_->setCulling(damage_.get(), r);
      painter_->paint(cr, root);
      painter_->setCulling(nullptr, {});
      cairo_destroy(cr);
      cairo_surface_flush(scratch_);
      const uint8_t* from = cairo_image_surface_get_data(scratch_);
      uint8_t* to = cairo_image_surface_get_data(surface_);
      const size_t bytes = static_cast<size_t>(r.x1 - r.x0) * 4;
      for (int y = r.y0; y < r.y1; ++y) {
        // Both surfaces share width and format, hence one stride and one offset. At 640 wide the
        // stride is 2560 bytes, so x0 = 8 on row 2 starts at 2 * 2560 + 8 * 4 = 5152.
        const ptrdiff_t at = static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(r.x0) * 4;
        std::memcpy(to + at, from + at, bytes);
      }
    }
    // The copy wrote to the memory directly, so cairo must be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(surface_);
  }
  painter_->endFrame(partial ? damage_.get() : nullptr);
  if (partial) ++framesInPart_;
  lastRoot_ = root.weak_from_this();
  lastRevision_ = root.treeRevision();
  lastBackground_ = backgroundArgb;
  valid_ = true;
  ++framesDrawn_;
  return true;
}

// A borrowed view whose stride counts pixels, not bytes; it dangles once resize() or the
// destructor frees the surface.
PixelView StageRenderer::pixels() const {
  if (surface_ == nullptr) return {};
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_)), width_, height_,
          cairo_image_surface_get_stride(surface_) / 4};
}

uint32_t StageRenderer::pixel(int x, int y) const {
  const PixelView view = pixels();
  if (!view.contains(x, y)) return 0;
  return unpremultiply(view.at(x, y));
}

size_t StageRenderer::cachedRasters() const { return painter_->cachedRasters(); }

uint64_t StageRenderer::objectsCovered() const { return painter_->coveredSkips(); }

Result<std::vector<uint8_t>> StageRenderer::encodePng() const {
  if (surface_ == nullptr) return failedPrecondition("nothing rendered yet");
  return rt::encodePng(pixels());
}

Status StageRenderer::writePng(const std::string& path) const {
  // Encoding comes before opening, so a failed encode leaves an existing file untouched.
  RT_ASSIGN_OR_RETURN(std::vector<uint8_t> bytes, encodePng());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return unavailable("cannot open {} for writing", path);
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Closing flushes buffered bytes, so a write error may show only here; it runs even after a
  // short write.
  const bool closed = std::fclose(file) == 0;
  if (written != bytes.size() || !closed) return unavailable("cannot write {} bytes to {}", bytes.size(), path);
  return okStatus();
}

}  // namespace rt
