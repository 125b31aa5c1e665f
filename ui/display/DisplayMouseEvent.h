#pragma once
// DisplayMouseEvent: whether a display object, or anything below it, listens to pointer events. Static.

#include <array>
#include <string_view>

#include "engine/display/DisplayObject.h"

namespace ui {

class DisplayMouseEvent {
 public:
  static const std::array<std::string_view, 10>& mouseEvents();
  // A listener of either phase for one of the ten pointer kinds on the object itself.
  static bool search(const rt::DisplayObject* container);
  static bool searchChild(const rt::DisplayObject* container);
  static bool searchThisAddChild(const rt::DisplayObject* container);
};

}  // namespace ui
