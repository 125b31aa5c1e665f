#pragma once
// Text events (flash.events.TextEvent): TEXT_INPUT carries typed or composed text to the focused object
// (cancelable: a text field inserts the text unless a listener prevents it); LINK carries the "event:"
// argument of a clicked html link.

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Event.h"

namespace rt {

class TextEvent : public Event {
  RT_CLASS(TextEvent, Event, "flash.events.TextEvent")

 public:
  static constexpr std::string_view LINK = "link";
  static constexpr std::string_view TEXT_INPUT = "textInput";

  static std::shared_ptr<TextEvent> create(std::string_view type, bool bubbles = false, bool cancelable = false,
                                           std::string_view text = {});

  const std::string& text() const { return text_; }
  void setText(std::string_view text) { text_ = text; }

  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;

 protected:
  TextEvent(std::string_view type, bool bubbles, bool cancelable, std::string_view text)
      : Event(type, bubbles, cancelable), text_(text) {}
  TextEvent(const TextEvent&) = default;

 private:
  std::string text_;
};

}  // namespace rt
