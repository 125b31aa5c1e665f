#pragma once
// ExpGreenBar: the green fill of the exp bar, 22 px high and 0 to 366 px wide. Its width is a property, so
// tweens grow it; drawn in code as the result package's stand-in art.

#include <memory>

#include "engine/display/Sprite.h"

namespace view::battle {

class ExpGreenBar : public rt::Sprite {
  RT_CLASS(ExpGreenBar, rt::Sprite, "view.game.ExpGreenBar")

 public:
  static std::shared_ptr<ExpGreenBar> create();
  static constexpr double kFullWidth = 366, kHeight = 22;

  double fillWidth() const { return fill_; }
  // Held between 0 and the full width.
  void setFillWidth(double width);

 protected:
  ExpGreenBar() = default;

 private:
  void redraw();
  double fill_ = -1;
};

}  // namespace view::battle
