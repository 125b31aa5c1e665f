#include "game/ane/sdk/StandInAppStore.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/value/Array.h"
#include "frame/g.h"
#include "game/ane/sdk/SdkError.h"

namespace ane::sdk {

void throwScriptedError(const Script& script, std::string_view option) {
  const rt::Object* o = script.option(option).asObject();
  if (!o) return;
  const double id = o->get("id").toNumber();
  throw SdkError(o->get("name").isString() ? o->get("name").toString() : "Error",
                 std::isfinite(id) ? rt::clampedWholeNumber<int64_t>(id) : 0,
                 o->get("message").isString() ? o->get("message").toString() : "");
}

StandInAppStore::StandInAppStore(Script script, std::filesystem::path pendingFile)
    : StandInSdk("appStore", std::move(script)), pending_(std::move(pendingFile)) {}

bool StandInAppStore::supported() { return script().flag("supported", true); }

void StandInAppStore::start() {
  record("start");
  throwScriptedError(script(), "startError");
  startScriptedEvents();
}

void StandInAppStore::requestProducts(const std::vector<std::string>& ids) {
  std::string call = "products";
  for (const auto& id : ids) call += " " + id;
  record(call);
  answerLater("products", [this, ids](const Answer& a) {
    if (a.ok()) {
      std::vector<AppProduct> products;
      if (const rt::Array* list = a.value("products").asArray()) {
        for (const auto& v : list->items())
          if (const rt::Object* o = v.asObject())
            products.push_back({o->get("identifier").toString(), o->get("title").toString(),
                                o->get("description").toString(), o->get("priceLocale").toString(),
                                o->get("price").toNumber()});
      } else {
        for (const auto& id : ids) products.push_back({id, id, "", "en_US", 0.99});
      }
      if (listener_.productsLoaded) listener_.productsLoaded(products);
      return;
    }
    std::vector<std::string> invalid;
    if (const rt::Array* list = a.value("invalid").asArray())
      for (const auto& v : list->items()) invalid.push_back(v.toString());
    else invalid = ids;
    if (listener_.productsRefused) listener_.productsRefused(invalid);
  });
}

std::string StandInAppStore::nextIdentifier() {
  return "1000" + std::to_string(static_cast<int64_t>(frame::g::wallClockMs())) + std::to_string(++counter_);
}

AppTransaction StandInAppStore::fromRecord(const rt::Object& o) {
  AppTransaction tx;
  tx.identifier = o.get("identifier").toString();
  tx.productIdentifier = o.get("productIdentifier").toString();
  tx.quantity = o.get("quantity").toInt32();
  tx.date = o.get("date").toNumber();
  tx.receipt = o.get("receipt").isNullish() ? "" : o.get("receipt").toString();
  tx.error = o.get("error").isNullish() ? "" : o.get("error").toString();
  return tx;
}

AppTransaction StandInAppStore::addPaid(const std::string& productId, const std::string& identifier,
                                        const std::string& receipt) {
  auto record = rt::Object::create({{"identifier", identifier},
                                    {"productIdentifier", productId},
                                    {"quantity", 1},
                                    {"date", frame::g::wallClockMs()},
                                    {"receipt", receipt},
                                    {"error", ""}});
  pending_.add(record);
  return fromRecord(*record);
}

void StandInAppStore::purchase(const std::string& productId, int32_t quantity) {
  record("purchase " + productId);
  answerLater("purchase", [this, productId, quantity](const Answer& a) {
    std::string id = a.text("identifier");
    if (id.empty()) id = nextIdentifier();
    std::string receipt;
    if (a.ok() && !a.value("noReceipt").toBoolean()) {
      receipt = a.text("receipt");
      // Like the store's receipts, it names the transaction and the product for the web server.
      if (receipt.empty()) receipt = "{\"transaction_id\":\"" + id + "\",\"product_id\":\"" + productId + "\"}";
    }
    auto stored = rt::Object::create({{"identifier", id},
                                      {"productIdentifier", productId},
                                      {"quantity", quantity},
                                      {"date", frame::g::wallClockMs()},
                                      {"receipt", receipt},
                                      {"error", a.ok() ? std::string() : a.message}});
    pending_.remove("identifier", id);
    pending_.add(stored);
    const std::vector<AppTransaction> txs{fromRecord(*stored)};
    if (a.ok()) {
      if (listener_.purchased) listener_.purchased(txs);
    } else if (a.outcome == Outcome::Cancel) {
      if (listener_.cancelled) listener_.cancelled(txs);
    } else if (listener_.failed) {
      listener_.failed(txs);
    }
  });
}

void StandInAppStore::finish(const std::string& transactionIdentifier) {
  record("finish " + transactionIdentifier);
  AppTransaction tx;
  tx.identifier = transactionIdentifier;
  if (auto stored = pending_.find("identifier", transactionIdentifier)) tx = fromRecord(*stored);
  pending_.remove("identifier", transactionIdentifier);
  answerLater("finish", [this, tx](const Answer& a) {
    if (a.ok() && listener_.finished) listener_.finished({tx});
  });
}

std::vector<AppTransaction> StandInAppStore::pendingTransactions() {
  std::vector<AppTransaction> out;
  for (const auto& r : pending_.all()) out.push_back(fromRecord(*r));
  return out;
}

}  // namespace ane::sdk
