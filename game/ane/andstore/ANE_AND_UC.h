#pragma once
// ANE_AND_UC: UC's login and payment on Android. The start-up goes on at once; the keys come with the
// SDK's successful start report, which also opens the login. Leaving the game through the back-key prompt
// closes the SDK first.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_AND_UC : public StoreAdapter {
 public:
  ANE_AND_UC(std::shared_ptr<sdk::UcSdk> sdk, int64_t cpid, int64_t gameid, int64_t serverid, std::string servername);
  void init(app::Continuation method) override;

  bool isInitSucceeded() const { return isInitSucceeded_; }
  bool isLogined() const { return isLogined_; }

 private:
  void onCallback(const sdk::StoreReport& report);
  void forget();
  void login();
  void showFloat(rt::Args args);
  void payDo(rt::Args args);

  std::shared_ptr<sdk::UcSdk> ucsdk_;
  int64_t cpid_, gameid_, serverid_;
  std::string servername_;
  bool attached_ = false;
  bool isInitSucceeded_ = false;
  bool isLogined_ = false;
  std::string sid_;
};

}  // namespace ane
