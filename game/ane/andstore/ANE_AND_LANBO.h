#pragma once
// ANE_AND_LANBO: LANBO's login and payment on Android. No login opens by itself: the login window's
// enter-game press asks for the first. A payment refused for an expired token logs the player out and
// back to the login window; so does the SDK's own logout report, so no stale account stays saved.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_AND_LANBO : public StoreAdapter {
 public:
  ANE_AND_LANBO(std::shared_ptr<sdk::LanboSdk> sdk, std::string clientid, std::string clientKey, std::string extendId,
                std::string notifyUrl, bool portrait);
  void init(app::Continuation method) override;

 private:
  void statusHandler(const sdk::StoreReport& report);
  void pay(rt::Args args);
  void logout();

  std::shared_ptr<sdk::LanboSdk> sdk_;
  std::string clientid_, clientKey_, extendId_, notifyUrl_;
  int64_t oientation_;
};

}  // namespace ane
