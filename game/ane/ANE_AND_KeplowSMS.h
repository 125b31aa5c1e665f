#pragma once
// ANE_AND_KeplowSMS: the SMS top-up adapter. "平台.KeplowSMS.支付" (short code, message text) has the
// player send the premium SMS the top-up screen composed and starts the top-up polling at once. The
// carrier's answer SMS ("[OK]" or "[NK]") is shown to the player in Vietnamese; only an SMS from the short
// code just used, within kReplyWindowMs of the payment, counts: every other SMS is neither acted on nor
// logged. It never holds up the start-up.

#include <memory>
#include <string>

#include "game/ane/AdapterBridges.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/StartGate.h"
#include "game/ane/sdk/ISms.h"

namespace ane {

class ANE_AND_KeplowSMS : public ISpeedANE, public std::enable_shared_from_this<ANE_AND_KeplowSMS> {
 public:
  static constexpr const char* kKind = "ANE_AND_KeplowSMS";
  static constexpr double kReplyWindowMs = 15 * 60 * 1000;

  explicit ANE_AND_KeplowSMS(std::shared_ptr<sdk::ISms> sms);
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }

  void pay(const std::string& address, const std::string& message);

 private:
  void sent();
  void cancelled(const std::string& details);
  void received(const std::string& sender, const std::string& text);

  std::string kind_ = kKind;
  std::shared_ptr<sdk::ISms> sms_;
  AdapterLog log_{"[KeplowSMS]", "ane.ANE_AND_KeplowSMS"};
  AdapterBridges bridges_;
  bool listening_ = false;
  std::string lastAddress_;
  double paidAt_ = 0;
};

}  // namespace ane
