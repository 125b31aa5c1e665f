/*
 * Chained setters write a tooltip's settings into the option object that VarsBase keeps; text and
 * display are alternatives, so setting either removes the other.
 */
#pragma once
// VarsToolTip: the options of a ToolTip: its text look, sizes, whether it follows the pointer and its offsets.

#include "ui/kit/VarsBase.h"

namespace ui {

class VarsToolTip : public VarsBase {
 public:
  UI_KIT_OPTION(VarsToolTip, visible)
  VarsToolTip& text(std::optional<rt::Value> v) {
    setOption("text", std::move(v));
    setOption("display", std::nullopt);
    // Setting text drops hideSkin too, even when text is given none, so a caller who wants both
    // sets hideSkin last; display leaves it alone.
    setOption("hideSkin", std::nullopt);
    return *this;
  }
  rt::Value text() const { return get("text"); }
  VarsToolTip& display(std::optional<rt::Value> v) {
    setOption("display", std::move(v));
    setOption("text", std::nullopt);
    return *this;
  }
  rt::Value display() const { return get("display"); }
  UI_KIT_OPTION(VarsToolTip, textSize)
  UI_KIT_OPTION(VarsToolTip, labelColor)
  UI_KIT_OPTION(VarsToolTip, multiLine)
  UI_KIT_OPTION(VarsToolTip, maxWidth)
  UI_KIT_OPTION(VarsToolTip, minWidth)
  UI_KIT_OPTION(VarsToolTip, hideSkin)
  UI_KIT_OPTION(VarsToolTip, followMouse)
  UI_KIT_OPTION(VarsToolTip, xPosition)
  UI_KIT_OPTION(VarsToolTip, yPosition)
  UI_KIT_OPTION(VarsToolTip, x)
  UI_KIT_OPTION(VarsToolTip, y)
};

}  // namespace ui
