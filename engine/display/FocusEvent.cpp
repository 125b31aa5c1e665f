/*
 * Creates focus events and copies them for another dispatch; a copy keeps the same relatedObject
 * but no target or stop flags.
 */
#include "engine/display/FocusEvent.h"

#include "engine/display/InteractiveObject.h"

namespace rt {

std::shared_ptr<FocusEvent> FocusEvent::create(std::string_view type, bool bubbles, bool cancelable,
                                               std::shared_ptr<InteractiveObject> relatedObject) {
  std::shared_ptr<FocusEvent> e(new FocusEvent(type, bubbles, cancelable));
  // The event shares ownership, keeping this object alive as long as it holds it.
  e->relatedObject_ = std::move(relatedObject);
  return e;
}

std::shared_ptr<Event> FocusEvent::clone() const {
  std::shared_ptr<FocusEvent> copy(new FocusEvent(*this));
  copy->resetDispatchState();
  return copy;
}

}  // namespace rt
