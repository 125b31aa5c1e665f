#pragma once
// The union channel adapters: ANE_AND_HVT (Android, with login), ANE_AND_Hvtane (Android, payment only) and
// ANE_IOS_Hvtane (iOS, payment only, the order as JSON text). All three let the start-up go on at once;
// the payment-only ones leave the saved account alone. The top-up screen's integer price reaches the SDK
// in hundredths.

#include <memory>
#include <string>

#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

struct UnionSettings {
  std::string appId, appKey, channel;  // edition settings; the key is secret
  bool hasUserInfo = true;             // whether init clears the saved account
};

class ANE_AND_HVT : public StoreAdapter {
 public:
  ANE_AND_HVT(std::shared_ptr<sdk::UnionSdk> sdk, UnionSettings settings);
  void init(app::Continuation method) override;

 private:
  void onReport(const sdk::StoreReport& report);
  void login();

  std::shared_ptr<sdk::UnionSdk> sdk_;
  UnionSettings settings_;
};

class ANE_AND_Hvtane : public StoreAdapter {
 public:
  ANE_AND_Hvtane(std::shared_ptr<sdk::UnionSdk> sdk, UnionSettings settings);
  void init(app::Continuation method) override;

 private:
  std::shared_ptr<sdk::UnionSdk> sdk_;
  UnionSettings settings_;
};

class ANE_IOS_Hvtane : public StoreAdapter {
 public:
  ANE_IOS_Hvtane(std::shared_ptr<sdk::UnionSdk> sdk, UnionSettings settings);
  void init(app::Continuation method) override;

 private:
  void pay(rt::Args args);
  void note(const sdk::StoreReport& report);

  std::shared_ptr<sdk::UnionSdk> sdk_;
  UnionSettings settings_;
};

}  // namespace ane
