#pragma once
// Key events (flash.events.KeyboardEvent), dispatched to the focused object or else the stage. keyCode
// uses the platform's key codes (see Keyboard.h: Enter 13, Escape 27, Back 16777238 ...); charCode is
// the character's code point, 0 for keys without one.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/Event.h"

namespace rt {

class KeyboardEvent : public Event {
  RT_CLASS(KeyboardEvent, Event, "flash.events.KeyboardEvent")

 public:
  static constexpr std::string_view KEY_DOWN = "keyDown";
  static constexpr std::string_view KEY_UP = "keyUp";

  static std::shared_ptr<KeyboardEvent> create(std::string_view type, bool bubbles = true, bool cancelable = false,
                                               uint32_t charCode = 0, uint32_t keyCode = 0);

  uint32_t charCode() const { return charCode_; }
  uint32_t keyCode() const { return keyCode_; }
  void setCharCode(uint32_t c) { charCode_ = c; }
  void setKeyCode(uint32_t k) { keyCode_ = k; }
  bool ctrlKey() const { return ctrlKey_; }
  bool altKey() const { return altKey_; }
  bool shiftKey() const { return shiftKey_; }
  void setModifiers(bool ctrl, bool alt, bool shift) {
    ctrlKey_ = ctrl;
    altKey_ = alt;
    shiftKey_ = shift;
  }

  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;

 protected:
  KeyboardEvent(std::string_view type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable) {}
  KeyboardEvent(const KeyboardEvent&) = default;

 private:
  uint32_t charCode_ = 0;
  uint32_t keyCode_ = 0;
  bool ctrlKey_ = false;
  bool altKey_ = false;
  bool shiftKey_ = false;
};

}  // namespace rt
