#include "engine/render/StageRenderer.h"

#include <cairo.h>

#include <cstdio>

#include "engine/base/RuntimeLog.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/internal/TreePainter.h"

namespace rt {
StageRenderer::StageRenderer(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), painter_(std::make_unique<internal::TreePainter>()) {}

StageRenderer::~StageRenderer() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

void StageRenderer::resize(int width, int height) {
  width = std::clamp(width, 1, BitmapData::kMaxSide);
  height = std::clamp(height, 1, BitmapData::kMaxSide);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  surface_ = nullptr;
  valid_ = false;
}

void StageRenderer::ensureSurface() {
  if (surface_ != nullptr) return;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  valid_ = false;
}

bool StageRenderer::render(const Stage& stage) { return render(stage, 0xFF000000u | stage.color()); }

bool StageRenderer::render(const DisplayObject& root, uint32_t backgroundArgb) {
  ensureSurface();
  const bool sameRoot = lastRoot_.lock().get() == static_cast<const NativeObject*>(&root);
  if (valid_ && sameRoot && root.treeRevision() == lastRevision_ && backgroundArgb == lastBackground_) {
    ++framesSkipped_;
    return false;
  }
  cairo_t* cr = cairo_create(surface_);
  const uint32_t a = backgroundArgb >> 24;
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, ((backgroundArgb >> 16) & 0xFF) / 255.0, ((backgroundArgb >> 8) & 0xFF) / 255.0,
                        (backgroundArgb & 0xFF) / 255.0, a / 255.0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The root is drawn with its own transform, as the stage's children are.
  painter_->paint(cr, root);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  painter_->endFrame();
  lastRoot_ = root.weak_from_this();
  lastRevision_ = root.treeRevision();
  lastBackground_ = backgroundArgb;
  valid_ = true;
  ++framesDrawn_;
  return true;
}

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

Result<std::vector<uint8_t>> StageRenderer::encodePng() const {
  if (surface_ == nullptr) return failedPrecondition("nothing rendered yet");
  return rt::encodePng(pixels());
}

Status StageRenderer::writePng(const std::string& path) const {
  RT_ASSIGN_OR_RETURN(std::vector<uint8_t> bytes, encodePng());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return unavailable("cannot open {} for writing", path);
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  const bool closed = std::fclose(file) == 0;
  if (written != bytes.size() || !closed) return unavailable("cannot write {} bytes to {}", bytes.size(), path);
  return okStatus();
}

}  // namespace rt
