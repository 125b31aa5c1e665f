#pragma once
// INotifications: the operating system's local notifications: start, version, schedule a notice under its
// id, cancel one or all, and the "displayed" and "selected" events with the notice's id and data.

#include <cstdint>
#include <functional>
#include <string>

namespace ane::sdk {

struct LocalNotice {
  int32_t id = 0;
  std::string tickerText, title, body, data;
  bool vibrate = true;
  bool playSound = true;
  int64_t delaySeconds = 1;
  int32_t count = 0;
};

class INotifications {
 public:
  struct Listener {
    std::function<void(int32_t id, const std::string& data)> displayed;
    std::function<void(int32_t id, const std::string& data)> selected;
  };

  virtual ~INotifications() = default;
  // Throws SdkError when the service cannot start.
  virtual void start() = 0;
  virtual std::string version() = 0;
  virtual void setListener(Listener listener) = 0;
  // Throws SdkError when the notice cannot be scheduled.
  virtual void schedule(const LocalNotice& notice) = 0;
  virtual void cancel(int32_t id) = 0;
  virtual void cancelAll() = 0;
};

}  // namespace ane::sdk
