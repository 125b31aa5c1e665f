#pragma once
// A sprite with a timeline of frames (flash.display.MovieClip). There are no authored timelines here: the
// frame count, labels and frame scripts are set in code, and frame content comes from a subclass
// (constructFrame) or a callback (setFrameConstructor) that is told each frame the playhead lands on.
//
// Frames are numbered from 1; addFrameScript takes the platform's zero-based frame index. Playing clips on
// a stage advance once per frame in the EnterFrame phase (display-list order, parents first; after the
// last frame comes frame 1), before the ENTER_FRAME broadcast; the new frame's script runs after it. A goto
// from code constructs the frame and runs its script at once; landing on the current frame does nothing.
// A clip first enters frame 1 (content and script) in the first frame it spends on a stage; clips off
// stage do not advance.
//
// EXAMPLE:
//   auto clip = rt::MovieClip::create(10);
//   clip->addFrameLabel(5, "open");
//   clip->addFrameScript(9, rt::makeFunction([weak = std::weak_ptr(clip)] { if (auto c = weak.lock()) c->stop(); }));
//   clip->gotoAndPlay("open");

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/value/Function.h"

namespace rt {

struct FrameLabel {
  std::string name;
  int frame = 1;
};

class MovieClip : public Sprite {
  RT_CLASS(MovieClip, Sprite, "flash.display.MovieClip")

 public:
  static std::shared_ptr<MovieClip> create(int totalFrames = 1);
  ~MovieClip() override;

  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return totalFrames_; }
  // At least 1; the playhead moves back when it is past the new end.
  void setTotalFrames(int frames);
  // The label of the current frame or the nearest labelled frame before it; "" when none.
  std::string currentLabel() const;
  // The label on exactly the current frame; "" when none.
  std::string currentFrameLabel() const;
  // All labels, by frame.
  const std::vector<FrameLabel>& currentLabels() const { return labels_; }
  void addFrameLabel(int frame, std::string_view name);
  // `frameIndex` is zero-based. An empty function removes the script.
  void addFrameScript(int frameIndex, Function script);

  bool isPlaying() const { return playing_; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void nextFrame();
  void prevFrame();
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);

  // Called with (clip, frame number) each time the playhead lands on a frame, and at once for the current
  // frame when set.
  void setFrameConstructor(Function constructor);

 protected:
  explicit MovieClip(int totalFrames);
  // Builds the content of `frame`; the default calls the frame constructor callback.
  virtual void constructFrame(int frame);

 private:
  friend class Stage;

  // One timeline step for the EnterFrame phase; true when a frame script is due.
  bool advanceTimeline();
  void runFrameScript();
  void land(int frame);
  int frameOfLabel(std::string_view label, std::string_view call) const;
  void gotoFrame(int frame, bool play);

  int currentFrame_ = 1;
  int totalFrames_ = 1;
  bool playing_ = true;
  bool entered_ = false;  // frame 1 has been constructed and its script run
  std::vector<FrameLabel> labels_;
  std::vector<Function> scripts_;  // by zero-based frame index
  Function frameConstructor_;
};

}  // namespace rt
