/*
 * Keeps the list of pending purchases in step with the settings on disk. recordPaid copies the
 * store's report into a record and appends it, and clearOrder removes one by transactionId; both
 * save last, so a failed save reaches the caller as an error.
 */
#include "game/model/system/GooglePlayPurchases.h"

namespace model {

rt::Result<GoogleTransactionInfo> GooglePlayPurchases::recordPaid(const GooglePurchase& purchase,
                                                                  const GoogleProductDetails* details,
                                                                  uint32_t accountId, uint32_t gameUserId,
                                                                  double now) {
  GoogleTransactionInfo record;
  record.setAccountId(accountId);
  record.setGameUserId(gameUserId);
  record.setDate(now);
  record.setComplete(false);
  record.setProductId(purchase.productId);
  // Details may be null; price and price string then keep the record's defaults.
  if (details) {
    record.setPrice(details->price);
    record.setPriceString(details->priceString);
  }
  record.setQuantity(purchase.quantity);
  record.setSignature(purchase.signature);
  record.setError(purchase.error);
  record.setErrorCode(purchase.errorCode);
  record.setOriginalMessage(purchase.originalMessage);
  record.setTransactionId(purchase.transactionId);
  record.setTransactionDate(purchase.transactionDate);
  record.setTransactionReceipt(purchase.transactionReceipt);
  record.setTransactionState(purchase.transactionState);
  sys_.GoogleTransaction().addItem(record);
  // The record stays in memory when the save fails; the purchase must then not be consumed.
  RT_RETURN_IF_ERROR(save_());
  return record;
}

rt::Status GooglePlayPurchases::clearOrder(const std::string& transactionId) {
  // An order recorded twice needs two calls to disappear. An unknown id removes nothing, yet the
  // save still runs and decides the result.
  sys_.GoogleTransaction().delItem("transactionId", transactionId);
  return save_();
}

}  // namespace model
