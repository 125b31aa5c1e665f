/*
 * Draws a green arrow when created, from a shaft and a triangular head.
 */
#include "game/view/game/ExpGreenArr.h"

namespace view::battle {

std::shared_ptr<ExpGreenArr> ExpGreenArr::create() {
  auto arrow = std::shared_ptr<ExpGreenArr>(new ExpGreenArr());
  arrow->setName("expGreenArr");
  auto& g = arrow->graphics();
  g.beginFill(0x30C040);
  g.drawRect(0, kHeight / 2 - 5, kWidth - 14, 10);
  // The head starts at x 24 and the shaft ends at 26, so they overlap.
  g.moveTo(kWidth - 16, 0);
  g.lineTo(kWidth, kHeight / 2);
  g.lineTo(kWidth - 16, kHeight);
  g.lineTo(kWidth - 16, 0);
  g.endFill();
  return arrow;
}

}  // namespace view::battle
