#pragma once
// VarsScrollBar: the options of an item ScrollBar: its items and cell sizes, the item backgrounds, direction,
// scaling, buttons, easing and the selected item with its callback.

#include "engine/value/Array.h"
#include "ui/kit/VarsBase.h"

namespace ui {

class VarsScrollBar : public VarsBase {
 public:
  VarsScrollBar() { setOption("item", rt::Value(rt::Array::create())); }

  UI_KIT_OPTION(VarsScrollBar, item)
  UI_KIT_OPTION(VarsScrollBar, showBg)
  UI_KIT_OPTION(VarsScrollBar, maskWidth)
  UI_KIT_OPTION(VarsScrollBar, maskHeight)
  UI_KIT_OPTION(VarsScrollBar, itemWidth)
  UI_KIT_OPTION(VarsScrollBar, itemHeight)
  UI_KIT_OPTION(VarsScrollBar, itemSkinSeleteBg)
  UI_KIT_OPTION(VarsScrollBar, itemSkinNoSeleteBg)
  UI_KIT_OPTION(VarsScrollBar, itemRegisterInCenter)
  UI_KIT_OPTION(VarsScrollBar, autoScale)
  UI_KIT_OPTION(VarsScrollBar, autoScaleValue)
  UI_KIT_OPTION(VarsScrollBar, isVerticalOrLevel)
  UI_KIT_OPTION(VarsScrollBar, hasUpBt)
  UI_KIT_OPTION(VarsScrollBar, hasDownBt)
  UI_KIT_OPTION(VarsScrollBar, easingSpeed)
  UI_KIT_OPTION(VarsScrollBar, seleteItem)
  UI_KIT_OPTION(VarsScrollBar, seleteChangeRun)
  // Turns easing on; only an option object edited by hand can hold false.
  VarsScrollBar& easing() {
    setOption("easing", rt::Value(true));
    return *this;
  }

  // The item list, made with the option object; null only when a caller replaced it with a non-list.
  rt::Array* itemList() const { return get("item").asArray(); }
};

}  // namespace ui
