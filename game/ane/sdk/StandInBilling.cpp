#include "game/ane/sdk/StandInBilling.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "frame/g.h"
#include "game/ane/sdk/SdkError.h"
#include "game/ane/sdk/StandInAppStore.h"

namespace ane::sdk {

StandInBilling::StandInBilling(Script script, std::filesystem::path pendingFile)
    : StandInSdk("billing", std::move(script)), owned_(std::move(pendingFile)) {}

void StandInBilling::start() {
  record("start");
  throwScriptedError(script(), "startError");
  startScriptedEvents();
}

void StandInBilling::setup(const std::string& publicKey) {
  record("setup");
  publicKey_ = publicKey;
  answerLater("setup", [this](const Answer& a) {
    if (a.ok()) {
      if (listener_.setupSucceeded) listener_.setupSucceeded();
    } else if (listener_.setupFailed) {
      listener_.setupFailed(std::to_string(a.code), a.text("data"), a.message);
    }
  });
}

void StandInBilling::getProducts(const std::vector<std::string>& ids) {
  std::string call = "products";
  for (const auto& id : ids) call += " " + id;
  record(call);
  answerLater("products", [this, ids](const Answer& a) {
    if (!a.ok()) {
      if (a.value("invalid").toBoolean()) {
        if (listener_.productInvalid) listener_.productInvalid(std::to_string(a.code), a.message, {});
      } else if (listener_.productsFailed) {
        listener_.productsFailed(a.text("data"), {});
      }
      return;
    }
    std::vector<BillingProduct> products;
    if (const rt::Array* list = a.value("products").asArray()) {
      for (const auto& v : list->items())
        if (const rt::Object* o = v.asObject())
          products.push_back({o->get("id").toString(), o->get("title").toString(), o->get("description").toString(),
                              o->get("price").toNumber(), o->get("priceString").toString(), "stand-in"});
    } else {
      for (const auto& id : ids) products.push_back({id, id, "", 1.1, "1.1", "stand-in"});
    }
    if (listener_.productsLoaded) listener_.productsLoaded(products);
  });
}

BillingPurchase StandInBilling::makePurchase(const std::string& productId, int32_t quantity, std::string transactionId) {
  BillingPurchase p;
  p.productId = productId;
  p.quantity = quantity;
  p.transactionId = transactionId.empty()
                        ? "GPA." + std::to_string(static_cast<int64_t>(frame::g::wallClockMs())) + "-" +
                              std::to_string(++counter_)
                        : std::move(transactionId);
  p.transactionDate = frame::g::wallClockMs();
  p.transactionReceipt = "purchase-token-" + p.transactionId;
  p.signature = "signature-of-" + p.transactionId;
  p.originalMessage = "{\"orderId\":\"" + p.transactionId + "\",\"productId\":\"" + productId + "\"}";
  p.transactionState = "purchased";
  return p;
}

std::shared_ptr<rt::Object> StandInBilling::toRecord(const BillingPurchase& p) {
  return rt::Object::create({{"productId", p.productId},
                             {"quantity", p.quantity},
                             {"signature", p.signature},
                             {"error", p.error},
                             {"errorCode", p.errorCode},
                             {"originalMessage", p.originalMessage},
                             {"transactionId", p.transactionId},
                             {"transactionDate", p.transactionDate},
                             {"transactionReceipt", p.transactionReceipt},
                             {"transactionState", p.transactionState}});
}

BillingPurchase StandInBilling::fromRecord(const rt::Object& o) {
  BillingPurchase p;
  p.productId = o.get("productId").toString();
  p.quantity = o.get("quantity").toInt32();
  p.signature = o.get("signature").toString();
  p.error = o.get("error").toString();
  p.errorCode = o.get("errorCode").toString();
  p.originalMessage = o.get("originalMessage").toString();
  p.transactionId = o.get("transactionId").toString();
  p.transactionDate = o.get("transactionDate").toNumber();
  p.transactionReceipt = o.get("transactionReceipt").toString();
  p.transactionState = o.get("transactionState").toString();
  return p;
}

BillingPurchase StandInBilling::addOwned(const std::string& productId, const std::string& transactionId) {
  BillingPurchase p = makePurchase(productId, 1, transactionId);
  owned_.add(toRecord(p));
  return p;
}

bool StandInBilling::purchase(const std::string& productId, int32_t quantity) {
  record("purchase " + productId);
  if (!script().flag("purchaseAccepted", true)) return false;
  answerLater("purchase", [this, productId, quantity](const Answer& a) {
    if (a.ok()) {
      const int count = static_cast<int>(std::clamp(a.number("count", 1), 0.0, 20.0));
      const rt::Array* ids = a.value("transactionIds").asArray();
      std::vector<BillingPurchase> purchases;
      for (int i = 0; i < count; ++i) {
        const rt::Value named = ids ? ids->get(i) : rt::Value();
        BillingPurchase p = makePurchase(productId, quantity, named.isNullish() ? "" : named.toString());
        owned_.add(toRecord(p));
        purchases.push_back(std::move(p));
      }
      if (listener_.purchaseSucceeded) listener_.purchaseSucceeded(std::to_string(a.code), purchases);
    } else if (a.outcome == Outcome::Cancel) {
      if (listener_.purchaseCancelled) listener_.purchaseCancelled(std::to_string(a.code), {});
    } else if (listener_.purchaseFailed) {
      listener_.purchaseFailed(std::to_string(a.code), a.message, {});
    }
  });
  return true;
}

void StandInBilling::consume(const BillingPurchase& purchase) {
  record("consume " + purchase.transactionId);
  answerLater("consume", [this, purchase](const Answer& a) {
    if (a.ok()) {
      owned_.remove("transactionId", purchase.transactionId);
      if (listener_.consumeSucceeded) listener_.consumeSucceeded(purchase);
    } else if (listener_.consumeFailed) {
      listener_.consumeFailed(purchase);
    }
  });
}

void StandInBilling::restorePurchases() {
  record("restore");
  answerLater("restore", [this](const Answer& a) {
    if (!a.ok()) {
      if (listener_.restoreFailed) listener_.restoreFailed();
      return;
    }
    std::vector<BillingPurchase> purchases;
    for (const auto& r : owned_.all()) purchases.push_back(fromRecord(*r));
    if (listener_.restoreSucceeded) listener_.restoreSucceeded(purchases);
  });
}

}  // namespace ane::sdk
