/*
 * Tells whether pointer listeners exist on a display object or in the tree below it by testing ten
 * event kinds per object. The descent is depth first and ends at the first hit; null and childless
 * kinds of object end a branch with false.
 */
#include "ui/display/DisplayMouseEvent.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MouseEvent.h"

namespace ui {

const std::array<std::string_view, 10>& DisplayMouseEvent::mouseEvents() {
  static const std::array<std::string_view, 10> kinds = {
      rt::MouseEvent::CLICK,     rt::MouseEvent::DOUBLE_CLICK, rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_MOVE,
      rt::MouseEvent::MOUSE_OUT, rt::MouseEvent::MOUSE_OVER,   rt::MouseEvent::MOUSE_UP,   rt::MouseEvent::MOUSE_WHEEL,
      rt::MouseEvent::ROLL_OUT,  rt::MouseEvent::ROLL_OVER};
  return kinds;
}

bool DisplayMouseEvent::search(const rt::DisplayObject* container) {
  if (!container) return false;
  for (auto kind : mouseEvents())
    if (container->hasEventListener(kind)) return true;
  return false;
}

// The object itself is not tested: a container with its own click listener but silent children
// gives false here and true in searchThisAddChild.
bool DisplayMouseEvent::searchChild(const rt::DisplayObject* container) {
  if (!container || !container->is<rt::DisplayObjectContainer>()) return false;
  for (const auto& child : static_cast<const rt::DisplayObjectContainer*>(container)->children())
    if (search(child.get()) || searchChild(child.get())) return true;
  return false;
}

bool DisplayMouseEvent::searchThisAddChild(const rt::DisplayObject* container) {
  return search(container) || searchChild(container);
}

}  // namespace ui
