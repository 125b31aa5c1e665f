/*
 * Defines an event that adds only its type names to Event and holds no fields of its own.
 */
#pragma once
// Ticks of rt::Timer (flash.events.TimerEvent).

#include <memory>
#include <string_view>

#include "engine/display/Event.h"

namespace rt {

class TimerEvent : public Event {
  RT_CLASS(TimerEvent, Event, "flash.events.TimerEvent")

 public:
  static constexpr std::string_view TIMER = "timer";
  static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

  static std::shared_ptr<TimerEvent> create(std::string_view type, bool bubbles = false, bool cancelable = false);

  std::shared_ptr<Event> clone() const override;

 protected:
  // Protected, like the copy constructor below, so outside code gets its events from create() or
  // clone(), already in a shared_ptr.
  TimerEvent(std::string_view type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable) {}
  TimerEvent(const TimerEvent&) = default;
};

}  // namespace rt
