#pragma once
// ANE_IOS_UC: UC's login and payment on iOS. The start-up goes on at once; the keys come with a successful
// start callback, which also opens the login. A payment asks the server once, on whichever comes first of
// a successful payment callback and the player leaving the payment page.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_IOS_UC : public StoreAdapter {
 public:
  struct Settings {
    int64_t cpId = 0, gameId = 0, serverId = 0;  // edition settings
  };
  ANE_IOS_UC(std::shared_ptr<sdk::UcSdk> sdk, Settings settings);
  void init(app::Continuation method) override;
  bool paying() const { return paying_; }

 private:
  void callback(const sdk::StoreReport& report);
  void login();
  void paid();

  std::shared_ptr<sdk::UcSdk> sdk_;
  Settings settings_;
  bool logined_ = false;
  std::string sessionId_;
  bool paying_ = false;
};

}  // namespace ane
