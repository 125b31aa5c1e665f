/*
 * Builds the events a ZIP archive sends, which carry a message value beside the base event's type
 * and flags.
 */
#pragma once
// The events of a ZIP archive: "progress" (message: bytesLoaded and bytesTotal), "loaded", "init" (parsed)
// and "error" (message: a text).

#include <memory>
#include <string_view>

#include "engine/display/Event.h"
#include "engine/value/Value.h"

namespace frame {

class ZipEvent : public rt::Event {
  RT_CLASS(ZipEvent, rt::Event, "frame.file.zipArchive.ZipEvent")

 public:
  static constexpr std::string_view PROGRESS = "progress";
  static constexpr std::string_view LOADED = "loaded";
  static constexpr std::string_view INIT = "init";
  static constexpr std::string_view ERROR = "error";

  // The constructor is private, so an event is under shared ownership from the start;
  // std::make_shared could not reach that constructor, hence the plain new.
  static std::shared_ptr<ZipEvent> create(std::string_view type, rt::Value message = rt::Value::null(),
                                          bool bubbles = false, bool cancelable = false) {
    return std::shared_ptr<ZipEvent>(new ZipEvent(type, std::move(message), bubbles, cancelable));
  }
  const rt::Value& message() const { return message_; }
  // Goes through create with this event's own type, message and flags, so the clone is a ZipEvent
  // with its message and not a bare Event.
  std::shared_ptr<rt::Event> clone() const override { return create(type(), message_, bubbles(), cancelable()); }

 private:
  ZipEvent(std::string_view type, rt::Value message, bool bubbles, bool cancelable)
      : Event(type, bubbles, cancelable), message_(std::move(message)) {}
  rt::Value message_;
};

}  // namespace frame
