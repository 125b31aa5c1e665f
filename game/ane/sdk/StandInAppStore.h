#pragma once
// StandInAppStore: the App Store as its script says. Operations and what their answers carry:
//   "products"  success: fields "products" (array of {identifier, title, description, priceLocale, price});
//               without it every asked id is a product priced 0.99. failure: fields "invalid" (ids; all
//               asked ids when left out).
//   "purchase"  success: a paid transaction (fields "identifier", "receipt"; generated when left out, the
//               receipt as {"transaction_id": …, "product_id": …};
//               "noReceipt": true gives one without a receipt). cancel / failure: an unpaid transaction with
//               the answer's message as its error. Every transaction stays unfinished until finish().
//   "finish"    the finish report (success; "never" keeps it unreported).
// Options: "supported" (default true), "startError" ({name, id, message}: start() throws).
// Unfinished transactions are kept in the pending file, so a run that was killed finds them again.

#include <filesystem>

#include "game/ane/sdk/IAppStore.h"
#include "game/ane/sdk/PendingList.h"
#include "game/ane/sdk/StandInSdk.h"

namespace ane::sdk {

class StandInAppStore : public IAppStore, public StandInSdk {
 public:
  explicit StandInAppStore(Script script = {}, std::filesystem::path pendingFile = {});

  bool supported() override;
  void start() override;
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void requestProducts(const std::vector<std::string>& ids) override;
  void purchase(const std::string& productId, int32_t quantity) override;
  void finish(const std::string& transactionIdentifier) override;
  std::vector<AppTransaction> pendingTransactions() override;

  // Test hooks: a transaction paid outside the game's request (e.g. before a kill).
  AppTransaction addPaid(const std::string& productId, const std::string& identifier, const std::string& receipt);
  size_t unfinished() const { return pending_.size(); }

 private:
  static AppTransaction fromRecord(const rt::Object& o);
  std::string nextIdentifier();
  PendingList pending_;
  Listener listener_;
  int counter_ = 0;
};

// Throws the SdkError an option {name, id, message} describes; nothing when the option is not set.
void throwScriptedError(const Script& script, std::string_view option);

}  // namespace ane::sdk
