/*
 * Edits the list of item displays held in the options and reloads after each edit, so the skin can
 * match its cells to the list. Selection comes back the other way: the skin writes the chosen
 * display and index into its options, and the two getters read them from there.
 */
#include "ui/kit/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/system/Status.h"
#include "ui/kit/MuroSkin.h"

namespace ui {

// ---- component

void ScrollBar::addItem(const std::shared_ptr<rt::DisplayObject>& display) {
  // A null display leaves the list as it is, yet the reload below still runs.
  if (display) {
    rt::Array* list = config.itemList();
    if (!list) {
      config.item(rt::Value(rt::Array::create()));
      list = config.itemList();
    }
    auto& items = list->items();
    bool listed = std::any_of(items.begin(), items.end(),
                              [&](const rt::Value& v) { return v.asNative<rt::DisplayObject>() == display.get(); });
    if (!listed) list->push(rt::Value(display));
  }
  reLoadConfig();
}

void ScrollBar::delItem(const std::shared_ptr<rt::DisplayObject>& display) {
  if (rt::Array* list = config.itemList(); list && display) {
    auto& items = list->items();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const rt::Value& v) { return v.asNative<rt::DisplayObject>() == display.get(); }),
                items.end());
  }
  reLoadConfig();
}

void ScrollBar::delAllItem() {
  if (rt::Array* list = config.itemList()) list->clear();
  reLoadConfig();
}

std::shared_ptr<rt::DisplayObject> ScrollBar::seleteDisplay() const {
  return config.get("seleteItemDispaly").nativeRef<rt::DisplayObject>();
}

int ScrollBar::seleteId() const {
  const rt::Value* v = config.vars()->find("skinSeleteItemId");
  // The negated comparison also catches NaN, which a plain `< 0` test would let through to the
  // integer conversion.
  if (!v || !v->isNumber() || !(v->toNumber() >= 0)) return -1;
  return v->toInt32();
}

}  // namespace ui
