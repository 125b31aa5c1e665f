#include "game/view/ViewObject.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/display/DisplayObject.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"

namespace view {

ViewObject::~ViewObject() = default;

bool ViewObject::emptyBagOf(rt::DisplayObject& cell) {
  auto* object = dynamic_cast<ViewObject*>(&cell);
  if (!object) return false;
  object->emptyBag();
  return true;
}

rt::NativeObject& ViewObject::selfObject() {
  // A view object is always part of a display object; the cast finds the object it is part of.
  auto* object = dynamic_cast<rt::NativeObject*>(this);
  RT_CHECK(object, "a view object is part of a display object");
  return *object;
}

::game::control::GainsPanel ViewObject::gainsPanel(::game::control::GainsPanel panel) {
  // Left unnamed (not merely gone), this object itself.
  const std::weak_ptr<rt::DisplayObject> none;
  if (!panel.on.owner_before(none) && !none.owner_before(panel.on))
    panel.on = std::dynamic_pointer_cast<rt::DisplayObject>(selfObject().shared_from_this());
  return panel;
}

void ViewObject::keep(rt::Subscription subscription) {
  if (!subscription.active()) return;
  bagNow().push_back(std::move(subscription));
}

void ViewObject::endAll(std::vector<rt::Subscription>& subscriptions) {
  // Swapped out first: ending a registration may call back into the object.
  std::vector<rt::Subscription> ending;
  ending.swap(subscriptions);
  for (auto& s : ending) s.reset();
}

void ViewObject::emptyBag() { endAll(bag_); }

ViewObject::ShownSlot* ViewObject::shownSlot(const void* slot) {
  for (auto& s : shownSlots_)
    if (s.slot == slot) return &s;
  return nullptr;
}

bool ViewObject::forgetSlot(const void* slot, const std::shared_ptr<const void>& holds) {
  auto it = std::find_if(shownSlots_.begin(), shownSlots_.end(), [slot](const ShownSlot& s) { return s.slot == slot; });
  if (it == shownSlots_.end()) return false;
  const std::weak_ptr<const void> last = std::move(it->widget);
  shownSlots_.erase(it);
  // The same widget: neither owns before the other (an emptied or expired one never matches a widget).
  return holds && !last.owner_before(holds) && !holds.owner_before(last);
}

rt::Subscription ViewObject::watchNow(const rt::Value& data, std::string_view path, const rt::Function& handler) {
  return frame::g::event().addEventData(data, path, handler);
}

rt::Subscription ViewObject::bridgeNow(std::string_view key, const rt::Function& handler) {
  return frame::g::event().addEventBridge(rt::Value(selfObject().shared_from_this()), key, handler);
}

rt::Subscription ViewObject::listenNow(const std::shared_ptr<rt::EventDispatcher>& dispatcher, std::string_view type,
                                       const rt::Function& handler, bool useCapture) {
  return frame::g::event().addListener(rt::Value(dispatcher), type, handler, useCapture);
}

rt::Subscription ViewObject::afterNow(double ms, const rt::Function& handler) {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  if (!loop) return {};
  return loop->setTimeout(ms, [handler] { handler(); });
}

}  // namespace view
