#pragma once
// StandInOfferWall: the offer-wall service; the connection is made at once. Options: "startError".

#include "game/ane/sdk/IOfferWall.h"
#include "game/ane/sdk/StandInSdk.h"

namespace ane::sdk {

class StandInOfferWall : public IOfferWall, public StandInSdk {
 public:
  explicit StandInOfferWall(Script script = {});
  void connect(const std::string& appId, const std::string& secretKey) override;
  bool connected() const override { return connected_; }

 private:
  bool connected_ = false;
};

}  // namespace ane::sdk
