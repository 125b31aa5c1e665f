#pragma once
// ANE_ANE_Tapjoy: connects to the offer-wall service with the edition's application id and secret key
// (secret edition settings) and keeps the connection; the program shows no offers.

#include <memory>
#include <string>

#include "game/ane/AdapterLog.h"
#include "game/ane/StartGate.h"
#include "game/ane/sdk/IOfferWall.h"

namespace ane {

class ANE_ANE_Tapjoy : public ISpeedANE {
 public:
  static constexpr const char* kKind = "ANE_ANE_Tapjoy";
  ANE_ANE_Tapjoy(std::shared_ptr<sdk::IOfferWall> wall, std::string id, std::string key);
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }
  bool connected() const { return wall_ && wall_->connected(); }

 private:
  std::string kind_ = kKind;
  std::shared_ptr<sdk::IOfferWall> wall_;
  std::string id_, key_;
  AdapterLog log_{"[Tapjoy]", "ane.ANE_ANE_Tapjoy"};
};

}  // namespace ane
