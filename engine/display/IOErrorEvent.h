/*
 * Adds an event type and its own clone() to ErrorEvent, which receives the text and error number.
 */
#pragma once
// A failed load, read or connection (flash.events.IOErrorEvent).

#include <memory>
#include <string_view>

#include "engine/display/ErrorEvent.h"

namespace rt {

class IOErrorEvent : public ErrorEvent {
  RT_CLASS(IOErrorEvent, ErrorEvent, "flash.events.IOErrorEvent")

 public:
  static constexpr std::string_view IO_ERROR = "ioError";

  static std::shared_ptr<IOErrorEvent> create(std::string_view type = IO_ERROR, bool bubbles = false,
                                              bool cancelable = false, std::string_view text = {}, int errorID = 0);

  // Overridden so that a copy keeps this class instead of becoming a plain ErrorEvent.
  std::shared_ptr<Event> clone() const override;

 protected:
  IOErrorEvent(std::string_view type, bool bubbles, bool cancelable, std::string_view text, int errorID)
      : ErrorEvent(type, bubbles, cancelable, text, errorID) {}
  IOErrorEvent(const IOErrorEvent&) = default;
};

}  // namespace rt
