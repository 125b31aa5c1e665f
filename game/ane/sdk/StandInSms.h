#pragma once
// StandInSms: the device's SMS service as its script says.
//   "send"  success: sent; cancel / failure: cancelled with the answer's message as details. Field "reply"
//           (text) makes the carrier answer after "replyDelay" ms (default 2000) from "replyFrom" (default
//           the address sent to).
// Options: "startError" ({name, id, message}), "version", "smsSupported" (default true).
// Received SMS reach the listener only after listenReceived().

#include "game/ane/sdk/ISms.h"
#include "game/ane/sdk/StandInSdk.h"

namespace ane::sdk {

class StandInSms : public ISms, public StandInSdk {
 public:
  explicit StandInSms(Script script = {});
  void start() override;
  std::string version() override { return script().optionText("version", "stand-in 1.0"); }
  bool supported() override { return true; }
  bool mailSupported() override { return false; }
  bool smsSupported() override { return script().flag("smsSupported", true); }
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void listenReceived() override;
  void send(const std::string& address, const std::string& text) override;

  // The device receives an SMS (on the next frame).
  void receive(const std::string& sender, const std::string& text, double delayMs = 0);
  bool listening() const { return listening_; }

 private:
  Listener listener_;
  bool listening_ = false;
};

}  // namespace ane::sdk
