/*
 * Empties a container handed over as a script value, and logs an error when the value holds
 * something else.
 */
#include "ui/display/DisplayUtil.h"

#include "engine/display/DisplayObjectContainer.h"
#include "frame/g.h"
#include "frame/log/LogType.h"

namespace ui {

void DisplayUtil::removeAllChild(const rt::Value& display) {
  if (display.isNullish()) return;
  auto c = display.nativeRef<rt::DisplayObjectContainer>();
  if (!c) {
    frame::g::log().pushLog(frame::LogSource::ofClass("cn.zuv.display.DisplayUtil"), frame::LogType::_ErrorLog,
                            std::string("removeAllChild 传入的 display 并非 ") +
                                std::string(rt::DisplayObjectContainer::staticClassInfo().name()));
    return;
  }
  // A removal that returns null ends the loop, since the count might never reach zero then.
  while (c->numChildren() > 0)
    if (!c->removeChildAt(0)) break;
}

}  // namespace ui
