/*
 * Adds a number to the text event it derives from: type, flags and text go to the TextEvent
 * constructor, and only errorID is stored here, with a getter and no setter.
 */
#pragma once
// An asynchronous failure reported as an event (flash.events.ErrorEvent): the message is `text`.

#include <memory>
#include <string_view>

#include "engine/display/TextEvent.h"

namespace rt {

class ErrorEvent : public TextEvent {
  RT_CLASS(ErrorEvent, TextEvent, "flash.events.ErrorEvent")

 public:
  static constexpr std::string_view ERROR = "error";

  static std::shared_ptr<ErrorEvent> create(std::string_view type, bool bubbles = false, bool cancelable = false,
                                            std::string_view text = {}, int errorID = 0);

  int errorID() const { return errorID_; }

  std::shared_ptr<Event> clone() const override;

 protected:
  ErrorEvent(std::string_view type, bool bubbles, bool cancelable, std::string_view text, int errorID)
      : TextEvent(type, bubbles, cancelable, text), errorID_(errorID) {}
  // Protected, so outside code copies through clone(), which also resets the dispatch state.
  ErrorEvent(const ErrorEvent&) = default;

 private:
  int errorID_ = 0;
};

}  // namespace rt
