#pragma once
// Focus changes (flash.events.FocusEvent). FOCUS_OUT goes to the object losing focus and FOCUS_IN to the
// one gaining it, each naming the other as relatedObject. MOUSE_FOCUS_CHANGE goes to the current focus
// before a press moves it and can be cancelled to keep focus where it is.

#include <memory>
#include <string_view>

#include "engine/display/Event.h"

namespace rt {

class InteractiveObject;

class FocusEvent : public Event {
  RT_CLASS(FocusEvent, Event, "flash.events.FocusEvent")

 public:
  static constexpr std::string_view FOCUS_IN = "focusIn";
  static constexpr std::string_view FOCUS_OUT = "focusOut";
  static constexpr std::string_view KEY_FOCUS_CHANGE = "keyFocusChange";
  static constexpr std::string_view MOUSE_FOCUS_CHANGE = "mouseFocusChange";

  static std::shared_ptr<FocusEvent> create(std::string_view type, bool bubbles = true, bool cancelable = false,
                                            std::shared_ptr<InteractiveObject> relatedObject = nullptr);

  const std::shared_ptr<InteractiveObject>& relatedObject() const { return relatedObject_; }

  std::shared_ptr<Event> clone() const override;

 protected:
  FocusEvent(std::string_view type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable) {}
  FocusEvent(const FocusEvent&) = default;

 private:
  std::shared_ptr<InteractiveObject> relatedObject_;
};

}  // namespace rt
