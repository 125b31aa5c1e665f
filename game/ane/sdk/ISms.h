#pragma once
// ISms: the device's SMS service: start, what it supports, compose an SMS that the player sends (answered
// sent or cancelled with details), and the SMS the device receives (sender and text) once asked to listen.

#include <functional>
#include <string>

namespace ane::sdk {

class ISms {
 public:
  struct Listener {
    std::function<void()> sent;
    std::function<void(const std::string& details)> cancelled;
    std::function<void(const std::string& sender, const std::string& text)> received;
  };

  virtual ~ISms() = default;
  // Throws SdkError when the service cannot start.
  virtual void start() = 0;
  virtual std::string version() = 0;
  virtual bool supported() = 0;
  virtual bool mailSupported() = 0;
  virtual bool smsSupported() = 0;
  virtual void setListener(Listener listener) = 0;
  virtual void listenReceived() = 0;
  virtual void send(const std::string& address, const std::string& text) = 0;
};

}  // namespace ane::sdk
