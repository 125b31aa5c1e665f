#pragma once
// The life of a pending App Store purchase in the settings object, as the App Store adapter drives it: a
// paid transaction with a receipt is recorded (replacing an earlier record of the same identifier) and
// saved before its receipt goes anywhere; the store's finish report removes it.
//
// EXAMPLE:
//   AppStorePurchases ledger(sys, [&] { return settings->save(); });
//   if (ledger.recordPaid(tx, accountId, roleId).ok()) receiptFunction(tx.identifier, record.base64());

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Status.h"
#include "game/model/system_purchase.h"
#include "game/model/system_root.h"

namespace model {

// What the store reports of a paid transaction.
struct AppStoreTransaction {
  std::string identifier{};
  std::string productIdentifier{};
  int32_t productQuantity = 1;
  std::string receipt{};  ///< empty: no record is made
  std::string error{};
  double date = 0;
};

class AppStorePurchases {
 public:
  using Save = std::function<rt::Status()>;
  AppStorePurchases(SystemModel sys, Save save) : sys_(std::move(sys)), save_(std::move(save)) {}

  // None (and nothing saved) for a transaction without a receipt; otherwise the new record, saved.
  rt::Result<std::optional<TransactionInfo>> recordPaid(const AppStoreTransaction& tx, uint32_t accountId,
                                                        uint32_t gameUserId);

 private:
  SystemModel sys_;
  Save save_;
};

}  // namespace model
