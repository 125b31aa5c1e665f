#pragma once
// ANE_AND_TStore: the Korean T store payment adapter. It holds up the start-up until the SDK's start
// report, whatever the report says, and at most kStartWaitMs (the SDK may never report), and continues at
// once when the SDK cannot be started. "平台.TStore.支付" (order number, product id, product name) asks the
// SDK to pay with the order number in the merchant field; a paid report runs "平台.TStore.购买验证" with
// (transaction id, application id, signed receipt) for the top-up screen to verify.

#include <memory>
#include <string>
#include <vector>

#include "game/ane/AdapterBridges.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/StartGate.h"
#include "game/ane/sdk/ITStore.h"

namespace ane {

class ANE_AND_TStore : public ISpeedANE, public std::enable_shared_from_this<ANE_AND_TStore> {
 public:
  static constexpr const char* kKind = "ANE_AND_TStore";
  static constexpr const char* kStartTimer = "TStore强行绕过";
  static constexpr double kStartWaitMs = 60000;

  ANE_AND_TStore(std::shared_ptr<sdk::ITStore> sdk, std::string appId);
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }

  const std::string& lastTransactionId() const { return txId_; }
  void pay(const std::string& order, const std::string& productId, const std::string& productName);

  // The level text's "|"-separated parts; an empty text gives one empty part.
  static std::vector<std::string> parts(const std::string& level);

 private:
  void status(const sdk::TStoreStatus& report);

  std::string kind_ = kKind;
  std::shared_ptr<sdk::ITStore> sdk_;
  std::string appId_;
  AdapterLog log_{"[TStore]", "ane.ANE_AND_TStore"};
  StartGate gate_;
  AdapterBridges bridges_;
  std::string txId_, receipt_;
};

}  // namespace ane
