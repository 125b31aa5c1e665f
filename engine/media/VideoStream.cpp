/*
 * Plays a video against the loop's clock, with one frame on show and one decoded ahead. play()
 * opens the decoder and decodes the first frame; a Completions-phase callback then runs tick(),
 * which moves due frames from next_ to current_. Status and completion travel as loop posts
 * stamped with the current generation, and close() raises that number so that earlier posts do
 * nothing.
 */
#include "engine/media/VideoStream.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"

namespace rt {

std::shared_ptr<VideoStream> VideoStream::create(FrameLoop& loop) {
  return std::shared_ptr<VideoStream>(new VideoStream(loop));
}

VideoStream::~VideoStream() = default;

void VideoStream::play(const std::string& path) {
  close();
  auto opened = VideoDecoder::open(path);
  if (!opened.ok()) {
    logError("video: {}", opened.status().message());
    postStatus(opened.status().code() == StatusCode::NotFound ? kStreamNotFound : kPlayFailed, true);
    return;
  }
  decoder_ = std::move(opened).value();
  width_ = decoder_->width();
  height_ = decoder_->height();
  VideoFrame first;
  auto got = decoder_->decodeNext(first);
  if (!got.ok() || !*got) {
    if (!got.ok()) logError("video {}: {}", path, got.status().message());
    else logError("video {}: no frames", path);
    decoder_.reset();
    postStatus(kPlayFailed, true);
    return;
  }
  next_ = std::move(first);
  // Dropped only now, so a playback that fails to start leaves the earlier picture in place.
  current_.reset();
  lastGapMs_ = 0;
  endMs_ = decoder_->durationMs();
  startMs_ = loop_.now();
  postStatus(kPlayStart, false);
  // tick_ is a member, so a strong reference here would make the stream keep itself alive.
  std::weak_ptr<VideoStream> weak = weak_from_this();
  tick_ = loop_.onPhase(FramePhase::Completions, [weak] {
    if (auto self = weak.lock()) self->tick();
  });
  tick();  // a frame due at time 0 shows at once
}

double VideoStream::time() const {
  if (!decoder_) return current_ ? current_->timeMs : 0;
  return std::max(0.0, loop_.now() - startMs_);
}

void VideoStream::tick() {
  if (!decoder_) return;
  const double t = time();
  bool shown = false;
  // Catches up after a slow turn: with frames at 0, 40 and 80 ms and t at 90, all three pass
  // through current_, but listeners are called once, for the last.
  while (next_ && next_->timeMs <= t) {
    if (current_ && next_->timeMs > current_->timeMs) lastGapMs_ = next_->timeMs - current_->timeMs;
    current_ = std::move(next_);
    next_.reset();
    ++framesShown_;
    shown = true;
    VideoFrame frame;
    auto got = decoder_->decodeNext(frame);
    if (!got.ok()) {
      logError("video: {}", got.status().message());
      finish(kPlayFailed);
      return;
    }
    // Without a next frame, the last one lasts as long as the gap before it: frames at 960 and
    // 1000 end at 1040, unless the container states a longer duration.
    if (*got) next_ = std::move(frame);
    else endMs_ = std::max(endMs_, current_->timeMs + (lastGapMs_ > 0 ? lastGapMs_ : decoder_->frameIntervalMs()));
  }
  if (shown) frameListeners_.notify(&loop_, "video frame");
  // decoder_ is tested again because a frame listener may have called skip() or close().
  if (decoder_ && !next_ && t >= endMs_) finish(kPlayStop);
}

void VideoStream::skip() {
  if (decoder_) finish(kPlayStop);
}

void VideoStream::close() {
  ++generation_;
  decoder_.reset();
  next_.reset();
  tick_.reset();
}

void VideoStream::finish(const char* code) {
  // Must come before the post, which would otherwise carry the old generation and be dropped.
  close();
  postStatus(code, true);
}

void VideoStream::postStatus(const char* code, bool thenComplete) {
  std::weak_ptr<VideoStream> weak = weak_from_this();
  const uint64_t generation = generation_;
  loop_.post([weak, generation, code, thenComplete] {
    auto self = weak.lock();
    if (!self || self->generation_ != generation) return;
    self->statusListeners_.notify(&self->loop_, "video status", code);
    // Tested again because a status listener may have called play() or close().
    if (thenComplete && self->generation_ == generation) self->completeListeners_.notify(&self->loop_, "video complete");
  });
}

}  // namespace rt
