#pragma once
// ANE_IOS_TBT: Tongbu's login and payment on iOS. It holds the start-up until the SDK reports that its
// start finished, and lets it go also when the start fails or the SDK has not answered within
// kStartWaitMs; a failed start shows an alert the player can close. A purchase that went through the
// recharge page asks the server when the player leaves the platform.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_IOS_TBT : public StoreAdapter {
 public:
  static constexpr double kStartWaitMs = 30000;
  static constexpr const char* kStartTimer = "同步推启动超时";

  ANE_IOS_TBT(std::shared_ptr<sdk::TbtSdk> sdk, int64_t appId, bool debug, int64_t orientation, bool autoRotation);
  void init(app::Continuation method) override;
  bool rechargePage() const { return rechargePage_; }

 private:
  void notification(const sdk::StoreReport& report);
  void started();
  void readUser();
  void login();

  std::shared_ptr<sdk::TbtSdk> sdk_;
  int64_t appId_;
  bool debug_;
  int64_t orientation_;
  bool autoRotation_;
  bool rechargePage_ = false;
};

}  // namespace ane
