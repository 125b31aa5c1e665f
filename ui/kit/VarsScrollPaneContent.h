#pragma once
// VarsScrollPaneContent: the scroll pane's options, shared live by its component and skin. The content
// container is made here, one per pane, and never replaced. Each option is absent until set; setting none
// removes it. The skin writes contentWidth/contentHeight (the view's size after each configuration pass)
// and contentX/contentY (the targets of a flick) back into the same object.
//
// EXAMPLE:
//   pane->config.contentWidth(610).contentHeight(575).contentStartY(0);
//   pane->reLoadConfig();

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/Rectangle.h"
#include "ui/kit/VarsBase.h"
#include "ui/tween/MoveRunSprite.h"

namespace ui {

class VarsScrollPaneContent : public VarsBase {
 public:
  VarsScrollPaneContent() : content_(MoveRunSprite::create()) { setOption("content", rt::Value(content_)); }

  const std::shared_ptr<MoveRunSprite>& content() const { return content_; }

  UI_KIT_OPTION(VarsScrollPaneContent, width)
  UI_KIT_OPTION(VarsScrollPaneContent, height)
  UI_KIT_OPTION(VarsScrollPaneContent, contentWidth)
  UI_KIT_OPTION(VarsScrollPaneContent, contentHeight)
  UI_KIT_OPTION(VarsScrollPaneContent, contentStartX)
  UI_KIT_OPTION(VarsScrollPaneContent, contentStartY)
  UI_KIT_OPTION(VarsScrollPaneContent, contentX)
  UI_KIT_OPTION(VarsScrollPaneContent, contentY)
  UI_KIT_OPTION(VarsScrollPaneContent, hasVertical)
  UI_KIT_OPTION(VarsScrollPaneContent, hasLevel)
  UI_KIT_OPTION(VarsScrollPaneContent, smallContentCanMove)
  UI_KIT_OPTION(VarsScrollPaneContent, notDragOut)
  UI_KIT_OPTION(VarsScrollPaneContent, showBackground)
  // Stored for other skin libraries; the mobile skin reads none of these.
  UI_KIT_OPTION(VarsScrollPaneContent, autoHideVertical)
  UI_KIT_OPTION(VarsScrollPaneContent, autoHideLevel)
  UI_KIT_OPTION(VarsScrollPaneContent, hasVerticalUpBt)
  UI_KIT_OPTION(VarsScrollPaneContent, hasVerticalDownBt)
  UI_KIT_OPTION(VarsScrollPaneContent, hasVerticalTopBt)
  UI_KIT_OPTION(VarsScrollPaneContent, hasVerticalEndBt)
  UI_KIT_OPTION(VarsScrollPaneContent, hasLevelUpBt)
  UI_KIT_OPTION(VarsScrollPaneContent, hasLevelDownBt)
  UI_KIT_OPTION(VarsScrollPaneContent, hasLevelTopBt)
  UI_KIT_OPTION(VarsScrollPaneContent, hasLevelEndBt)
  UI_KIT_OPTION(VarsScrollPaneContent, canDrag)
  UI_KIT_OPTION(VarsScrollPaneContent, aotoReSetThis)
  UI_KIT_OPTION(VarsScrollPaneContent, easing)
  UI_KIT_OPTION(VarsScrollPaneContent, easingSpeed)
  UI_KIT_OPTION(VarsScrollPaneContent, mouseWheelMoveSpeed)
  VarsScrollPaneContent& reSetThis() {
    setOption("reSetThis", rt::Value(true));
    return *this;
  }

  // Fixes the content rectangle (content coordinates): the children are not measured.
  VarsScrollPaneContent& lockContentRect(std::optional<rt::Rectangle> r);
  std::optional<rt::Rectangle> lockContentRect() const { return rectangleOf(get("lockContentRect")); }

  // A numeric option, when present.
  std::optional<double> number(std::string_view key) const { return optionNumber(vars().get(), key); }

 private:
  std::shared_ptr<MoveRunSprite> content_;
};

}  // namespace ui
