#include "game/ane/sdk/StandInTracking.h"

#include "engine/value/Value.h"
#include "game/ane/sdk/StandInAppStore.h"

namespace ane::sdk {

StandInTracking::StandInTracking(Script script) : StandInSdk("tracking", std::move(script)) {}

void StandInTracking::start(int64_t appId, const std::string& appKey) {
  // The key is a secret: only whether there is one.
  record("start " + std::to_string(appId) + (appKey.empty() ? " no key" : " key"));
  throwScriptedError(script(), "startError");
  started_ = true;
}

void StandInTracking::sendEvent(int64_t eventId) { record("event " + std::to_string(eventId)); }

void StandInTracking::sendPayment(const std::string& itemName, int64_t quantity, const std::string& currency,
                                  double unitPrice) {
  record("payment " + itemName + " " + std::to_string(quantity) + " " + currency + " " + rt::Value(unitPrice).toString());
}

}  // namespace ane::sdk
