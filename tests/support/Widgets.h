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
#include "engine/display/InteractiveObject.h"
#include "engine/display/Point.h"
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

// Whether a finger on `widget`, at its middle and `inset` in from the middle of each edge of where it is drawn,
// reaches it (or a part of it) rather than a widget standing over part of it.
inline bool reachedAcross(rt::Stage& stage, const rt::DisplayObject& widget, double inset = 4) {
  const rt::Rectangle box = widget.getBounds(&stage);
  const double midX = box.x + box.width / 2, midY = box.y + box.height / 2;
  const rt::Point points[] = {{midX, midY}, {midX, box.y + inset}, {box.right() - inset, midY},
                              {midX, box.bottom() - inset}, {box.x + inset, midY}};
  for (const rt::Point& p : points) {
    bool reached = false;
    for (auto at = std::static_pointer_cast<const rt::DisplayObject>(stage.mouseTargetAt(p.x, p.y)); at && !reached;
         at = at->parent())
      reached = at.get() == &widget;
    if (!reached) return false;
  }
  return true;
}

}  // namespace view::testing
