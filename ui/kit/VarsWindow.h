#pragma once
// VarsWindow: the options of a Window: title, position and size, content size, and the drag, resize and
// button switches.

#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace ui {

class VarsWindow : public VarsBase {
 public:
  VarsWindow() : content_(rt::Sprite::create()) { setOption("content", rt::Value(content_)); }
  const std::shared_ptr<rt::Sprite>& content() const { return content_; }
  UI_KIT_OPTION(VarsWindow, titleName)
  UI_KIT_OPTION(VarsWindow, x)
  UI_KIT_OPTION(VarsWindow, y)
  UI_KIT_OPTION(VarsWindow, width)
  UI_KIT_OPTION(VarsWindow, height)
  UI_KIT_OPTION(VarsWindow, basicX)
  UI_KIT_OPTION(VarsWindow, basicY)
  UI_KIT_OPTION(VarsWindow, basicWidth)
  UI_KIT_OPTION(VarsWindow, basicHeight)
  UI_KIT_OPTION(VarsWindow, contentX)
  UI_KIT_OPTION(VarsWindow, contentY)
  UI_KIT_OPTION(VarsWindow, contentWidth)
  UI_KIT_OPTION(VarsWindow, contentHeight)
  UI_KIT_OPTION(VarsWindow, stateType)
  UI_KIT_OPTION(VarsWindow, showBg)
  UI_KIT_OPTION(VarsWindow, autoMask)
  UI_KIT_OPTION(VarsWindow, contentMask)
  UI_KIT_OPTION(VarsWindow, canDrag)
  UI_KIT_OPTION(VarsWindow, canDragBg)
  UI_KIT_OPTION(VarsWindow, minWidth)
  UI_KIT_OPTION(VarsWindow, minHeight)
  UI_KIT_OPTION(VarsWindow, maxWidth)
  UI_KIT_OPTION(VarsWindow, maxHeight)
  UI_KIT_OPTION(VarsWindow, canReSize)
  UI_KIT_OPTION(VarsWindow, canChangeBig)
  UI_KIT_OPTION(VarsWindow, canDoubleClickBigOpen)
  UI_KIT_OPTION(VarsWindow, canChangeSmall)
  UI_KIT_OPTION(VarsWindow, canClose)
  UI_KIT_OPTION(VarsWindow, autoReSizeUseContent)
  UI_KIT_OPTION(VarsWindow, autoUpIndex)
  UI_KIT_OPTION(VarsWindow, showBackground)
  // A rectangle to centre in at every reload (no dragging, no resizing), or any other value to centre
  // in initCenter or the stage rectangle.
  UI_KIT_OPTION(VarsWindow, autoCenter)
  VarsWindow& autoCenter(const rt::Rectangle& r) { return rectOption("autoCenter", r); }
  // Centres once, at the next reload.
  VarsWindow& initCenter(std::optional<rt::Rectangle> r) { return rectOption("initCenter", r); }
  rt::Value initCenter() const { return get("initCenter"); }
  // Present: dragging keeps the window inside the stage rectangle; resizing is held by this rectangle.
  VarsWindow& lockDragInRect(std::optional<rt::Rectangle> r) { return rectOption("lockDragInRect", r); }
  rt::Value lockDragInRect() const { return get("lockDragInRect"); }

 private:
  VarsWindow& rectOption(std::string_view key, std::optional<rt::Rectangle> r) {
    setOption(key, r ? std::optional<rt::Value>(rectangleValue(*r)) : std::nullopt);
    return *this;
  }
  std::shared_ptr<rt::Sprite> content_;
};

}  // namespace ui
