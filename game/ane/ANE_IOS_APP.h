#pragma once
// ANE_IOS_APP: the App Store purchase adapter. The top-up screen runs "平台.app.购买消耗产品" with a
// product id and its receipt handler; the adapter loads the product's details, buys one unit, records
// every paid transaction in the settings (sys.AppTransaction) and saves them before it hands identifier and
// Base64 receipt to the handler. Only the web server's booking, reported by "平台.app.购买消耗产品成功" or
// "平台.app.清理订单", finishes a paid transaction at the store, and only the store's finish report drops
// its record; so a purchase paid but never booked is never lost. Unbooked records go out again, one at a
// time, after a login of the same account and role and after each finished transaction, through the
// top-up screen's named handler "平台.app.回调函数" (waiting for it when the screen was not built yet).
//
// A cancelled or failed purchase finishes only its own (unpaid) transaction; paid transactions the store
// still holds are recorded and handed over, never finished on that path.
//
// init never holds up the start-up: it continues at its end, whatever happened.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "game/ane/AdapterBridges.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/Resubmission.h"
#include "game/ane/StartGate.h"
#include "game/ane/sdk/IAppStore.h"

namespace ane {

class ANE_IOS_APP : public ISpeedANE, public std::enable_shared_from_this<ANE_IOS_APP> {
 public:
  static constexpr const char* kKind = "ANE_IOS_APP";
  // How often the re-submission looks for the top-up screen's handler while one record waits for it.
  static constexpr double kHandlerWaitMs = ReceiptHandlerWait::kPollMs;

  explicit ANE_IOS_APP(std::shared_ptr<sdk::IAppStore> store);
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }

  uint32_t accountId() const { return accountId_; }
  uint32_t gameUserId() const { return gameUserId_; }
  const std::map<std::string, sdk::AppProduct>& appProductsLib() const { return appProductsLib_; }

  // The bridge keys' steps.
  void buy(const std::string& productId, const rt::Function& handler);
  void bought(const std::string& identifier);
  void cleanOrder(const std::string& identifier);
  void checkResubmission();

 private:
  void productsLoaded(const std::vector<sdk::AppProduct>& products);
  void productsRefused(const std::vector<std::string>& invalid);
  void purchased(const std::vector<sdk::AppTransaction>& txs);
  void notPaid(const std::vector<sdk::AppTransaction>& txs, bool cancelled);
  void finished(const std::vector<sdk::AppTransaction>& txs);
  void handOver(const std::vector<sdk::AppTransaction>& txs);
  void recordUnrecordedPaid();
  void search();
  void print(const sdk::AppTransaction& tx, const std::string& indent = "");
  bool recorded(const std::string& identifier) const;

  std::string kind_ = kKind;
  std::shared_ptr<sdk::IAppStore> store_;
  AdapterLog log_{"[AppStore]", "ane.ANE_IOS_APP"};
  StartGate gate_;
  AdapterBridges bridges_;
  rt::Function buySucceeded_;
  uint32_t accountId_ = 0, gameUserId_ = 0;
  std::string encodedReceipt_;
  std::map<std::string, sdk::AppProduct> appProductsLib_;
  ReceiptHandlerWait handlerWait_;
};

}  // namespace ane
