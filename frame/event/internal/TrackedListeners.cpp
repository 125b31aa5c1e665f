/*
 * Looks up a recorded listener by dispatcher, event type, capture flag and handler, all of which
 * must match.
 */
#include "frame/event/internal/TrackedListeners.h"

namespace frame::internal {

// The pointer aims into `records_`, so a later add() or take() can invalidate it.
TrackedListeners::Record* TrackedListeners::find(const std::shared_ptr<rt::EventDispatcher>& dispatcher,
                                                 const std::string& type, const rt::Function& handler, bool capture) {
  for (auto& r : records_)
    if (r.dispatcher.lock() == dispatcher && r.type == type && r.capture == capture && r.handler == handler) return &r;
  return nullptr;
}

}  // namespace frame::internal
