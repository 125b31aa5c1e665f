#pragma once
// LanguageImgMovie: a container that plays language-pack images as frames, one at a time, at the stage's
// frame rate or a rate of its own, with loop counts, a completion and a frame to rest on. Each frame's
// bitmap is bound to its image id through the language manager, so frames follow a change of pack.
//
// EXAMPLE:
//   auto movie = ui::language().getMovie(12, {"btn_a_1", "btn_a_2", "btn_a_3"});
//   movie->gotoPlay(1, 2, [] { done(); }, 3);   // two passes, then rests on frame 3

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"

namespace frame {
class MuroFrame;
}

namespace ui {

class LanguageManage;

struct LanguageImgItem {
  std::string label;
  std::string frameLabel;
  std::shared_ptr<rt::Bitmap> bitmap;
};

class LanguageImgMovie : public rt::Sprite {
  RT_CLASS(LanguageImgMovie, rt::Sprite, "cn.zuv.muroframe.client.language.movie.LanguageImgMovie")

 public:
  // A rate above 0 is set as by setFPS; -1 or 0 plays once per stage frame.
  static std::shared_ptr<LanguageImgMovie> create(frame::MuroFrame& frame, LanguageManage& manage, double rate,
                                                  const std::vector<std::string>& ids);
  ~LanguageImgMovie() override;

  bool isPlaying() const { return playing_; }
  void setIsPlaying(bool on);
  void play() { setIsPlaying(true); }
  void stop() { setIsPlaying(false); }
  int totalFrames() const { return static_cast<int>(frames_.size()); }
  int currentFrame() const { return current_; }
  // Raises rt::RangeError("代码出问题了") for a frame outside 1 to totalFrames.
  void gotoPlay(int frame, int loops = 0, std::function<void()> completion = {}, int restFrame = -1);
  void nextFrame();
  void prevFrame();
  // Frames per second; the stage's own rate is kept as 0 (every stage frame).
  void setFPS(double rate);
  double rate() const { return rate_; }
  const std::vector<LanguageImgItem>& frames() const { return frames_; }
  void dispose();

  // Listening for pointer events turns the movie's mouse input on; without such listeners it stays off.
  void addEventListener(std::string_view type, rt::Function listener, bool useCapture = false, int priority = 0,
                        bool useWeakReference = false);
  void removeEventListener(std::string_view type, const rt::Function& listener, bool useCapture = false);

 protected:
  LanguageImgMovie(frame::MuroFrame& frame) : frame_(frame) {}

 private:
  void show(int n);
  void tick();
  void updateMouse();
  void unregisterTick();
  void registerTick();

  frame::MuroFrame& frame_;
  bool playing_ = false;
  int current_ = 1;
  int loops_ = 0;
  double rate_ = 0;
  std::vector<LanguageImgItem> frames_;
  std::function<void()> completion_;
  int restFrame_ = -1;
  rt::Function tick_;
  double tickRate_ = 0;
};

}  // namespace ui
