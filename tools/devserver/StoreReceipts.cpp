/*
 * Turns purchase notices of two stores into bookings on the sample. Each path unpacks its own form
 * into a transaction id and a product id, then both go through the same booking step, which
 * remembers finished transactions in the shop's "storeBooked" list. The goods themselves are
 * credited by the web shop's bookTopUp.
 */
#include "tools/devserver/StoreReceipts.h"

#include "engine/crypto/Base64.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Sample.h"
#include "tools/devserver/ShopHttp.h"

namespace devserver {
namespace {

std::string reply(std::string_view body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + std::string(body);
}

// Text that fails to parse and JSON that is not an object both come back as an undefined value, so
// callers need only one nullish test.
rt::Value parsed(std::string_view text) {
  auto v = rt::jsonParse(text);
  return v.ok() && v.value().asObject() ? v.value() : rt::Value();
}

// A missing or null member becomes the empty string, which the later empty() tests rely on.
std::string text(const rt::Value& v, std::string_view key) {
  const rt::Value field = at(v, key);
  return field.isNullish() ? std::string() : field.toString();
}

// "1" booked now, "2" booked before, "0" nothing to book.
std::string book(rt::Value& sample, const std::string& transaction, const std::string& product) {
  rt::Object* shop = at(sample, "shop").asObject();
  if (!shop || transaction.empty() || product.empty()) return "0";
  auto booked = shop->get("storeBooked").arrayRef();
  if (!booked) {
    booked = rt::Array::create();
    shop->set("storeBooked", rt::Value(booked));
  }
  // One list holds the ids of both stores, compared as text.
  for (const auto& id : booked->items())
    if (id.toString() == transaction) return "2";
  // The id is recorded only after the booking succeeds, so a notice for an unknown product answers
  // "0" each time and can still be booked once the goods exist.
  if (!bookTopUp(sample, product)) return "0";
  booked->push(rt::Value(transaction));
  return "1";
}

}  // namespace

std::string storeSignature(std::string_view orderId) { return "signature-of-" + std::string(orderId); }

std::optional<std::string> answerStoreReceipts(rt::Value& sample, std::string_view head, std::string_view body) {
  const size_t start = head.find(' ');
  const size_t end = start == std::string_view::npos ? start : head.find(' ', start + 1);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view target = head.substr(start + 1, end - start - 1);
  const std::string_view path = target.substr(0, target.find('?'));
  if (path == "/pay/appstore.php") {
    auto bytes = rt::base64Decode(formField(body, "receipt"));
    if (!bytes.ok()) return reply("0");
    // The view borrows the decoded buffer, so bytes has to stay alive while the text is parsed.
    const rt::Value receipt = parsed(std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()));
    if (receipt.isNullish()) return reply("0");
    return reply(book(sample, text(receipt, "transaction_id"), text(receipt, "product_id")));
  }
  if (path == "/pay/googleplay.php") {
    const rt::Value original = parsed(formField(body, "original"));
    if (original.isNullish()) return reply("0");
    const std::string order = text(original, "orderId");
    // What the store signed: a purchase whose signature is not the store's books nothing.
    if (order.empty() || formField(body, "signature") != storeSignature(order)) return reply("0");
    std::string product = text(original, "productId");
    // The form's goodsid counts only when the purchase names no product; if both are empty, book
    // answers "0".
    if (product.empty()) product = formField(body, "goodsid");
    return reply(book(sample, order, product));
  }
  return std::nullopt;
}

void addStoreReceiptHttp(NoticeHttp& http, rt::Value sample) {
  http.addAnswerer([sample](std::string_view head, std::string_view body) mutable {
    return answerStoreReceipts(sample, head, body);
  });
}

}  // namespace devserver
