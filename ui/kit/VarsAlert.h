#pragma once
// VarsAlert: the options of an Alert: its titles and texts, the yes, no and exit buttons with their captions
// and callbacks, and the window options (position, size, drag, resize) it shares with Window.

#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace ui {

class VarsAlert : public VarsBase {
 public:
  VarsAlert() {
    titleName("警告框");
    showBg(true);
    canDrag(true);
    canReSize(false);
    canChangeBig(false);
    canDoubleClickBigOpen(false);
    canChangeSmall(false);
    content_ = rt::Sprite::create();
    setOption("content", rt::Value(content_));
  }
  const std::shared_ptr<rt::Sprite>& content() const { return content_; }
  UI_KIT_OPTION(VarsAlert, titleName)
  UI_KIT_OPTION(VarsAlert, showBg)
  UI_KIT_OPTION(VarsAlert, canDrag)
  UI_KIT_OPTION(VarsAlert, canReSize)
  UI_KIT_OPTION(VarsAlert, canChangeBig)
  UI_KIT_OPTION(VarsAlert, canDoubleClickBigOpen)
  UI_KIT_OPTION(VarsAlert, canChangeSmall)
  UI_KIT_OPTION(VarsAlert, canClose)
  UI_KIT_OPTION(VarsAlert, autoCenter)
  // Stored for other skin libraries; the mobile skin reads none of these.
  UI_KIT_OPTION(VarsAlert, x)
  UI_KIT_OPTION(VarsAlert, y)
  UI_KIT_OPTION(VarsAlert, width)
  UI_KIT_OPTION(VarsAlert, height)
  UI_KIT_OPTION(VarsAlert, basicX)
  UI_KIT_OPTION(VarsAlert, basicY)
  UI_KIT_OPTION(VarsAlert, basicWidth)
  UI_KIT_OPTION(VarsAlert, basicHeight)
  UI_KIT_OPTION(VarsAlert, contentX)
  UI_KIT_OPTION(VarsAlert, contentY)
  UI_KIT_OPTION(VarsAlert, contentWidth)
  UI_KIT_OPTION(VarsAlert, contentHeight)
  UI_KIT_OPTION(VarsAlert, stateType)
  UI_KIT_OPTION(VarsAlert, autoMask)
  UI_KIT_OPTION(VarsAlert, contentMask)
  UI_KIT_OPTION(VarsAlert, canDragBg)
  UI_KIT_OPTION(VarsAlert, lockDragInRect)
  UI_KIT_OPTION(VarsAlert, minWidth)
  UI_KIT_OPTION(VarsAlert, minHeight)
  UI_KIT_OPTION(VarsAlert, maxWidth)
  UI_KIT_OPTION(VarsAlert, maxHeight)
  UI_KIT_OPTION(VarsAlert, autoReSizeUseContent)
  UI_KIT_OPTION(VarsAlert, autoUpIndex)
  UI_KIT_OPTION(VarsAlert, showBackground)
  UI_KIT_OPTION(VarsAlert, initCenter)
  UI_KIT_OPTION(VarsAlert, titleText)
  UI_KIT_OPTION(VarsAlert, contentText)
  UI_KIT_OPTION(VarsAlert, hasBtYes)
  UI_KIT_OPTION(VarsAlert, hasBtNo)
  UI_KIT_OPTION(VarsAlert, hasBtExit)
  UI_KIT_OPTION(VarsAlert, btYesText)
  UI_KIT_OPTION(VarsAlert, btNoText)
  UI_KIT_OPTION(VarsAlert, btExitText)
  UI_KIT_OPTION(VarsAlert, btYesMethod)
  UI_KIT_OPTION(VarsAlert, btNoMethod)
  UI_KIT_OPTION(VarsAlert, btExitMethod)

 private:
  std::shared_ptr<rt::Sprite> content_;
};

}  // namespace ui
