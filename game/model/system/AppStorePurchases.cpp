/*
 * Turns a paid transaction into a pending record, puts it in the settings list and saves. The old
 * record is deleted before the new one is added, since deleting by identifier afterwards could
 * remove the new one.
 */
#include "game/model/system/AppStorePurchases.h"

#include "engine/crypto/Base64.h"

namespace model {

rt::Result<std::optional<TransactionInfo>> AppStorePurchases::recordPaid(const AppStoreTransaction& tx,
                                                                        uint32_t accountId, uint32_t gameUserId) {
  // This is a success holding an empty optional, so callers must check for a record as well as for
  // an error.
  if (tx.receipt.empty()) return std::optional<TransactionInfo>();
  auto list = sys_.AppTransaction();
  list.delItem("identifier", tx.identifier);
  TransactionInfo record;
  record.setAccountId(accountId);
  record.setGameUserId(gameUserId);
  record.setIdentifier(tx.identifier);
  // The receipt's UTF-8 bytes are what the web server decodes.
  record.setBase64(rt::base64Encode(std::string_view(tx.receipt)));
  record.setDate(tx.date);
  record.setProductIdentifier(tx.productIdentifier);
  record.setProductQuantity(tx.productQuantity);
  record.setReceipt(tx.receipt);
  record.setError(tx.error);
  record.setComplete(false);
  list.addItem(record);
  RT_RETURN_IF_ERROR(save_());
  return std::optional<TransactionInfo>(record);
}

}  // namespace model
