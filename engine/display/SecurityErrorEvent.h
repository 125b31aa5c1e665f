/*
 * Declares an ErrorEvent subtype that adds no data, only a type name, a factory and a clone.
 */
#pragma once
// A refused connection or load (flash.events.SecurityErrorEvent), e.g. a socket whose peer is unreachable
// for policy reasons.

#include <memory>
#include <string_view>

#include "engine/display/ErrorEvent.h"

namespace rt {

class SecurityErrorEvent : public ErrorEvent {
  RT_CLASS(SecurityErrorEvent, ErrorEvent, "flash.events.SecurityErrorEvent")

 public:
  static constexpr std::string_view SECURITY_ERROR = "securityError";

  static std::shared_ptr<SecurityErrorEvent> create(std::string_view type = SECURITY_ERROR, bool bubbles = false,
                                                    bool cancelable = false, std::string_view text = {},
                                                    int errorID = 0);

  // Returns the base pointer because shared_ptr return types cannot be covariant; a caller needing
  // the subtype has to cast.
  std::shared_ptr<Event> clone() const override;

 protected:
  SecurityErrorEvent(std::string_view type, bool bubbles, bool cancelable, std::string_view text, int errorID)
      : ErrorEvent(type, bubbles, cancelable, text, errorID) {}
  // Protected so that outside code copies through clone(), which also resets the dispatch state.
  SecurityErrorEvent(const SecurityErrorEvent&) = default;
};

}  // namespace rt
