#pragma once
// ANE_AND_MIUI: Xiaomi's login and payment on Android. The start-up goes on at once and the login opens by
// itself; a logout counts only when the SDK reports it (-104).

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_AND_MIUI : public StoreAdapter {
 public:
  // The Xiaomi edition's app id and key are edition settings ("" and 0 by default).
  ANE_AND_MIUI(std::shared_ptr<sdk::MiuiSdk> sdk, int64_t appId = 0, std::string appKey = "");
  void init(app::Continuation method) override;

 private:
  void statusHandler(const sdk::StoreReport& report);

  std::shared_ptr<sdk::MiuiSdk> sdk_;
  int64_t appId_;
  std::string appKey_;
};

}  // namespace ane
