/*
 * Carries a status fixed at creation and a response URL that can be filled in later, both of which
 * clone() copies into a new event.
 */
#pragma once
// The HTTP status of a request, sent before its data (flash.events.HTTPStatusEvent). status is 0 when no
// response arrived.

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Event.h"

namespace rt {

class HTTPStatusEvent : public Event {
  RT_CLASS(HTTPStatusEvent, Event, "flash.events.HTTPStatusEvent")

 public:
  static constexpr std::string_view HTTP_STATUS = "httpStatus";
  static constexpr std::string_view HTTP_RESPONSE_STATUS = "httpResponseStatus";

  // Takes no URL, so a sender that knows it calls setResponseURL() before dispatching; until then
  // responseURL() is empty.
  static std::shared_ptr<HTTPStatusEvent> create(std::string_view type = HTTP_STATUS, bool bubbles = false,
                                                 bool cancelable = false, int status = 0);

  int status() const { return status_; }
  const std::string& responseURL() const { return responseURL_; }
  void setResponseURL(std::string_view url) { responseURL_ = url; }

  std::shared_ptr<Event> clone() const override;

 protected:
  HTTPStatusEvent(std::string_view type, bool bubbles, bool cancelable, int status)
      : Event(type, bubbles, cancelable), status_(status) {}
  // Protected, so outside code copies through clone(), which also resets the dispatch state.
  HTTPStatusEvent(const HTTPStatusEvent&) = default;

 private:
  int status_ = 0;
  std::string responseURL_;
};

}  // namespace rt
