#pragma once
// The life of a pending Google Play purchase in the settings object, as the billing adapter drives it.
// A paid purchase is recorded and the settings saved *before* the store is asked to consume it: once
// consumed, the record is the purchase's only trace on the device, so a crash between the two must find
// it already on disk. recordPaid() returns an error when the save fails; the caller then leaves the
// purchase unconsumed, and the store reports it again.
//
// EXAMPLE:
//   GooglePlayPurchases ledger(sys, [&] { return settings->save(); });
//   auto record = ledger.recordPaid(purchase, details, accountId, roleId, clock.now());
//   if (record.ok()) billing.consume(purchase.transactionId);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Status.h"
#include "game/model/system_purchase.h"
#include "game/model/system_root.h"

namespace model {

// What the store reports of a paid purchase.
struct GooglePurchase {
  std::string productId{};
  int32_t quantity = 1;
  std::string signature{}, error{}, errorCode{}, originalMessage{};
  std::string transactionId{};
  double transactionDate = 0;
  std::string transactionReceipt{}, transactionState{};
};

// The product's details loaded in this run.
struct GoogleProductDetails {
  double price = 0;
  std::string priceString{};
};

class GooglePlayPurchases {
 public:
  using Save = std::function<rt::Status()>;
  GooglePlayPurchases(SystemModel sys, Save save) : sys_(std::move(sys)), save_(std::move(save)) {}

  // Appends a record (nothing is removed: the same order may stand twice) and saves at once.
  rt::Result<GoogleTransactionInfo> recordPaid(const GooglePurchase& purchase, const GoogleProductDetails* details,
                                               uint32_t accountId, uint32_t gameUserId, double now);
  // Drops the first record of the order, when there is one, and saves.
  rt::Status clearOrder(const std::string& transactionId);

 private:
  SystemModel sys_;
  Save save_;
};

}  // namespace model
