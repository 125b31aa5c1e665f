#pragma once
// CircleProgress: the progress ring laid over a task row's icon: the unfinished share of a turn, from 12
// o'clock clockwise past the finished wedge, darkened inside a rounded square, with the share done as a
// percentage. Nothing shows at 1 or more, nor for a progress that is not a number. It takes no touches.

#include <memory>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::quest {

class CircleProgress : public rt::Sprite, public ViewObject {
  RT_CLASS(CircleProgress, rt::Sprite, "view.quest.CircleProgress")

 public:
  static std::shared_ptr<CircleProgress> create(double progress, double size = 99);
  ~CircleProgress() override;

  double progress() const { return progress_; }

 protected:
  CircleProgress(double progress, double size) : progress_(progress), size_(size) {}

 private:
  void draw();

  double progress_ = 0, size_ = 99;
  int percent_ = -1;
  std::shared_ptr<rt::Shape> overlay_, mask_;
  std::shared_ptr<ui::BitmapText> text_;
};

}  // namespace view::quest
