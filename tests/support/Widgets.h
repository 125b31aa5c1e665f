#pragma once
// Widgets found the way a player finds them: by the name the screen gives them, under the screen, and
// tapped through the stage, so that a tap reaches only what is on top at that point.
//
// EXAMPLE:
//   auto fight = view::testing::named<view::components::DisplayButton>(*panel, "fight");
//   view::testing::tapOn(*stage, *fight);

#include <memory>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Stage.h"

namespace view::testing {

// The first widget named `name` under `root`, depth first, as the type asked for; null when there is none.
template <typename T = rt::DisplayObject>
std::shared_ptr<T> named(const rt::DisplayObjectContainer& root, std::string_view name) {
  for (int i = 0; i < root.numChildren(); ++i) {
    auto child = root.getChildAt(i);
    if (!child) continue;
    if (child->name() == name)
      if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
    if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
      if (auto found = named<T>(*inner, name)) return found;
  }
  return nullptr;
}

// A press and release at the centre of where `widget` is drawn on `stage`.
inline void tapOn(rt::Stage& stage, const rt::DisplayObject& widget) {
  const rt::Rectangle box = widget.getBounds(&stage);
  const double x = box.x + box.width / 2, y = box.y + box.height / 2;
  stage.injectMouseDown(x, y);
  stage.injectMouseUp(x, y);
}

}  // namespace view::testing
