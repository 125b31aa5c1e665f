#pragma once
// ANE_AND_PartyTrack: reports level milestones ("PartyTrack.EventID", event id) and payments
// ("PartyTrack.Payment", item, quantity, currency, unit price) to the install-tracking service. The
// application key is a secret edition setting and is never logged.

#include <memory>
#include <string>

#include "game/ane/AdapterBridges.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/StartGate.h"
#include "game/ane/sdk/ITracking.h"

namespace ane {

class ANE_AND_PartyTrack : public ISpeedANE, public std::enable_shared_from_this<ANE_AND_PartyTrack> {
 public:
  static constexpr const char* kKind = "ANE_AND_PartyTrack";
  ANE_AND_PartyTrack(std::shared_ptr<sdk::ITracking> tracking, int64_t appId, std::string appKey);
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }

 private:
  std::string kind_ = kKind;
  std::shared_ptr<sdk::ITracking> tracking_;
  int64_t appId_;
  std::string appKey_;
  AdapterLog log_{"[PartyTrack]", "ane.ANE_AND_PartyTrack"};
  AdapterLog plain_{"", "ane.ANE_AND_PartyTrack"};
  AdapterBridges bridges_;
};

}  // namespace ane
