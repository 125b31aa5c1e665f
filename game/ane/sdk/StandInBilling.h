#pragma once
// StandInBilling: Google Play billing as its script says. Operations and what their answers carry:
//   "setup"     success, or failure with code, message and field "data".
//   "products"  success: fields "products" (array of {id, title, description, price, priceString}); without
//               it every asked id is a product priced 1.1. failure: products failed ("data"); failure with
//               field "invalid": true: the product is invalid (code, message).
//   "purchase"  success: field "count" purchases (1 when left out) of the product, each with a generated
//               transaction id ("transactionIds": [...] names them), receipt and signature; they stay owned
//               until consumed. cancel / failure: code (and message).
//   "consume"   success or failure.   "restore": success (the owned purchases) or failure.
// Options: "startError" ({name, id, message}), "purchaseAccepted" (default true: purchase()'s answer).
// Owned purchases are kept in the pending file across runs.

#include <filesystem>

#include "game/ane/sdk/IBilling.h"
#include "game/ane/sdk/PendingList.h"
#include "game/ane/sdk/StandInSdk.h"

namespace ane::sdk {

class StandInBilling : public IBilling, public StandInSdk {
 public:
  explicit StandInBilling(Script script = {}, std::filesystem::path pendingFile = {});

  void start() override;
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void setup(const std::string& publicKey) override;
  void getProducts(const std::vector<std::string>& ids) override;
  bool purchase(const std::string& productId, int32_t quantity) override;
  void consume(const BillingPurchase& purchase) override;
  void restorePurchases() override;

  // Test hooks: a purchase owned at the store (e.g. paid just before a kill), and what is owned now.
  BillingPurchase addOwned(const std::string& productId, const std::string& transactionId);
  size_t owned() const { return owned_.size(); }
  const std::string& publicKey() const { return publicKey_; }

 private:
  static BillingPurchase fromRecord(const rt::Object& o);
  static std::shared_ptr<rt::Object> toRecord(const BillingPurchase& p);
  BillingPurchase makePurchase(const std::string& productId, int32_t quantity, std::string transactionId);
  PendingList owned_;
  Listener listener_;
  std::string publicKey_;
  int counter_ = 0;
};

}  // namespace ane::sdk
