#pragma once
// IBilling: the Google Play billing service as the billing adapter uses it: set-up with the edition's public
// key, product queries, purchases, consumption and a restore of the purchases still owned, each answered
// through the listener on a later frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ane::sdk {

struct BillingProduct {
  std::string id, title, description;
  double price = 0;
  std::string priceString, source;
};

struct BillingPurchase {
  std::string productId;
  int32_t quantity = 1;
  std::string signature, error, errorCode, originalMessage, transactionId;
  double transactionDate = 0;  // ms since 1970
  std::string transactionReceipt, transactionState;
  std::shared_ptr<BillingPurchase> original;
};

class IBilling {
 public:
  struct Listener {
    std::function<void()> setupSucceeded;
    std::function<void(const std::string& code, const std::string& data, const std::string& message)> setupFailed;
    std::function<void(const std::vector<BillingProduct>&)> productsLoaded;
    std::function<void(const std::string& data, const std::vector<BillingPurchase>&)> productsFailed;
    std::function<void(const std::string& code, const std::string& message, const std::vector<BillingPurchase>&)>
        productInvalid;
    std::function<void(const std::string& code, const std::vector<BillingPurchase>&)> purchaseCancelled;
    std::function<void(const std::string& code, const std::string& message, const std::vector<BillingPurchase>&)>
        purchaseFailed;
    std::function<void(const std::string& code, const std::vector<BillingPurchase>&)> purchaseSucceeded;
    // "purchasing", "refunded", "restored".
    std::function<void(const std::string& notice, const std::vector<BillingPurchase>&)> purchaseNotice;
    std::function<void(const std::vector<BillingPurchase>&)> restoreSucceeded;
    std::function<void()> restoreFailed;
    std::function<void(const BillingPurchase&)> consumeSucceeded;
    std::function<void(const BillingPurchase&)> consumeFailed;
  };

  virtual ~IBilling() = default;
  // Starts the service; throws SdkError when it cannot.
  virtual void start() = 0;
  virtual void setListener(Listener listener) = 0;
  virtual void setup(const std::string& publicKey) = 0;
  virtual void getProducts(const std::vector<std::string>& ids) = 0;
  // Whether the service took the request.
  virtual bool purchase(const std::string& productId, int32_t quantity) = 0;
  virtual void consume(const BillingPurchase& purchase) = 0;
  virtual void restorePurchases() = 0;
};

}  // namespace ane::sdk
