/*
 * Shows the current frame of an attached stream, scaled to the size of this object. New frames
 * only mark the object as changed; the pixels are converted during painting and kept in a bitmap
 * until the stream's frame count moves on.
 */
#include "engine/media/Video.h"

#include <algorithm>

#include "engine/display/BitmapData.h"
#include "engine/display/Event.h"
#include "engine/display/Painter.h"

namespace rt {

std::shared_ptr<Video> Video::create(int width, int height) {
  return std::shared_ptr<Video>(new Video(std::max(0, width), std::max(0, height)));
}

Video::~Video() { releaseSurface(); }

void Video::releaseSurface() const {
  picture_.reset();
  surfaceFrame_ = 0;
}

void Video::attachStream(std::shared_ptr<VideoStream> stream) {
  // The old subscriptions go first, so the previous stream can no longer reach this object. The
  // cached picture goes too, because the new stream's frame count could equal the old one.
  frameWatch_.reset();
  completeWatch_.reset();
  releaseSurface();
  stream_ = std::move(stream);
  if (stream_) {
    // The callbacks hold a weak reference: this object owns the stream, and a strong one could
    // form an ownership cycle.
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
  // Attached before playback starts, so the subscriptions are in place for the first frame.
  attachStream(stream);
  stream->play(path);
}

void Video::skip() {
  if (stream_) stream_->skip();
}

// Hides the picture without detaching or stopping the stream; the next frame makes it visible
// again.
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

void Video::paintContent(Painter& painter) const {
  const VideoFrame* frame = stream_ && !cleared_ ? stream_->currentFrame() : nullptr;
  if (!frame || frame->width <= 0 || frame->height <= 0 || width_ <= 0 || height_ <= 0) return;
  if (!picture_ || surfaceFrame_ != stream_->framesShown()) {
    // The bitmap is reused while the frame size stays the same and replaced when it changes.
    if (!picture_ || picture_->width() != frame->width || picture_->height() != frame->height)
      picture_ = BitmapData::create(frame->width, frame->height, false, 0xFF000000u);
    if (!picture_->valid()) {
      releaseSurface();
      return;
    }
    const PixelView view = picture_->pixels();
    // Video is opaque, so the RGBA bytes need no premultiplying: only packing into native 0xAARRGGBB words.
    for (int y = 0; y < frame->height; ++y) {
      // Rows are packed without padding, four bytes per pixel. The bytes 0x10, 0x20, 0x30 become
      // 0xFF102030, and the fourth byte is ignored.
      const uint8_t* in = frame->rgba.data() + static_cast<size_t>(y) * frame->width * 4;
      uint32_t* out = &view.at(0, y);
      for (int x = 0; x < frame->width; ++x, in += 4)
        out[x] = 0xFF000000u | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
    }
    picture_->markChanged();
    surfaceFrame_ = stream_->framesShown();
  }
  painter.save();
  // A 640-pixel-wide frame in a 320-wide object is scaled by 0.5; width and height scale
  // separately, so the aspect ratio may change.
  painter.transform(Matrix(static_cast<double>(width_) / frame->width, 0, 0,
                           static_cast<double>(height_) / frame->height, 0, 0));
  painter.drawBitmap(*picture_, smoothing_);
  painter.restore();
}

}  // namespace rt
