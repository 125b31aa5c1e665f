#include "engine/media/Video.h"

#include <cairo.h>

#include <algorithm>

#include "engine/display/Event.h"

namespace rt {

std::shared_ptr<Video> Video::create(int width, int height) {
  return std::shared_ptr<Video>(new Video(std::max(0, width), std::max(0, height)));
}

Video::~Video() { releaseSurface(); }

void Video::releaseSurface() const {
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = nullptr;
  surfaceFrame_ = 0;
}

void Video::attachStream(std::shared_ptr<VideoStream> stream) {
  frameWatch_.reset();
  completeWatch_.reset();
  releaseSurface();
  stream_ = std::move(stream);
  if (stream_) {
    std::weak_ptr<Video> weak = sharedAs(this);
    frameWatch_ = stream_->onFrame([weak] {
      if (auto self = weak.lock()) self->onFrame();
    });
    completeWatch_ = stream_->onComplete([weak] {
      if (auto self = weak.lock()) self->dispatchEvent(Event::create(Event::COMPLETE));
    });
    if (stream_->currentFrame()) onFrame();
  }
}

void Video::play(FrameLoop& loop, const std::string& path) {
  auto stream = VideoStream::create(loop);
  attachStream(stream);
  stream->play(path);
}

void Video::skip() {
  if (stream_) stream_->skip();
}

void Video::clear() {
  if (cleared_) return;
  cleared_ = true;
  releaseSurface();
  markChanged();
}

void Video::setSmoothing(bool on) {
  if (smoothing_ == on) return;
  smoothing_ = on;
  markChanged();
}

void Video::onFrame() {
  cleared_ = false;
  markChanged();
}

Rectangle Video::contentBounds() const { return Rectangle(0, 0, width_, height_); }

void Video::paintContent(cairo_t* cr) const {
  const VideoFrame* frame = stream_ && !cleared_ ? stream_->currentFrame() : nullptr;
  if (!frame || frame->width <= 0 || frame->height <= 0 || width_ <= 0 || height_ <= 0) return;
  if (!surface_ || surfaceFrame_ != stream_->framesShown()) {
    releaseSurface();
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame->width, frame->height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      releaseSurface();
      return;
    }
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Video is opaque, so the RGBA bytes need no premultiplying: only packing into native 0xAARRGGBB words.
    for (int y = 0; y < frame->height; ++y) {
      const uint8_t* in = frame->rgba.data() + static_cast<size_t>(y) * frame->width * 4;
      auto* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < frame->width; ++x, in += 4)
        out[x] = 0xFF000000u | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
    }
    cairo_surface_mark_dirty(surface_);
    surfaceFrame_ = stream_->framesShown();
  }
  cairo_save(cr);
  cairo_scale(cr, static_cast<double>(width_) / frame->width, static_cast<double>(height_) / frame->height);
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing_ ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, frame->width, frame->height);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace rt
