#pragma once
// Load or transfer progress (flash.events.ProgressEvent): bytes so far and the expected total (0 when the
// total is unknown). SOCKET_DATA reports bytes that arrived on a socket.

#include <memory>
#include <string_view>

#include "engine/display/Event.h"

namespace rt {

class ProgressEvent : public Event {
  RT_CLASS(ProgressEvent, Event, "flash.events.ProgressEvent")

 public:
  static constexpr std::string_view PROGRESS = "progress";
  static constexpr std::string_view SOCKET_DATA = "socketData";

  static std::shared_ptr<ProgressEvent> create(std::string_view type = PROGRESS, bool bubbles = false,
                                               bool cancelable = false, double bytesLoaded = 0,
                                               double bytesTotal = 0);

  double bytesLoaded() const { return bytesLoaded_; }
  double bytesTotal() const { return bytesTotal_; }
  void setBytesLoaded(double v) { bytesLoaded_ = v; }
  void setBytesTotal(double v) { bytesTotal_ = v; }

  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;

 protected:
  ProgressEvent(std::string_view type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable) {}
  ProgressEvent(const ProgressEvent&) = default;

 private:
  double bytesLoaded_ = 0;
  double bytesTotal_ = 0;
};

}  // namespace rt
