#pragma once
// ANE_IOS_PP: the PP assistant's login and payment on iOS. The start-up goes on before the SDK starts.
// The payment app returns through an application invocation ("invoke" report: level = its first
// argument, data = the invoking application); only an address of the edition's scheme from one of the
// edition's payment applications reaches the SDK.

#include <memory>
#include <string>
#include <vector>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_IOS_PP : public StoreAdapter {
 public:
  struct Settings {
    std::string appId, appKey;            // edition settings; the key is secret
    std::string urlScheme;                // the scheme the payment app returns through
    std::vector<std::string> payApps;     // the applications allowed to return through it
  };
  ANE_IOS_PP(std::shared_ptr<sdk::PpSdk> sdk, Settings settings);
  void init(app::Continuation method) override;

 private:
  void onEvent(const sdk::StoreReport& report);
  void showLogin();
  void buy(rt::Args args);

  std::shared_ptr<sdk::PpSdk> sdk_;
  Settings settings_;
  std::string currentUserId_;
};

}  // namespace ane
