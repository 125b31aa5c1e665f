/*
 * Converts between the union SDK's texts and plain records, without state. Answers go through
 * parsedObject and then the tolerant readers codeOf and textOf, so malformed input ends as a
 * failed result, not as an error. Orders go the other way, into a pay record or a JSON text.
 */
#include "game/ane/tables/UnionRules.h"

#include "engine/base/Numbers.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"

namespace ane::tables {
namespace {

rt::Value parsedObject(std::string_view text) {
  auto parsed = rt::jsonParse(text);
  // Broken JSON and JSON of another type both become an empty value, which codeOf reads as 0 and
  // textOf as "".
  if (!parsed.ok() || !parsed.value().isObject()) return rt::Value();
  return parsed.value();
}

int64_t codeOf(const rt::Value& answer) {
  const rt::Object* o = answer.asObject();
  if (!o) return 0;
  const rt::Value code = o->get("code");
  // An unreadable code gives 0, which differs from kUnionSuccess (100) and so can't pass for a
  // success.
  if (!code.isNumber() && !code.isString()) return 0;
  return rt::wholeNumberOr<int64_t>(code.toNumber(), 0);
}

std::string textOf(const rt::Value& answer, std::string_view key) {
  const rt::Object* o = answer.asObject();
  if (!o) return "";
  const rt::Value v = o->get(key);
  // The null test matters for unionLogin: a null uid must stay empty, since a uid with text in it
  // is half of what makes a login ok.
  return v.isNullish() ? "" : v.toString();
}

}  // namespace

UnionLogin unionLogin(std::string_view answer) {
  const rt::Value o = parsedObject(answer);
  UnionLogin out;
  out.code = codeOf(o);
  out.uid = textOf(o, "uid");
  out.session = textOf(o, "sid");
  if (out.session.empty()) out.session = out.uid;
  // The session has no say here: code 100 with uid "7" and no sid is ok, with "7" as session too.
  out.ok = out.code == kUnionSuccess && !out.uid.empty();
  return out;
}

UnionLogout unionLogout(std::string_view answer) {
  const rt::Value o = parsedObject(answer);
  return {codeOf(o) == kUnionSuccess, textOf(o, "msg")};
}

UnionPayRecord hvtPayRecord(std::string_view orderId, int64_t priceMinor, int64_t productId, std::string_view privateInfo) {
  UnionPayRecord r;
  r.appOrderId = orderId;
  r.productId = productId;
  r.price = priceMinor;
  r.privateInfo = privateInfo;
  return r;
}

UnionPayRecord hvtanePayRecord(int64_t userId, std::string_view userName, std::string_view orderId, int64_t priceMinor,
                               int64_t productId, std::string_view privateInfo) {
  UnionPayRecord r = hvtPayRecord(orderId, priceMinor, productId, privateInfo);
  r.userName = userName;
  r.userId = userId;
  return r;
}

std::string iosUnionOrder(std::string_view orderId, int64_t productId, int64_t priceMinor, std::string_view userName,
                          int64_t userId, std::string_view privateInfo) {
  auto o = rt::Object::create();
  o->set("ServerNam", rt::Value(std::string()));
  o->set("AppOrderID", rt::Value(std::string(orderId)));
  // Numbers travel as doubles, exact for whole values up to 2^53.
  o->set("ProductID", rt::Value(static_cast<double>(productId)));
  o->set("UserName", rt::Value(std::string(userName)));
  o->set("UserID", rt::Value(static_cast<double>(userId)));
  o->set("Price", rt::Value(static_cast<double>(priceMinor)));
  o->set("PrivateInfo", rt::Value(std::string(privateInfo)));
  auto text = rt::jsonStringify(rt::Value(o));
  return text.ok() ? text.value() : "{}";
}

bool unionNoteQueries(UnionNote note) {
  switch (note) {
    case UnionNote::WaitingForPay:
    case UnionNote::OrderFailed:
    case UnionNote::OtherFailure:
      return false;
    case UnionNote::OrderSucceeded:
    case UnionNote::Other:
      return true;
  }
  // Reached just by a value outside the enumerators, which asks the server like Other.
  return true;
}

}  // namespace ane::tables
