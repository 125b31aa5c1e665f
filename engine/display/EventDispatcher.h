#pragma once
// The listener registry and dispatcher behind every display object and service object
// (flash.events.EventDispatcher). Listeners are rt::Function values: the same binding added twice (same
// type and capture flag) is kept once, and a fresh rt::bindWeak of the same receiver and member removes it.
//
// Dispatch: the propagation path (target and its ancestors) is computed once, before the capture phase.
// Capture listeners run on ancestors root first, then the target's own non-capture listeners, then (for
// bubbling events) the ancestors' non-capture listeners parent first. At each object the listeners are
// snapshotted before any runs, ordered by priority (highest first) and then by insertion: one added
// meanwhile waits for a later dispatch, one removed meanwhile still runs this time. Weak bindings whose
// receiver is gone are skipped and pruned once the outermost dispatch returns.
//
// EXAMPLE:
//   button->addEventListener(MouseEvent::CLICK, rt::bindWeak(self, &ShopView::onBuy));
//   button->dispatchEvent(rt::Event::create(rt::Event::CHANGE));

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/Event.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"

namespace rt {

class EventDispatcher : public NativeObject {
  RT_CLASS(EventDispatcher, NativeObject, "flash.events.EventDispatcher")

 public:
  static std::shared_ptr<EventDispatcher> create();
  ~EventDispatcher() override;

  // `useWeakReference` is accepted for the platform's signature; weakness comes from the binding itself
  // (rt::bindWeak), since a lambda held weakly would vanish at once.
  void addEventListener(std::string_view type, Function listener, bool useCapture = false, int priority = 0,
                        bool useWeakReference = false);
  void removeEventListener(std::string_view type, const Function& listener, bool useCapture = false);
  // True when this object has a live listener for `type` (either phase).
  bool hasEventListener(std::string_view type) const;
  // True when dispatching `type` here would reach a listener on this object or an ancestor.
  bool willTrigger(std::string_view type) const;
  // Dispatches along the propagation path. Returns false when the default was prevented.
  bool dispatchEvent(std::shared_ptr<Event> event);

 protected:
  EventDispatcher() = default;

  // The next object up the propagation path (a display object's parent); null ends it.
  virtual std::shared_ptr<EventDispatcher> eventParent() const { return nullptr; }
  // Called after the first live listener for `type` arrives and after the last one goes.
  virtual void listenersChanged(std::string_view /*type*/) {}

 private:
  // Dispatch order: priority, highest first, then insertion.
  struct Order {
    int priority;
    uint64_t serial;
    bool operator<(const Order& o) const { return priority != o.priority ? priority > o.priority : serial < o.serial; }
  };
  struct Listener {
    Function function;
    bool capture = false;
  };
  // One type's listeners, in dispatch order and indexed by the function's identity, so that adding and
  // removing cost a logarithm of the list, not its length.
  struct ListenerList {
    std::map<Order, Listener> ordered;
    std::unordered_multimap<size_t, Order> byIdentity;
    // The entry for (function, capture), or end().
    std::map<Order, Listener>::iterator find(const Function& function, bool capture);
    void erase(std::map<Order, Listener>::iterator it);
    bool hasLive() const;
  };

  // Runs this object's listeners of one phase for `event`.
  void runListeners(Event& event, EventPhase phase, const std::shared_ptr<Event>& shared);
  void pruneExpired();
  static void flushPrunes();

  std::map<std::string, ListenerList, std::less<>> listeners_;
  uint64_t nextSerial_ = 0;
  bool prunePending_ = false;
};

}  // namespace rt
