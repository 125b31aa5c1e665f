/*
 * Builds error events on the heap and copies them: create() forwards its arguments unchanged, and
 * clone() keeps errorID but clears the dispatch state.
 */
#include "engine/display/ErrorEvent.h"

namespace rt {

std::shared_ptr<ErrorEvent> ErrorEvent::create(std::string_view type, bool bubbles, bool cancelable,
                                               std::string_view text, int errorID) {
  return std::shared_ptr<ErrorEvent>(new ErrorEvent(type, bubbles, cancelable, text, errorID));
}

std::shared_ptr<Event> ErrorEvent::clone() const {
  std::shared_ptr<ErrorEvent> copy(new ErrorEvent(*this));
  copy->resetDispatchState();
  return copy;
}

}  // namespace rt
