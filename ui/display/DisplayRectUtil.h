#pragma once
// DisplayRectUtil: the drag range of a content behind a window, fitting one display into another and the
// drawn area of a display. Static.

#include <cstdint>
#include <memory>
#include <variant>

#include "engine/display/DisplayObject.h"
#include "engine/display/Rectangle.h"

namespace ui {

class DisplayRectUtil {
 public:
  using RectSource = std::variant<std::shared_ptr<rt::DisplayObject>, rt::Rectangle>;

  // The rectangle of positions the dragged object's origin may take.
  static rt::Rectangle getDrag(const RectSource& mask, const RectSource& drag);
  // Scales mc to the share `size` of the placeholder, centres it there and hides the placeholder.
  static void setInOther(rt::DisplayObject& mc, rt::DisplayObject& otherMc, double size = 0.9, double maxScale = 0);
  // The rectangle, in the display's own coordinates, of every pixel it draws with non-zero alpha. Needs a
  // display rasterizer (the stage renderer) to see children and filters.
  static rt::Rectangle getDisplayBlankRect(const rt::DisplayObject& display, bool transparent = true,
                                           uint32_t fillColor = 0);
};

}  // namespace ui
