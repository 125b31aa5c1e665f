#include "engine/display/EventDispatcher.h"

#include <algorithm>

#include "engine/value/Bind.h"
#include "engine/value/Value.h"

namespace rt {
namespace {

struct DispatchState {
  int depth = 0;
  std::vector<std::weak_ptr<EventDispatcher>> pendingPrunes;
};

DispatchState& dispatchState() {
  static DispatchState state;
  return state;
}

// Keeps the depth right when a listener throws.
class DepthScope {
 public:
  explicit DepthScope(void (*onOutermostExit)()) : onExit_(onOutermostExit) { ++dispatchState().depth; }
  ~DepthScope() {
    if (--dispatchState().depth == 0) onExit_();
  }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  void (*onExit_)();
};

}  // namespace

std::shared_ptr<EventDispatcher> EventDispatcher::create() {
  return std::shared_ptr<EventDispatcher>(new EventDispatcher());
}

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(std::string_view type, Function listener, bool useCapture, int priority,
                                       bool /*useWeakReference*/) {
  if (!listener) return;
  auto it = listeners_.find(type);
  if (it == listeners_.end()) it = listeners_.emplace(std::string(type), ListenerList{}).first;
  ListenerList& list = it->second;
  for (const Listener& l : list)
    if (l.capture == useCapture && l.function == listener) return;
  const bool wasEmpty = !hasEventListener(type);
  // Sorted by priority, highest first; equal priorities keep insertion order.
  auto pos = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.priority < priority; });
  list.insert(pos, Listener{std::move(listener), useCapture, priority});
  if (wasEmpty) listenersChanged(type);
}

void EventDispatcher::removeEventListener(std::string_view type, const Function& listener, bool useCapture) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  const bool had = hasEventListener(type);
  std::erase_if(it->second, [&](const Listener& l) { return l.capture == useCapture && l.function == listener; });
  if (it->second.empty()) listeners_.erase(it);
  if (had && !hasEventListener(type)) listenersChanged(type);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [](const Listener& l) { return !l.function.expired(); });
}

bool EventDispatcher::willTrigger(std::string_view type) const {
  if (hasEventListener(type)) return true;
  for (auto p = eventParent(); p; p = p->eventParent())
    if (p->hasEventListener(type)) return true;
  return false;
}

bool EventDispatcher::dispatchEvent(std::shared_ptr<Event> event) {
  if (!event) return false;
  if (event->target_) event = event->clone();
  auto self = sharedAs(this);
  event->target_ = self;

  // Ancestors, parent first; fixed before any listener runs.
  std::vector<std::shared_ptr<EventDispatcher>> path;
  for (auto p = eventParent(); p; p = p->eventParent()) path.push_back(p);

  DepthScope scope(&EventDispatcher::flushPrunes);
  for (auto it = path.rbegin(); it != path.rend() && !event->propagationStopped_; ++it)
    (*it)->runListeners(*event, EventPhase::Capturing, event);
  if (!event->propagationStopped_) runListeners(*event, EventPhase::AtTarget, event);
  if (event->bubbles_)
    for (auto it = path.begin(); it != path.end() && !event->propagationStopped_; ++it)
      (*it)->runListeners(*event, EventPhase::Bubbling, event);
  event->phase_ = EventPhase::None;
  event->currentTarget_.reset();
  return !event->defaultPrevented_;
}

void EventDispatcher::runListeners(Event& event, EventPhase phase, const std::shared_ptr<Event>& shared) {
  auto it = listeners_.find(event.type_);
  if (it == listeners_.end()) return;
  const bool capture = phase == EventPhase::Capturing;
  std::vector<Function> snapshot;
  snapshot.reserve(it->second.size());
  for (const Listener& l : it->second)
    if (l.capture == capture) snapshot.push_back(l.function);
  if (snapshot.empty()) return;

  event.currentTarget_ = sharedAs(this);
  event.phase_ = phase;
  const Value argument(shared);
  for (const Function& f : snapshot) {
    if (event.immediateStopped_) break;
    if (f.expired()) {
      if (!prunePending_) {
        prunePending_ = true;
        dispatchState().pendingPrunes.push_back(std::static_pointer_cast<EventDispatcher>(shared_from_this()));
      }
      continue;
    }
    f(Args(&argument, 1));
  }
}

void EventDispatcher::pruneExpired() {
  prunePending_ = false;
  std::vector<std::string> emptied;
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    const size_t before = it->second.size();
    std::erase_if(it->second, [](const Listener& l) { return l.function.expired(); });
    if (it->second.size() != before && it->second.empty()) {
      emptied.push_back(it->first);
      it = listeners_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& type : emptied) listenersChanged(type);
}

void EventDispatcher::flushPrunes() {
  auto pending = std::move(dispatchState().pendingPrunes);
  dispatchState().pendingPrunes.clear();
  for (const auto& weak : pending)
    if (auto d = weak.lock()) d->pruneExpired();
}

}  // namespace rt
