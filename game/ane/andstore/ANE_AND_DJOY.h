#pragma once
// ANE_AND_DJOY: D.Joy's login and payment on Android. The start-up goes on at once; the keys are there as
// soon as the SDK was started, and the login opens by itself. A payment asks the server at once and again
// when the SDK reports it paid.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_AND_DJOY : public StoreAdapter {
 public:
  ANE_AND_DJOY(std::shared_ptr<sdk::DjoySdk> sdk, std::string merchantId, std::string appId, std::string serverSeqNum,
               std::string appKey);
  ~ANE_AND_DJOY() override;
  void init(app::Continuation method) override;

 private:
  void statusHandler(const sdk::StoreReport& report);
  void buy(rt::Args args);

  std::shared_ptr<sdk::DjoySdk> sdk_;
  std::string merchantId_, appId_, serverSeqNum_, appKey_;
  rt::Function activity_;
};

}  // namespace ane
