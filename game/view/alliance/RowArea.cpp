/*
 * Adds a named, fully transparent rectangle as the last child of a row.
 */
#include "game/view/alliance/RowArea.h"

#include <string>

namespace view::alliance {

std::shared_ptr<rt::Sprite> tapArea(rt::DisplayObjectContainer& row, std::string_view name, double left, double top,
                                    double right, double bottom) {
  auto area = rt::Sprite::create();
  area->setName(std::string(name));
  auto& g = area->graphics();
  g.beginFill(0, 0);
  // Both edges count: left 10 and right 19 give a width of 10.
  g.drawRect(left, top, right - left + 1, bottom - top + 1);
  g.endFill();
  row.addChild(area);
  return area;
}

}  // namespace view::alliance
