#include "game/view/components/RowTap.h"

#include "engine/display/DisplayObjectContainer.h"
#include "ui/kit/ScrollPaneContentEvent.h"

namespace view::kit {

RowTap rowTap(const rt::Value& listEvent) {
  const auto* e = listEvent.asNative<ui::ScrollPaneContentEvent>();
  if (!e || !e->mouseDisplay) return {};
  RowTap tapped{.index = e->index, .row = e->mouseDisplay};
  const auto* cell = dynamic_cast<const rt::DisplayObjectContainer*>(e->mouseDisplay.get());
  if (!cell || !e->point) return tapped;
  // The list's point is in its content, where the cell stands at its own position.
  const rt::Point local{e->point->x - cell->x(), e->point->y - cell->y()};
  for (int i = cell->numChildren() - 1; i >= 0; --i) {
    const auto child = cell->getChildAt(i);
    if (child && child->visible() && child->getBounds(cell).containsPoint(local)) {
      tapped.part = child->name();
      break;
    }
  }
  return tapped;
}

}  // namespace view::kit
