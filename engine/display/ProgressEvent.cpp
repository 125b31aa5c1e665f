/*
 * Builds, copies and prints progress events; the byte counts are stored exactly as given, so a
 * total of 0 passes through unchanged.
 */
#include "engine/display/ProgressEvent.h"

#include <fmt/format.h>

#include "engine/value/Value.h"

namespace rt {

std::shared_ptr<ProgressEvent> ProgressEvent::create(std::string_view type, bool bubbles, bool cancelable,
                                                     double bytesLoaded, double bytesTotal) {
  std::shared_ptr<ProgressEvent> e(new ProgressEvent(type, bubbles, cancelable));
  e->bytesLoaded_ = bytesLoaded;
  e->bytesTotal_ = bytesTotal;
  return e;
}

// The copy constructor brings both counts along, and the reset then applies to the copy alone, not
// to the source event.
std::shared_ptr<Event> ProgressEvent::clone() const {
  std::shared_ptr<ProgressEvent> copy(new ProgressEvent(*this));
  copy->resetDispatchState();
  return copy;
}

std::string ProgressEvent::toString() const {
  return fmt::format("[ProgressEvent {} bytesLoaded={} bytesTotal={}]", baseFields(), numberToString(bytesLoaded_),
                     numberToString(bytesTotal_));
}

}  // namespace rt
