/*
 * Builds shared events and copies them for another dispatch.
 */
#include "engine/display/SecurityErrorEvent.h"

namespace rt {

std::shared_ptr<SecurityErrorEvent> SecurityErrorEvent::create(std::string_view type, bool bubbles, bool cancelable,
                                                               std::string_view text, int errorID) {
  // make_shared could not reach the protected constructor.
  return std::shared_ptr<SecurityErrorEvent>(new SecurityErrorEvent(type, bubbles, cancelable, text, errorID));
}

std::shared_ptr<Event> SecurityErrorEvent::clone() const {
  std::shared_ptr<SecurityErrorEvent> copy(new SecurityErrorEvent(*this));
  // The copy constructor brings the source's dispatch state along, so it is reset here.
  copy->resetDispatchState();
  return copy;
}

}  // namespace rt
