/*
 * Creates soft keyboard events and clones them for a new dispatch.
 */
#include "engine/display/SoftKeyboardEvent.h"

namespace rt {

std::shared_ptr<SoftKeyboardEvent> SoftKeyboardEvent::create(std::string_view type, bool bubbles, bool cancelable) {
  return std::shared_ptr<SoftKeyboardEvent>(new SoftKeyboardEvent(type, bubbles, cancelable));
}

std::shared_ptr<Event> SoftKeyboardEvent::clone() const {
  std::shared_ptr<SoftKeyboardEvent> copy(new SoftKeyboardEvent(*this));
  // Clears the dispatch state that the copy constructor carried over.
  copy->resetDispatchState();
  return copy;
}

}  // namespace rt
