#pragma once
// ANE_IOS_KY_1_3_9: KuaiYong's payment on iOS (it has no login). The start-up goes on at once. The order's
// signature is made with the app key; the key belongs on the game's server, which signs orders for the
// store, so an edition without the key in its settings hands the order over unsigned for the server to
// complete, and the key never stands in the program or its log.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_IOS_KY_1_3_9 : public StoreAdapter {
 public:
  ANE_IOS_KY_1_3_9(std::shared_ptr<sdk::KySdk> sdk, std::string urlScheme, std::string gameId, std::string appKey);
  void init(app::Continuation method) override;

 private:
  void delegateCall(const sdk::StoreReport& report);
  void buy(rt::Args args);

  std::shared_ptr<sdk::KySdk> sdk_;
  std::string urlScheme_, gameId_, appKey_;
};

}  // namespace ane
