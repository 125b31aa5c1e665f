/*
 * Passes listener calls on to an inner dispatcher, which adding a listener or dispatching creates
 * and which removal and queries leave unmade.
 */
#include "lib/file/GFileEventSource.h"

#include "lib/file/GFileEvent.h"

namespace lib {

rt::EventDispatcher& GFileEventSource::dispatcher() {
  if (!dispatcher_) dispatcher_ = rt::EventDispatcher::create();
  return *dispatcher_;
}

void GFileEventSource::addEventListener(std::string_view t, rt::Function listener, bool useCapture, int priority) {
  dispatcher().addEventListener(t, std::move(listener), useCapture, priority);
}

// With no dispatcher there can be no listener to remove, so none is made for the call.
void GFileEventSource::removeEventListener(std::string_view t, const rt::Function& listener, bool useCapture) {
  if (dispatcher_) dispatcher_->removeEventListener(t, listener, useCapture);
}

bool GFileEventSource::dispatchEvent(std::shared_ptr<rt::Event> event) {
  return dispatcher().dispatchEvent(std::move(event));
}

bool GFileEventSource::hasEventListener(std::string_view t) const {
  return dispatcher_ && dispatcher_->hasEventListener(t);
}

bool GFileEventSource::willTrigger(std::string_view t) const { return dispatcher_ && dispatcher_->willTrigger(t); }

// The listener test comes first, so a node nobody listens to makes neither an event nor a
// dispatcher.
void GFileEventSource::announceComplete(const std::shared_ptr<GFileBase>& node) {
  if (!hasEventListener(GFileEvent::BITMAPCOMPLETE)) return;
  dispatchEvent(GFileEvent::create(GFileEvent::BITMAPCOMPLETE, node));
}

}  // namespace lib
