#pragma once
// IAppStore: the platform's in-app purchase interface as the App Store adapter uses it: product details,
// consumable purchases, finishing transactions and the list of transactions not finished yet, each answered
// through the listener on a later frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ane::sdk {

struct AppProduct {
  std::string identifier, title, description, priceLocale;
  double price = 0;
};

struct AppTransaction {
  std::string identifier;
  std::string productIdentifier;
  int32_t quantity = 1;
  double date = 0;  // ms since 1970
  std::string receipt;  // "" when the store gave none
  std::string error;
  std::shared_ptr<AppTransaction> original;
};

class IAppStore {
 public:
  struct Listener {
    std::function<void(const std::vector<AppProduct>&)> productsLoaded;
    std::function<void(const std::vector<std::string>& invalidIds)> productsRefused;
    std::function<void(const std::vector<AppTransaction>&)> purchased;
    std::function<void(const std::vector<AppTransaction>&)> cancelled;
    std::function<void(const std::vector<AppTransaction>&)> failed;
    std::function<void(const std::vector<AppTransaction>&)> finished;
  };

  virtual ~IAppStore() = default;
  virtual bool supported() = 0;
  // Makes the product store; throws SdkError when it cannot.
  virtual void start() = 0;
  virtual void setListener(Listener listener) = 0;
  virtual void requestProducts(const std::vector<std::string>& ids) = 0;
  virtual void purchase(const std::string& productId, int32_t quantity) = 0;
  virtual void finish(const std::string& transactionIdentifier) = 0;
  // Transactions the store holds unfinished, also those of earlier runs.
  virtual std::vector<AppTransaction> pendingTransactions() = 0;
};

}  // namespace ane::sdk
