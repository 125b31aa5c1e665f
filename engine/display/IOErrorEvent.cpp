/*
 * Creates and copies I/O error events; a clone takes over all fields, then resetDispatchState() is
 * called on it before it is returned.
 */
#include "engine/display/IOErrorEvent.h"

namespace rt {

std::shared_ptr<IOErrorEvent> IOErrorEvent::create(std::string_view type, bool bubbles, bool cancelable,
                                                   std::string_view text, int errorID) {
  return std::shared_ptr<IOErrorEvent>(new IOErrorEvent(type, bubbles, cancelable, text, errorID));
}

std::shared_ptr<Event> IOErrorEvent::clone() const {
  std::shared_ptr<IOErrorEvent> copy(new IOErrorEvent(*this));
  copy->resetDispatchState();
  return copy;
}

}  // namespace rt
