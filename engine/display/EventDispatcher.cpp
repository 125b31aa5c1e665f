/*
 * Stores listeners per event type and runs them along the path from the outermost ancestor to the
 * target and back. Each type has two indexes, one in dispatch order and one by function hash,
 * which must change together. dispatchEvent() fixes the path and runListeners() fixes each
 * object's listeners just before they run, so listeners may alter both the tree and the lists.
 * Expired bindings found on the way are queued in a state shared by all dispatchers and erased
 * when the outermost dispatch ends.
 */
#include "engine/display/EventDispatcher.h"

#include <algorithm>

#include "engine/value/Bind.h"
#include "engine/value/Value.h"

namespace rt {
namespace {

// A listener that dispatches again raises depth from 1 to 2; its return to 1 prunes nothing, and
// only the drop to 0 flushes the queue. The queued pointers are weak because a dispatcher may be
// destroyed before then.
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

std::map<EventDispatcher::Order, EventDispatcher::Listener>::iterator EventDispatcher::ListenerList::find(
    const Function& function, bool capture) {
  auto [from, to] = byIdentity.equal_range(function.identityHash());
  for (auto it = from; it != to; ++it) {
    auto entry = ordered.find(it->second);
    // Different functions can share a hash, and one function may be registered for both phases, so
    // the flag and the function itself are compared too.
    if (entry != ordered.end() && entry->second.capture == capture && entry->second.function == function) return entry;
  }
  return ordered.end();
}

void EventDispatcher::ListenerList::erase(std::map<Order, Listener>::iterator it) {
  auto [from, to] = byIdentity.equal_range(it->second.function.identityHash());
  for (auto i = from; i != to; ++i) {
    // The serial is unique within this dispatcher, so it singles out the right index entry among
    // those with equal hashes.
    if (i->second.serial == it->first.serial) {
      byIdentity.erase(i);
      break;
    }
  }
  ordered.erase(it);
}

bool EventDispatcher::ListenerList::hasLive() const {
  return std::any_of(ordered.begin(), ordered.end(), [](const auto& entry) { return !entry.second.function.expired(); });
}

void EventDispatcher::addEventListener(std::string_view type, Function listener, bool useCapture, int priority,
                                       bool /*useWeakReference*/) {
  if (!listener) return;
  auto it = listeners_.find(type);
  if (it == listeners_.end()) it = listeners_.emplace(std::string(type), ListenerList{}).first;
  ListenerList& list = it->second;
  if (list.find(listener, useCapture) != list.ordered.end()) return;
  // A list holding only expired entries counts as empty, so a live listener joining it is reported
  // as the first.
  const bool wasEmpty = !list.hasLive();
  // Priorities 0, 5, 5 added in that order get serials 0, 1, 2 and run as 1, 2, 0.
  const Order order{priority, nextSerial_++};
  // The hash is read before the next line moves the listener away.
  list.byIdentity.emplace(listener.identityHash(), order);
  list.ordered.emplace(order, Listener{std::move(listener), useCapture});
  if (wasEmpty) listenersChanged(type);
}

void EventDispatcher::removeEventListener(std::string_view type, const Function& listener, bool useCapture) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  auto entry = it->second.find(listener, useCapture);
  if (entry == it->second.ordered.end()) return;
  const bool had = it->second.hasLive();
  it->second.erase(entry);
  if (it->second.ordered.empty()) listeners_.erase(it);
  // Looks the type up again because `it` may have been erased above. Removing an already expired
  // entry from a list with no live ones reports nothing.
  if (had && !hasEventListener(type)) listenersChanged(type);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  auto it = listeners_.find(type);
  return it != listeners_.end() && it->second.hasLive();
}

bool EventDispatcher::willTrigger(std::string_view type) const {
  if (hasEventListener(type)) return true;
  for (auto p = eventParent(); p; p = p->eventParent())
    if (p->hasEventListener(type)) return true;
  return false;
}

bool EventDispatcher::dispatchEvent(std::shared_ptr<Event> event) {
  if (!event) return false;
  // The clone takes this dispatch's flags, so a caller reusing an event must read the return
  // value: preventDefault() then does not show on the object passed in.
  if (event->target_) event = event->clone();
  auto self = sharedAs(this);
  event->target_ = self;
  // Nobody on the path listens: nothing runs, so no path is built.
  if (!willTrigger(event->type_)) return !event->defaultPrevented_;

  // Ancestors, parent first; fixed before any listener runs.
  std::vector<std::shared_ptr<EventDispatcher>> path;
  // Strong references keep the ancestors alive even if a listener takes them off the tree. For an
  // icon in a panel on a stage the path is panel, stage: capture visits stage, panel, and bubbling
  // visits panel, stage.
  for (auto p = eventParent(); p; p = p->eventParent()) path.push_back(p);

  DepthScope scope(&EventDispatcher::flushPrunes);
  for (auto it = path.rbegin(); it != path.rend() && !event->propagationStopped_; ++it)
    (*it)->runListeners(*event, EventPhase::Capturing, event);
  if (!event->propagationStopped_) runListeners(*event, EventPhase::AtTarget, event);
  if (event->bubbles_)
    for (auto it = path.begin(); it != path.end() && !event->propagationStopped_; ++it)
      (*it)->runListeners(*event, EventPhase::Bubbling, event);
  // target_ stays set, which is how a second dispatch of the same event knows to clone it.
  event->phase_ = EventPhase::None;
  event->currentTarget_.reset();
  return !event->defaultPrevented_;
}

void EventDispatcher::runListeners(Event& event, EventPhase phase, const std::shared_ptr<Event>& shared) {
  auto it = listeners_.find(event.type_);
  if (it == listeners_.end()) return;
  const bool capture = phase == EventPhase::Capturing;
  // Functions are copied because a listener may remove entries, or the whole list, while this loop
  // runs; `it` is not used after the first call.
  std::vector<Function> snapshot;
  snapshot.reserve(it->second.ordered.size());
  for (const auto& [order, l] : it->second.ordered)
    if (l.capture == capture) snapshot.push_back(l.function);
  if (snapshot.empty()) return;

  event.currentTarget_ = sharedAs(this);
  event.phase_ = phase;
  const Value argument(shared);
  for (const Function& f : snapshot) {
    if (event.immediateStopped_) break;
    if (f.expired()) {
      // Queues this object once however many expired bindings it meets; pruneExpired() clears the
      // flag.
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
    ListenerList& list = it->second;
    const size_t before = list.ordered.size();
    for (auto entry = list.ordered.begin(); entry != list.ordered.end();) {
      auto next = std::next(entry);
      if (entry->second.function.expired()) list.erase(entry);
      entry = next;
    }
    if (list.ordered.size() != before && list.ordered.empty()) {
      emptied.push_back(it->first);
      it = listeners_.erase(it);
    } else {
      ++it;
    }
  }
  // Reported only after the walk, since an override of listenersChanged() may add or remove
  // listeners and so change the map.
  for (const auto& type : emptied) listenersChanged(type);
}

void EventDispatcher::flushPrunes() {
  // The queue is taken out first, so a dispatch started during pruning fills a fresh one instead
  // of the vector being walked.
  auto pending = std::move(dispatchState().pendingPrunes);
  dispatchState().pendingPrunes.clear();
  for (const auto& weak : pending)
    if (auto d = weak.lock()) d->pruneExpired();
}

}  // namespace rt
