#pragma once
// ANE_IOS_91: the 91 store's login and payment on iOS. It holds the start-up until the SDK reports that its
// start finished, and lets it go also when the start throws or the SDK has not answered within
// kStartWaitMs, so the login window always opens. The first start-finished report registers the keys,
// opens the login and shows the toolbar; a later one changes nothing.

#include <memory>
#include <string>

#include "engine/value/Function.h"
#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_IOS_91 : public StoreAdapter {
 public:
  static constexpr double kStartWaitMs = 30000;
  static constexpr const char* kStartTimer = "苹果91启动超时";

  ANE_IOS_91(std::shared_ptr<sdk::Nd91Sdk> sdk, int64_t appId, std::string appKey, int64_t versionCheck, bool debug,
             int64_t orientation, bool autoRotation);
  ~ANE_IOS_91() override;
  void init(app::Continuation method) override;
  bool ready() const { return ready_; }

 private:
  void notification(const sdk::StoreReport& report);
  void started();
  std::string showMeTheMoney(rt::Args args);

  std::shared_ptr<sdk::Nd91Sdk> sdk_;
  int64_t appId_;
  std::string appKey_;
  int64_t versionCheck_;
  bool debug_;
  int64_t orientation_;
  bool autoRotation_;
  bool ready_ = false;
  rt::Function deactivate_;
};

}  // namespace ane
