#include "game/ane/sdk/StandInOfferWall.h"

#include "game/ane/sdk/StandInAppStore.h"

namespace ane::sdk {

StandInOfferWall::StandInOfferWall(Script script) : StandInSdk("offerWall", std::move(script)) {}

void StandInOfferWall::connect(const std::string& appId, const std::string& secretKey) {
  record("connect " + appId + (secretKey.empty() ? " no key" : " key"));
  throwScriptedError(script(), "startError");
  connected_ = true;
}

}  // namespace ane::sdk
