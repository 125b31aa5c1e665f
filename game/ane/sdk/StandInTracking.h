#pragma once
// StandInTracking: the install-tracking service; it keeps what it was sent. Options: "startError".

#include "game/ane/sdk/ITracking.h"
#include "game/ane/sdk/StandInSdk.h"

namespace ane::sdk {

class StandInTracking : public ITracking, public StandInSdk {
 public:
  explicit StandInTracking(Script script = {});
  void start(int64_t appId, const std::string& appKey) override;
  void sendEvent(int64_t eventId) override;
  void sendPayment(const std::string& itemName, int64_t quantity, const std::string& currency, double unitPrice) override;
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace ane::sdk
