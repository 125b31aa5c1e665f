#pragma once
// VarsMassage: the options of a Massage: its look and sizes, the waiting loader, how long it shows and whether
// a touch hides it.

#include "ui/kit/VarsBase.h"

namespace ui {

class VarsMassage : public VarsBase {
 public:
  UI_KIT_OPTION(VarsMassage, visible)
  // text and display replace each other.
  VarsMassage& text(std::optional<rt::Value> v) {
    setOption("text", std::move(v));
    setOption("display", std::nullopt);
    return *this;
  }
  rt::Value text() const { return get("text"); }
  VarsMassage& display(std::optional<rt::Value> v) {
    setOption("display", std::move(v));
    setOption("text", std::nullopt);
    return *this;
  }
  rt::Value display() const { return get("display"); }
  UI_KIT_OPTION(VarsMassage, textSize)
  UI_KIT_OPTION(VarsMassage, labelColor)
  UI_KIT_OPTION(VarsMassage, maxWidth)
  UI_KIT_OPTION(VarsMassage, minWidth)
  UI_KIT_OPTION(VarsMassage, showLoader)
  UI_KIT_OPTION(VarsMassage, showTime)
  UI_KIT_OPTION(VarsMassage, clickHide)
  UI_KIT_OPTION(VarsMassage, hideDestroy)
  UI_KIT_OPTION(VarsMassage, stage)
};

}  // namespace ui
