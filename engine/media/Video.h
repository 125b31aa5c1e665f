#pragma once
// A display object that shows a VideoStream's current frame, scaled to the object's own size
// (flash.media.Video). play() makes and attaches a stream; when the attached stream ends (its end, skip(),
// or a failure to open or decode) the Video dispatches Event::COMPLETE, once per playback, on a loop turn.
//
// EXAMPLE:
//   auto video = rt::Video::create(640, 960);
//   video->addEventListener(rt::Event::COMPLETE, rt::bindWeak(self, &IndexVideo::finish));
//   stage->addChild(video);
//   video->play(path);

#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/display/DisplayObject.h"
#include "engine/media/VideoStream.h"

namespace rt {

class BitmapData;

class Video : public DisplayObject {
  RT_CLASS(Video, DisplayObject, "flash.media.Video")

 public:
  static std::shared_ptr<Video> create(int width = 320, int height = 240);
  ~Video() override;

  // Shows `stream`'s frames from now on; null detaches. The picture stays until clear() or a new frame.
  void attachStream(std::shared_ptr<VideoStream> stream);
  const std::shared_ptr<VideoStream>& stream() const { return stream_; }
  // Plays `path` on a new stream on `loop`, attached to this video.
  void play(FrameLoop& loop, const std::string& path);
  // Ends the attached stream's playback now; COMPLETE follows on a later turn.
  void skip();
  // Drops the picture on show.
  void clear();

  // The frame size of the attached video (0 before one is known).
  int videoWidth() const { return stream_ ? stream_->videoWidth() : 0; }
  int videoHeight() const { return stream_ ? stream_->videoHeight() : 0; }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on);

  void paintContent(Painter& painter) const override;
  Rectangle contentBounds() const override;

 protected:
  Video(int width, int height) : width_(width), height_(height) {}

 private:
  void onFrame();
  void releaseSurface() const;

  int width_;
  int height_;
  bool smoothing_ = false;
  bool cleared_ = false;
  std::shared_ptr<VideoStream> stream_;
  // The frame on show as pixels, made when first painted.
  mutable std::shared_ptr<BitmapData> picture_;
  mutable uint64_t surfaceFrame_ = 0;
  Subscription frameWatch_;
  Subscription completeWatch_;
};

}  // namespace rt
