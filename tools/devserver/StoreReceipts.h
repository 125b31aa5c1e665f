#pragma once
// The development server's store receipt endpoints, on the notice server's port: the top-up screen's
// App Store and Google Play receipt notices. A receipt of the stand-in stores names its product and its
// transaction; the first notice of a transaction books the product on the sample player ("1"), a repeated
// one answers "2" (booked before), anything unreadable or not signed as the stand-in store signs "0".
//
//   POST /pay/appstore.php    form receipt=<Base64 of {"transaction_id": …, "product_id": …}>
//   POST /pay/googleplay.php  form original=<{"orderId": …, "productId": …}>, signature=<the store's>,
//                             goodsid=… (the fallback product)

#include <optional>
#include <string>
#include <string_view>

#include "engine/value/Value.h"

namespace devserver {

class NoticeHttp;

// The stand-in Google Play store's signature of a purchase (its order id).
std::string storeSignature(std::string_view orderId);
std::optional<std::string> answerStoreReceipts(rt::Value& sample, std::string_view head, std::string_view body);
void addStoreReceiptHttp(NoticeHttp& http, rt::Value sample);

}  // namespace devserver
