/*
 * Draws a rounded brown plate when created, then a darker inset 7 px from the sides and 4 px from
 * top and bottom, leaving a 366 x 22 trough.
 */
#include "game/view/game/ExpBrownBar.h"

namespace view::battle {

std::shared_ptr<ExpBrownBar> ExpBrownBar::create() {
  auto bar = std::shared_ptr<ExpBrownBar>(new ExpBrownBar());
  bar->setName("expBrownBar");
  auto& g = bar->graphics();
  g.beginFill(0x5A3A1E);
  g.drawRoundRect(0, 0, kWidth, kHeight, 10, 10);
  g.endFill();
  g.beginFill(0x2A1A0C);
  g.drawRect(7, 4, kWidth - 14, kHeight - 8);
  g.endFill();
  return bar;
}

}  // namespace view::battle
