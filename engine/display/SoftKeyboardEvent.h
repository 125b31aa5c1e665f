#pragma once
// The device's on-screen keyboard showing or hiding (flash.events.SoftKeyboardEvent). The stage sends
// SOFT_KEYBOARD_ACTIVATE to the object the keyboard types into and SOFT_KEYBOARD_DEACTIVATE to the one it
// typed into, both bubbling, so a panel can move its field out from under the keyboard. Devices without
// an on-screen keyboard never send them.

#include <memory>
#include <string_view>

#include "engine/display/Event.h"

namespace rt {

class InteractiveObject;

class SoftKeyboardEvent : public Event {
  RT_CLASS(SoftKeyboardEvent, Event, "flash.events.SoftKeyboardEvent")

 public:
  static constexpr std::string_view SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
  static constexpr std::string_view SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

  static std::shared_ptr<SoftKeyboardEvent> create(std::string_view type, bool bubbles = true,
                                                   bool cancelable = false);

  std::shared_ptr<Event> clone() const override;

 protected:
  SoftKeyboardEvent(std::string_view type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable) {}
  SoftKeyboardEvent(const SoftKeyboardEvent&) = default;
};

}  // namespace rt
