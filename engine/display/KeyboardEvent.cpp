/*
 * Builds, copies and prints key events; create() fills in the two codes and leaves the modifier
 * flags false until setModifiers() is called.
 */
#include "engine/display/KeyboardEvent.h"

#include <fmt/format.h>

namespace rt {

std::shared_ptr<KeyboardEvent> KeyboardEvent::create(std::string_view type, bool bubbles, bool cancelable,
                                                     uint32_t charCode, uint32_t keyCode) {
  // std::make_shared could not reach the protected constructor, so new is used here.
  std::shared_ptr<KeyboardEvent> e(new KeyboardEvent(type, bubbles, cancelable));
  e->charCode_ = charCode;
  e->keyCode_ = keyCode;
  return e;
}

std::shared_ptr<Event> KeyboardEvent::clone() const {
  std::shared_ptr<KeyboardEvent> copy(new KeyboardEvent(*this));
  copy->resetDispatchState();
  return copy;
}

std::string KeyboardEvent::toString() const {
  return fmt::format("[KeyboardEvent {} charCode={} keyCode={}]", baseFields(), charCode_, keyCode_);
}

}  // namespace rt
