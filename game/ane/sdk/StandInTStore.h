#pragma once
// StandInTStore: the T store SDK as its script says.
//   "start"  success: the start report (code "0"); failure: a start report with the answer's code and
//            message (the SDK started, but not well); never: no report.
//   "pay"    success: a payment report "0|<transactionId>|<receipt>" (fields "transactionId", "receipt";
//            generated when left out); cancel / failure: "<code>|"; field "level" gives the level text as is.
// Options: "startError" ({name, id, message}: start() throws).

#include "game/ane/sdk/ITStore.h"
#include "game/ane/sdk/StandInSdk.h"

namespace ane::sdk {

class StandInTStore : public ITStore, public StandInSdk {
 public:
  explicit StandInTStore(Script script = {});
  void setListener(std::function<void(const TStoreStatus&)> status) override { listener_ = std::move(status); }
  void start(bool release) override;
  void pay(const std::string& appId, const std::string& productId, const std::string& productName,
           const std::string& tid, const std::string& bpInfo) override;
  // An unrelated report of the SDK.
  void report(const std::string& code, const std::string& level);

 private:
  void deliver(TStoreStatus status);
  std::function<void(const TStoreStatus&)> listener_;
  int counter_ = 0;
};

}  // namespace ane::sdk
