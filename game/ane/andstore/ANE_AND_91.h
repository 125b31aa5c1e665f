#pragma once
// ANE_AND_91: the 91 store's login and payment on Android. It holds the start-up until the SDK reports
// that it started, and also lets it go when the SDK cannot start (an error, a start report other than 0)
// or has not answered within kStartWaitMs, so the login window always opens. The SDK handles the back key
// itself (its exit page), and shows its pause page when the player comes back to the game.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_AND_91 : public StoreAdapter {
 public:
  static constexpr double kStartWaitMs = 30000;
  static constexpr const char* kStartTimer = "安卓91启动超时";

  ANE_AND_91(std::shared_ptr<sdk::Nd91Sdk> sdk, int64_t appId, std::string appKey, int64_t ndVersionCheck);
  ~ANE_AND_91() override;
  void init(app::Continuation method) override;

  bool isAppForeground() const { return isAppForeground_; }

 private:
  void statusHandler(const sdk::StoreReport& report);
  void started();
  void startFailed();
  void sdkInfo();
  std::string uniPayAsyn(rt::Args args);
  void throttleDo(bool resume);

  std::shared_ptr<sdk::Nd91Sdk> sdk_;
  int64_t appId_;
  std::string appKey_;
  int64_t ndVersionCheck_;
  bool isAppForeground_ = true;
  rt::Function activity_;
  rt::Subscription backKey_;
};

}  // namespace ane
