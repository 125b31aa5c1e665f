/*
 * Turns show and hide requests into options and has the skin read them again. The calls write to
 * config first and then reload the skin, because the skin acts on the options only at that reload;
 * without a skin the options are just kept.
 */
#include "ui/kit/ToolTip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ClassWideState.h"
#include "engine/display/Stage.h"
#include "engine/display/text/HtmlText.h"
#include "engine/display/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "ui/display/EasyFilter.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"

namespace ui {

// ---- ToolTip

std::shared_ptr<ToolTip> ToolTip::create() {
  auto t = std::shared_ptr<ToolTip>(new ToolTip());
  // The tooltip never hides what lies under it from the pointer.
  t->setMouseEnabled(false);
  t->setMouseChildren(false);
  t->initialize();
  return t;
}

void ToolTip::place(int x, int y) {
  // The same two numbers are an offset from the pointer under xPosition and yPosition, but a fixed
  // point under x and y.
  if (optionIsTrue(config.vars().get(), "followMouse")) {
    config.xPosition(x).yPosition(y);
  } else {
    config.x(x).y(y);
  }
  // The tooltip is put on the root before the reload, since the skin reads the pointer through the
  // component's stage while placing it.
  if (auto r = MuroSkin::root()) r->addChild(sharedAs(this));
  if (auto s = skin()) s->reLoadConfig(config.vars());
}

void ToolTip::show(std::string_view label, int x, int y) {
  config.text(rt::Value(rt::HtmlText::escape(label))).visible(true);
  place(x, y);
}

void ToolTip::showDisplay(const std::shared_ptr<rt::DisplayObject>& display, int x, int y) {
  config.display(display ? std::optional<rt::Value>(rt::Value(display)) : std::nullopt).visible(true);
  place(x, y);
}

void ToolTip::hide() {
  config.visible(false);
  if (auto s = skin()) s->reLoadConfig(config.vars());
}

void ToolTip::setFollowMouse(bool v) {
  config.followMouse(v);
  if (auto s = skin()) s->reLoadConfig(config.vars());
}

}  // namespace ui
