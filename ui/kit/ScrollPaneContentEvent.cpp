/*
 * Creates, copies and prints the events that carry a row from the pane to its listeners.
 */
#include "ui/kit/ScrollPaneContentEvent.h"

#include <fmt/format.h>

namespace ui {

std::shared_ptr<ScrollPaneContentEvent> ScrollPaneContentEvent::create(std::string_view type, bool bubbles,
                                                                       bool cancelable) {
  return std::shared_ptr<ScrollPaneContentEvent>(new ScrollPaneContentEvent(type, bubbles, cancelable));
}

std::shared_ptr<rt::Event> ScrollPaneContentEvent::clone() const {
  std::shared_ptr<ScrollPaneContentEvent> copy(new ScrollPaneContentEvent(*this));
  // The copy constructor takes over every field, so the copy shares the row and cell objects; the
  // reset lets it be dispatched as a fresh event.
  copy->resetDispatchState();
  return copy;
}

std::string ScrollPaneContentEvent::toString() const {
  return fmt::format("[ScrollPaneContentEvent index={} type=\"{}\" bubbles={} cancelable={}]", index, type(),
                     bubbles(), cancelable());
}

}  // namespace ui
