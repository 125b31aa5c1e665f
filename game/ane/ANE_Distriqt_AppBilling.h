#pragma once
// ANE_Distriqt_AppBilling: the Google Play billing adapter. It sets up the billing service with the
// edition's public key and holds up the start-up until the set-up answers, at most 60 s (the run timer
// "AppBilling强行绕过"). The top-up screen runs "Varnel.AppBilling.支付" with a product id and its receipt
// handler; the adapter loads the product, buys it and, for every purchase of the answer, records it in the
// settings (sys.GoogleTransaction, saved at once) and hands the record to the handler.
//
// A purchase is consumed at the store only once the web server has booked it ("Varnel.AppBilling.清理订单",
// which also drops the record): until then the record and the store's ownership are both proof of it.
// Unbooked records go out again, one per login of the same account and role, through the named handler
// "平台.googlePlay.回调函数"; purchases the store still owns without a record (a run killed in between)
// are recorded when the store's restore reports them.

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
#include "game/ane/sdk/IBilling.h"
#include "game/model/system_purchase.h"
#include "game/app/AppKeys.h"

namespace ane {

class ANE_Distriqt_AppBilling : public ISpeedANE, public std::enable_shared_from_this<ANE_Distriqt_AppBilling> {
 public:
  static constexpr const char* kKind = "ANE_Distriqt_AppBilling";
  static constexpr const char* kSetupTimer = ::app::keys::kBillingTimer;
  static constexpr double kSetupWaitMs = 60000;
  static constexpr double kHandlerWaitMs = ReceiptHandlerWait::kPollMs;

  ANE_Distriqt_AppBilling(std::shared_ptr<sdk::IBilling> billing, std::string publicKey);
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }

  bool isSetup() const { return isSetup_; }
  const std::string& productId() const { return productId_; }

  void buy(const std::string& productId, const rt::Function& handler);
  void cleanOrder(const std::string& transactionId);
  void checkResubmission();

 private:
  void setup();
  void setupSucceeded();
  void setupFailed(const std::string& code, const std::string& data, const std::string& message);
  void askProduct();
  void productsLoaded(const std::vector<sdk::BillingProduct>& products);
  void purchased(const std::string& code, const std::vector<sdk::BillingPurchase>& purchases);
  void failure(const std::string& line, const std::vector<sdk::BillingPurchase>& purchases);
  void restored(const std::vector<sdk::BillingPurchase>& purchases);
  std::optional<model::GoogleTransactionInfo> recordOf(const std::string& transactionId) const;
  model::GoogleTransactionInfo record(const sdk::BillingPurchase& p, uint32_t accountId, uint32_t gameUserId);
  void search();
  void print(const sdk::BillingPurchase& p, const std::string& indent = "");

  std::string kind_ = kKind;
  std::shared_ptr<sdk::IBilling> billing_;
  std::string publicKey_;
  AdapterLog log_{"[GooglePlay]", "ane.ANE_Distriqt_AppBilling"};
  StartGate gate_;
  AdapterBridges bridges_;
  bool isSetup_ = false;
  bool listeningSetup_ = false;
  std::string productId_;
  rt::Function buySucceeded_;
  uint32_t accountId_ = 0, gameUserId_ = 0;
  bool sentThisLogin_ = false;
  std::map<std::string, sdk::BillingProduct> productInfo_;
  ReceiptHandlerWait handlerWait_;
};

}  // namespace ane
