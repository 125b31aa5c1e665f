#pragma once
// The eWan adapters: ANE_AND_EWAN_WanDJ over the eWan union SDK and ANE_AND_ChangWan over the ChangWan
// SDK. Both let the start-up go on first, clear the saved account, start the SDK and open its login as
// soon as it reports that it is ready; role data goes to the SDK through the "采集" keys.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_AND_EWAN_WanDJ : public StoreAdapter {
 public:
  static constexpr const char* TAG = "EWAN_UNION_ANE_DEMO";

  ANE_AND_EWAN_WanDJ(std::shared_ptr<sdk::EwanSdk> sdk, std::string appId, std::string signKey, std::string packetId,
                     bool debug);
  void init(app::Continuation method) override;

  bool initSuccess() const { return initSuccess_; }
  int64_t debugMode() const { return debugMode_; }

 private:
  void onReport(const sdk::StoreReport& report);
  void account(const sdk::StoreReport& report);
  bool guard();
  void userLogin();
  void enterPlatform();

  std::shared_ptr<sdk::EwanSdk> sdk_;
  std::string appId_, signKey_, packetId_;
  int64_t debugMode_;
  bool initSuccess_ = false;
  bool hasPlatform_ = false;
  bool hasLogout_ = false;
  bool platformListener_ = false;  // the account callback pending is the user centre's
};

class ANE_AND_ChangWan : public StoreAdapter {
 public:
  // The page id both ChangWan editions start the SDK with.
  static constexpr int64_t kPageId = 1;

  ANE_AND_ChangWan(std::shared_ptr<sdk::ChangWanSdk> sdk, std::string appID, std::string signKey, bool debug);
  void init(app::Continuation method) override;

 private:
  void statusHandler(const sdk::StoreReport& report);
  void userLogin();

  std::shared_ptr<sdk::ChangWanSdk> sdk_;
  std::string appID_, signKey_;
  int64_t isDebug_;
};

}  // namespace ane
