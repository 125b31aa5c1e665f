#include "game/view/components/GameAlertBg.h"

namespace view::components {

void GameAlertBg::drawBox(double width, double height) {
  width_ = width;
  height_ = height;
  auto& g = graphics();
  g.clear();
  g.lineStyle(4, kBorder, 1);
  g.beginFill(kFill, 0.96);
  g.drawRoundRect(0, 0, width, height, 24, 24);
  g.endFill();
}

}  // namespace view::components
