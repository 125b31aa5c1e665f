/*
 * Draws a named rectangle with zero alpha that rowTap can find by its bounds.
 */
#include "game/view/components/TapArea.h"

#include <string>

#include "engine/display/Graphics.h"

namespace view::kit {

std::shared_ptr<rt::Shape> tapArea(const Frame& f) {
  auto area = rt::Shape::create();
  area->setName(std::string(f.name));
  area->graphics().beginFill(0x000000, 0);  // a tap's target, never seen
  // The frame's position goes into the drawing; the shape itself is not moved from its origin.
  area->graphics().drawRect(f.x, f.y, f.w, f.h);
  area->graphics().endFill();
  return area;
}

std::shared_ptr<rt::Shape> tapArea(rt::DisplayObjectContainer& row, const Frame& f) {
  auto area = tapArea(f);
  row.addChild(area);
  return area;
}

}  // namespace view::kit
