/*
 * Builds, copies and prints text events. The constructors are protected, so create() and clone()
 * call new themselves, and clone() runs resetDispatchState() on the copy before handing it out.
 */
#include "engine/display/TextEvent.h"

#include <fmt/format.h>

namespace rt {

std::shared_ptr<TextEvent> TextEvent::create(std::string_view type, bool bubbles, bool cancelable,
                                             std::string_view text) {
  return std::shared_ptr<TextEvent>(new TextEvent(type, bubbles, cancelable, text));
}

std::shared_ptr<Event> TextEvent::clone() const {
  std::shared_ptr<TextEvent> copy(new TextEvent(*this));
  copy->resetDispatchState();
  return copy;
}

std::string TextEvent::toString() const {
  return fmt::format("[{} {} text=\"{}\"]", classInfo().shortName(), baseFields(), text_);
}

}  // namespace rt
