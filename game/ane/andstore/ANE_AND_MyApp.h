#pragma once
// ANE_AND_MyApp: QQ's login and payment on Android. The login reply (with its access and pay tokens) is
// the saved account's proof, held in memory; the game-server login splits it. A payment saves game coins
// at the SDK in the edition's payment environment ("release" unless the edition names another) and hands
// the game's order number over in the SDK's metadata, so the booking can be matched to the order.

#include <memory>
#include <string>

#include "engine/value/Value.h"
#include "game/ane/StoreAdapter.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane {

class ANE_AND_MyApp : public StoreAdapter {
 public:
  static constexpr const char* kReleaseEnvironment = "release";

  ANE_AND_MyApp(std::shared_ptr<sdk::QQSdk> sdk, std::string appID, std::string payEnvironment = "");
  void init(app::Continuation method) override;

  bool isBind() const { return isBind_; }

 private:
  void onReport(const sdk::StoreReport& report);
  void onLoginFinish(const std::string& text);
  void paylistener(const std::string& text);
  void pay(rt::Args args);

  std::shared_ptr<sdk::QQSdk> ane_;
  std::string appID_;
  std::string environment_;
  rt::Value qqInfo_;
  bool isBind_ = false;
};

}  // namespace ane
