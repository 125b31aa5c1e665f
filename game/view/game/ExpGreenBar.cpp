/*
 * Keeps one clamped width and repaints the fill, with its lighter stripe, only when that width
 * changes.
 */
#include "game/view/game/ExpGreenBar.h"

#include <algorithm>

namespace view::battle {

std::shared_ptr<ExpGreenBar> ExpGreenBar::create() {
  auto bar = std::shared_ptr<ExpGreenBar>(new ExpGreenBar());
  bar->setName("expGreenBar");
  // The width starts at -1, so even this 0 counts as a change and passes through redraw().
  bar->setFillWidth(0);
  return bar;
}

void ExpGreenBar::setFillWidth(double width) {
  const double w = std::clamp(width, 0.0, kFullWidth);
  if (w == fill_) return;
  fill_ = w;
  redraw();
}

void ExpGreenBar::redraw() {
  auto& g = graphics();
  g.clear();
  if (fill_ <= 0) return;
  g.beginFill(0x38D048);
  g.drawRect(0, 0, fill_, kHeight);
  g.endFill();
  g.beginFill(0x9CF0A0);
  g.drawRect(0, 3, fill_, 4);
  g.endFill();
}

}  // namespace view::battle
