#pragma once
// Playback of a video file by the frame loop's clock: play() opens it, each turn shows the latest frame
// whose presentation time has come, and the end (natural, skip(), or a failure) is reported once, on a
// later loop turn, as a status code followed by the completion callbacks. Status codes keep the familiar
// stream texts: "NetStream.Play.Start", "NetStream.Play.Stop", "NetStream.Play.StreamNotFound",
// "NetStream.Play.Failed".
//
// EXAMPLE:
//   auto stream = rt::VideoStream::create(loop);
//   auto status = stream->onStatus([](std::string_view code) { ... });
//   auto done = stream->onComplete([] { ... });
//   stream->play("assets/language_movie/index_video.flv");

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Subscription.h"
#include "engine/media/VideoDecoder.h"
#include "engine/media/internal/CallbackList.h"

namespace rt {

class VideoStream : public std::enable_shared_from_this<VideoStream> {
 public:
  static constexpr const char* kPlayStart = "NetStream.Play.Start";
  static constexpr const char* kPlayStop = "NetStream.Play.Stop";
  static constexpr const char* kStreamNotFound = "NetStream.Play.StreamNotFound";
  static constexpr const char* kPlayFailed = "NetStream.Play.Failed";

  // Plays by the clock of `loop`, which must outlive the stream.
  static std::shared_ptr<VideoStream> create(FrameLoop& loop);
  ~VideoStream();

  // Starts `path` from its beginning (ending any earlier playback silently). Time starts now.
  void play(const std::string& path);
  // Ends playback now; the stop status and completion follow on a later turn. No effect once ended.
  void skip();
  // Ends playback without any status or completion.
  void close();

  bool playing() const { return decoder_ != nullptr; }
  // Milliseconds into the video.
  double time() const;
  int videoWidth() const { return width_; }
  int videoHeight() const { return height_; }
  // The frame on show, null before the first one.
  const VideoFrame* currentFrame() const { return current_ ? &*current_ : nullptr; }
  // Counts the frames shown so far; a new value means a new picture.
  uint64_t framesShown() const { return framesShown_; }

  Subscription onStatus(std::function<void(std::string_view code)> callback) {
    return statusListeners_.add(std::move(callback));
  }
  Subscription onComplete(std::function<void()> callback) { return completeListeners_.add(std::move(callback)); }
  // Each time a new frame goes on show.
  Subscription onFrame(std::function<void()> callback) { return frameListeners_.add(std::move(callback)); }

 private:
  explicit VideoStream(FrameLoop& loop) : loop_(loop) {}
  void tick();
  // Ends playback and reports `code` and the completion on a later turn.
  void finish(const char* code);
  void postStatus(const char* code, bool thenComplete);

  FrameLoop& loop_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::optional<VideoFrame> current_;
  std::optional<VideoFrame> next_;
  double startMs_ = 0;
  double endMs_ = 0;
  double lastGapMs_ = 0;  // between the last two frames shown; the last frame lasts as long
  int width_ = 0;
  int height_ = 0;
  uint64_t framesShown_ = 0;
  uint64_t generation_ = 0;  // bumped by play() and close(), so late posts of an old playback are dropped
  internal::CallbackList<std::string_view> statusListeners_;
  internal::CallbackList<> completeListeners_;
  internal::CallbackList<> frameListeners_;
  Subscription tick_;
};

}  // namespace rt
