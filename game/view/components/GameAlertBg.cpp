/*
 * Keeps the box's size for later readers and draws the sheet at it.
 */
#include "game/view/components/GameAlertBg.h"

namespace view::components {

void GameAlertBg::drawBox(double width, double height) {
  width_ = width;
  height_ = height;
  ui::sheet::drawSheet(graphics(), width, height);
}

}  // namespace view::components
