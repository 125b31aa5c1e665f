/*
 * Creates and copies timer events on the heap; clone() runs resetDispatchState() on the copy
 * before returning it as an Event.
 */
#include "engine/display/TimerEvent.h"

namespace rt {

std::shared_ptr<TimerEvent> TimerEvent::create(std::string_view type, bool bubbles, bool cancelable) {
  return std::shared_ptr<TimerEvent>(new TimerEvent(type, bubbles, cancelable));
}

std::shared_ptr<Event> TimerEvent::clone() const {
  std::shared_ptr<TimerEvent> copy(new TimerEvent(*this));
  copy->resetDispatchState();
  return copy;
}

}  // namespace rt
