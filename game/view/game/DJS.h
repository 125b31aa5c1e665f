#pragma once
// DJS: the countdown between the waves of a multi-wave stage, while the player may rearrange the own cards.
// It ends when its animation has shown its last frame (frames on which a one-shot effect movie plays are
// not counted), on a tap, or in auto mode at the third one-second tick; then it leaves the display and calls
// its completion once. stopThis() ends it without the call. Its animation runs in real time.
//
// Ownership: the replay driver makes one and keeps it; the frame check, the tap and the auto tick are in its
// bag, which a halt empties.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::game {

class DJS : public rt::Sprite, public ViewObject {
  RT_CLASS(DJS, rt::Sprite, "view.game.DJS")

 public:
  static std::shared_ptr<DJS> create();
  ~DJS() override;

  // Starts the countdown; `done` runs once when it finishes.
  void playThis(std::function<void()> done);
  // Stops it and takes it off the display; `done` is not called.
  void stopThis();
  bool running() const { return running_; }

  // Tells whether a one-shot effect movie plays (such frames are not counted); none when empty.
  std::function<bool()> effectPlaying;

  // The animation's length in display frames (three seconds at 24 frames a second).
  static constexpr uint32_t kFrames = 72;
  static constexpr uint32_t kAutoTicks = 3;
  uint32_t currentFrame() const { return frame_; }

 protected:
  DJS();

 private:
  void onFrame();
  void onTick();
  void finish();
  // Ends the count and clears the pictures; the countdown stays where it is.
  void halt();
  void showDigit();

  std::function<void()> done_;
  bool running_ = false;
  bool started_ = false;
  uint32_t frame_ = 0;  // 0 resting on the first frame
  uint32_t ticks_ = 0;
  int32_t shownDigit_ = -1;
  std::shared_ptr<rt::DisplayObject> background_;
  std::shared_ptr<ui::BitmapText> digit_;
};

}  // namespace view::game
