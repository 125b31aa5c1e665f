/*
 * Creates and copies status events; a clone keeps the status and response URL, and
 * resetDispatchState() is called on it before it is returned.
 */
#include "engine/display/HTTPStatusEvent.h"

namespace rt {

std::shared_ptr<HTTPStatusEvent> HTTPStatusEvent::create(std::string_view type, bool bubbles, bool cancelable,
                                                         int status) {
  return std::shared_ptr<HTTPStatusEvent>(new HTTPStatusEvent(type, bubbles, cancelable, status));
}

std::shared_ptr<Event> HTTPStatusEvent::clone() const {
  std::shared_ptr<HTTPStatusEvent> copy(new HTTPStatusEvent(*this));
  copy->resetDispatchState();
  return copy;
}

}  // namespace rt
