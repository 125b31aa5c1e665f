/*
 * Drives store purchases from set-up to consumption and keeps the paid ones in a ledger inside the
 * saved settings. A purchase runs from buy() through the product query, productsLoaded() and
 * purchased() to the caller's handler, each step started by the store's answer to the one before.
 * productId_ and buySucceeded_ carry the request across those answers, so a later buy() replaces
 * an earlier one. A login change starts a second path, checkResubmission() to search(), which
 * resends a recorded purchase or asks the store what is still owned. init() must run first, as it
 * installs the listener and bridges.
 */
#include "game/ane/ANE_Distriqt_AppBilling.h"

#include "frame/time/TimeObj.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/Resubmission.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system/GooglePlayPurchases.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

void runKey(std::string_view key) { frame::g::event().runEventBridge(key); }
void openWaiting() { frame::g::event().runEventBridge(keys::kOpenWaiting, " ", 0, false); }
// The save step given to GooglePlayPurchases. It reports ok in every case, so the ledger does not
// learn from it how the save went.
rt::Status saveSettings() {
  runKey(keys::kSaveSettings);
  return rt::okStatus();
}
model::SystemModel& sys() { return app::AllData::getInstance().sys(); }

}  // namespace

ANE_Distriqt_AppBilling::ANE_Distriqt_AppBilling(std::shared_ptr<sdk::IBilling> billing, std::string publicKey)
    : billing_(std::move(billing)), publicKey_(std::move(publicKey)) {}

// The start-up continuation is held here and released by whichever comes first: a set-up answer,
// the timer, or the catch block below. The object must already be owned by a shared_ptr, because
// weak_from_this() otherwise yields an empty pointer and the callbacks would do nothing.
void ANE_Distriqt_AppBilling::init(Continuation method) {
  gate_.hold(std::move(method));
  try {
    log_.user("初始化SDK");
    // Throwing here skips the bridge registration too, so without a service no key leads to code
    // that uses billing_.
    if (!billing_) throw std::runtime_error("no billing service");
    billing_->start();
    std::weak_ptr<ANE_Distriqt_AppBilling> weak = weak_from_this();
    // Wraps a step so that it runs only while the adapter is alive. The service keeps the listener
    // and the adapter keeps the service, so capturing a shared_ptr would form a cycle that never
    // frees either; a late answer after destruction is simply dropped.
    auto with = [weak](auto step) {
      return [weak, step](auto&&... args) {
        if (auto s = weak.lock()) step(*s, args...);
      };
    };
    sdk::IBilling::Listener l;
    l.setupSucceeded = with([](ANE_Distriqt_AppBilling& s) { s.setupSucceeded(); });
    l.setupFailed = with([](ANE_Distriqt_AppBilling& s, const std::string& c, const std::string& d,
                            const std::string& m) { s.setupFailed(c, d, m); });
    l.productsLoaded =
        with([](ANE_Distriqt_AppBilling& s, const std::vector<sdk::BillingProduct>& p) { s.productsLoaded(p); });
    l.productsFailed = with([](ANE_Distriqt_AppBilling& s, const std::string& data,
                               const std::vector<sdk::BillingPurchase>& p) { s.failure("产品获取失败" + data, p); });
    l.productInvalid = with([](ANE_Distriqt_AppBilling& s, const std::string& code, const std::string& message,
                               const std::vector<sdk::BillingPurchase>& p) {
      s.failure("无效的产品:" + code + ":" + message, p);
    });
    l.purchaseCancelled = with([](ANE_Distriqt_AppBilling& s, const std::string& code,
                                  const std::vector<sdk::BillingPurchase>& p) { s.failure("购买取消 : " + code, p); });
    l.purchaseFailed = with([](ANE_Distriqt_AppBilling& s, const std::string& code, const std::string& message,
                               const std::vector<sdk::BillingPurchase>& p) {
      s.failure("购买失败 : " + code + " message:" + message, p);
    });
    l.purchaseSucceeded = with([](ANE_Distriqt_AppBilling& s, const std::string& code,
                                  const std::vector<sdk::BillingPurchase>& p) { s.purchased(code, p); });
    // A notice is only logged: nothing is recorded and the waiting screen stays as it is.
    l.purchaseNotice = with([](ANE_Distriqt_AppBilling& s, const std::string& notice,
                               const std::vector<sdk::BillingPurchase>&) { s.log_.user("购买通知 : " + notice); });
    l.restoreSucceeded =
        with([](ANE_Distriqt_AppBilling& s, const std::vector<sdk::BillingPurchase>& p) { s.restored(p); });
    l.restoreFailed = with([](ANE_Distriqt_AppBilling& s) { s.log_.user("恢复失败"); });
    l.consumeSucceeded = with([](ANE_Distriqt_AppBilling& s, const sdk::BillingPurchase& p) {
      s.log_.user("消耗成功:" + p.productId);
      s.print(p);
    });
    l.consumeFailed = with([](ANE_Distriqt_AppBilling& s, const sdk::BillingPurchase&) { s.log_.user("消耗失败"); });
    billing_->setListener(std::move(l));

    bridges_.on<ANE_Distriqt_AppBilling>(weak, keys::kBillingPay, [](ANE_Distriqt_AppBilling& s, rt::Args a) {
      // A missing or non-function second argument becomes an empty handler. The purchase is then
      // still recorded, but purchased() hands it to nobody.
      const rt::Function* handler = a.size() > 1 ? a[1].asFunction() : nullptr;
      s.buy(textArg(a, 0), handler ? *handler : rt::Function());
    });
    bridges_.on<ANE_Distriqt_AppBilling>(weak, keys::kBillingClean,
                                         [](ANE_Distriqt_AppBilling& s, rt::Args a) { s.cleanOrder(textArg(a, 0)); });
    bridges_.on<ANE_Distriqt_AppBilling>(weak, keys::kBillingResubmit,
                                         [](ANE_Distriqt_AppBilling& s, rt::Args) { s.checkResubmission(); });
    // Account and role ids can change separately, so both are watched; checkResubmission() decides
    // through followLogin() whether a change is worth acting on.
    bridges_.watch<ANE_Distriqt_AppBilling>(weak, "accountID", [](ANE_Distriqt_AppBilling& s) { s.checkResubmission(); });
    bridges_.watch<ANE_Distriqt_AppBilling>(weak, "user.id", [](ANE_Distriqt_AppBilling& s) { s.checkResubmission(); });
    // Comes last because the store may answer at once, and the listener has to be in place by
    // then.
    setup();
  } catch (const std::exception& e) {
    log_.caught("SDK 错误 ", e);
    // No set-up answer can be relied on after an exception, so the start-up is released here
    // instead of waiting.
    gate_.pass();
  }
  ANE_RUN::andExitListener();
}

// --- set-up ---

void ANE_Distriqt_AppBilling::setup() {
  log_.user("初始化 Setup");
  listeningSetup_ = true;
  std::weak_ptr<ANE_Distriqt_AppBilling> weak = weak_from_this();
  // The callback only logs and leaves listeningSetup_ set, so an answer arriving after the 60000
  // ms still completes the set-up.
  gate_.bound(kSetupTimer, kSetupWaitMs, [weak] {
    if (auto s = weak.lock()) s->log_.user("setup 时间到,强行绕过");
  });
  billing_->setup(publicKey_);
}

void ANE_Distriqt_AppBilling::setupSucceeded() {
  // Accepts one answer per setup() call: the flag falls with the first, and repeats are ignored.
  if (!listeningSetup_) return;
  gate_.cancelBound();
  log_.user("setup 成功,进入恢复购买");
  if (isSetup_) return;
  listeningSetup_ = false;
  isSetup_ = true;
  gate_.pass();
  // productId_ is empty on a plain start. It is filled when buy() had to wait for this set-up, and
  // the purchase then resumes here.
  if (!productId_.empty()) askProduct();
}

void ANE_Distriqt_AppBilling::setupFailed(const std::string& code, const std::string& data, const std::string& message) {
  if (!listeningSetup_) return;
  gate_.cancelBound();
  log_.user("setup 失败 code:" + code + " data:" + data + " msg:" + message);
  listeningSetup_ = false;
  isSetup_ = false;
  // Drops the waiting purchase, so that a later successful set-up does not start buying something
  // the player asked for long before.
  productId_.clear();
  runKey(keys::kCloseWaiting);
  gate_.pass();
}

// --- purchase ---

void ANE_Distriqt_AppBilling::buy(const std::string& productId, const rt::Function& handler) {
  openWaiting();
  buySucceeded_ = handler;
  productId_ = productId;
  if (isSetup_) askProduct();
  else setup();
}

void ANE_Distriqt_AppBilling::askProduct() {
  log_.user("获取产品 : " + productId_);
  if (!productId_.empty()) billing_->getProducts({productId_});
}

// Continues the purchase once the store has described the product. The details are cached by
// product id because record() later takes the price from them; a purchase answer itself brings no
// price into the ledger.
void ANE_Distriqt_AppBilling::productsLoaded(const std::vector<sdk::BillingProduct>& products) {
  log_.user("加载产品");
  for (const auto& p : products) {
    log_.user("-------------------------");
    log_.user("ID   : " + p.id);
    log_.user("标题 : " + p.title);
    log_.user("描述 : " + p.description);
    log_.user("价格 : " + rt::Value(p.price).toString());
    log_.user("价格 : " + p.priceString);
    log_.user("源码 : " + p.source);
    log_.user("---------加载产品--------");
    productInfo_[p.id] = p;
  }
  if (productId_.empty()) return;
  log_.user("购买产品 : " + productId_);
  if (!isSetup_) {
    log_.user("SDK没有初始化完毕");
    return;
  }
  // The result only says whether the request was taken. The outcome arrives later through
  // purchaseSucceeded, purchaseCancelled or purchaseFailed.
  const bool taken = billing_->purchase(productId_, 1);
  log_.user(std::string("购买产品 : ") + (taken ? "true" : "false"));
}

// Common end of failed product queries, invalid products, cancelled and failed purchases. Only the
// first purchase is printed and the list may be empty; closing the waiting screen gives the player
// control back.
void ANE_Distriqt_AppBilling::failure(const std::string& line, const std::vector<sdk::BillingPurchase>& purchases) {
  log_.user(line);
  if (!purchases.empty()) print(purchases.front());
  runKey(keys::kCloseWaiting);
}

std::optional<model::GoogleTransactionInfo> ANE_Distriqt_AppBilling::recordOf(const std::string& transactionId) const {
  for (auto& r : sys().GoogleTransaction().getAll())
    if (r.transactionId() == transactionId) return r;
  return std::nullopt;
}

// Returns the ledger entry for a purchase, creating it if needed. The transaction id is the key,
// so reporting the same purchase twice, once by the purchase answer and once by a restore, yields
// the first entry instead of a second one.
model::GoogleTransactionInfo ANE_Distriqt_AppBilling::record(const sdk::BillingPurchase& p, uint32_t accountId,
                                                             uint32_t gameUserId) {
  neverLog(p.transactionReceipt);
  neverLog(p.signature);
  neverLog(p.originalMessage);
  if (auto kept = recordOf(p.transactionId)) return *kept;
  model::GooglePurchase paid{.productId = p.productId,
                             .quantity = p.quantity,
                             .signature = p.signature,
                             .error = p.error,
                             .errorCode = p.errorCode,
                             .originalMessage = p.originalMessage,
                             .transactionId = p.transactionId,
                             .transactionDate = p.transactionDate,
                             .transactionReceipt = p.transactionReceipt,
                             .transactionState = p.transactionState};
  model::GoogleProductDetails details;
  auto known = productInfo_.find(p.productId);
  if (known != productInfo_.end()) details = {known->second.price, known->second.priceString};
  model::GooglePlayPurchases ledger(sys(), saveSettings);
  // Price details are passed only if the product was loaded in this run. A restored purchase
  // usually has none, because productInfo_ starts empty, and nullptr tells the ledger so.
  auto made = ledger.recordPaid(paid, known != productInfo_.end() ? &details : nullptr, accountId, gameUserId,
                                frame::g::time().getTime());
  if (made.ok()) return made.value();
  return *recordOf(p.transactionId);
}

// Each purchase is recorded before the handler sees it, so a run that ends during the handler's
// work still leaves an entry to resend at a later login. The ids are read at this moment, so the
// entry belongs to whoever is logged in when the answer arrives.
void ANE_Distriqt_AppBilling::purchased(const std::string& code, const std::vector<sdk::BillingPurchase>& purchases) {
  const auto& info = app::AllData::getInstance().info();
  for (const auto& p : purchases) {
    log_.user("购买成功 : " + code + " 产品 : " + p.productId);
    neverLog(p.transactionReceipt);
    neverLog(p.signature);
    neverLog(p.originalMessage);
    print(p);
    auto kept = record(p, info.accountID(), info.user().id());
    openWaiting();
    log_.user("记录订单 : " + p.transactionId);
    if (buySucceeded_) {
      // The handler may call buy() again, which assigns buySucceeded_; the copy keeps the running
      // function alive.
      const rt::Function handler = buySucceeded_;
      handler.call(rt::Value(kept.getObject()));
    }
  }
}

void ANE_Distriqt_AppBilling::cleanOrder(const std::string& transactionId) {
  // Booked by the web server: now the purchase may be used up at the store.
  if (auto kept = recordOf(transactionId)) {
    // The store object is rebuilt from the ledger, because the purchase may date from an earlier
    // run whose answer is no longer in memory.
    sdk::BillingPurchase p;
    p.productId = kept->productId();
    p.quantity = kept->quantity();
    p.transactionId = kept->transactionId();
    p.transactionReceipt = kept->transactionReceipt();
    p.signature = kept->signature();
    if (isSetup_) billing_->consume(p);
  }
  // The settings save answers through its own bridge; nothing comes back to act on here.
  (void)model::GooglePlayPurchases(sys(), saveSettings).clearOrder(transactionId);
}

// Takes in purchases the store still owns. Those already in the ledger are passed over, and
// nothing is recorded while either login id is 0, since an entry needs an owner.
void ANE_Distriqt_AppBilling::restored(const std::vector<sdk::BillingPurchase>& purchases) {
  log_.user("恢复成功");
  bool recordedNew = false;
  for (const auto& p : purchases) {
    neverLog(p.transactionReceipt);
    neverLog(p.signature);
    neverLog(p.originalMessage);
    log_.user("-------------------------");
    log_.user("ID   : " + p.productId);
    log_.user("交易编号 : " + p.transactionId);
    log_.user("---------恢复产品--------");
    // Owned but never booked: recorded for the player logged in now, so it goes to the web server.
    if (accountId_ != 0 && gameUserId_ != 0 && !recordOf(p.transactionId)) {
      record(p, accountId_, gameUserId_);
      recordedNew = true;
    }
  }
  // search() finds a filled ledger this time and can send an entry, so it does not ask for another
  // restore. If something already went out during this login, the new entries wait for a later
  // one.
  if (recordedNew && !sentThisLogin_) search();
}

// --- re-submission ---

void ANE_Distriqt_AppBilling::checkResubmission() {
  // accountId_ and gameUserId_ are handed to followLogin(), the only place in this class where
  // they can change. A false answer means there is no new login to serve, and the sent mark stays.
  if (!followLogin(accountId_, gameUserId_, handlerWait_, log_)) return;
  sentThisLogin_ = false;
  search();
}

// With an empty ledger it asks the store for owned purchases and ends; restored() calls it again
// if that brought something new. With entries present it picks at most one for the current account
// and role and passes it to the receipt handler.
void ANE_Distriqt_AppBilling::search() {
  auto records = sys().GoogleTransaction().getAll();
  if (records.empty()) {
    log_.user("SDK进入补单流程");
    if (isSetup_) billing_->restorePurchases();
    else log_.user("SDK没有初始化完毕");
    return;
  }
  log_.user("查找合适的补单");
  const auto candidate = resubmissionCandidate(records, accountId_, gameUserId_);
  if (!candidate) return;
  auto& kept = records[*candidate];
  log_.user("客户端自动补单 : " + kept.transactionId());
  std::weak_ptr<ANE_Distriqt_AppBilling> weak = weak_from_this();
  const auto handler = handlerWait_.find(keys::kGoogleReceiptHandler, [weak] {
    if (auto s = weak.lock()) s->search();
  });
  // Without a registered handler nothing is counted as sent. The callback given to find() runs the
  // whole search again, so the candidate is chosen afresh from the ledger as it is then.
  if (!handler) return;
  // Set before the call, so that a restore answered while the handler is running does not send a
  // second entry.
  sentThisLogin_ = true;
  kept.setSendTimes(kept.sendTimes() + 1);
  neverLog(kept.transactionReceipt());
  neverLog(kept.signature());
  handler->call(rt::Value(kept.getObject()));
}

// Signature, original message and receipt go through hidden(). A purchase that refers to an
// original one prints it recursively, three spaces further in at each level.
void ANE_Distriqt_AppBilling::print(const sdk::BillingPurchase& p, const std::string& indent) {
  const std::string at = indent;
  log_.user(at + "---------打印订单----------");
  log_.user(at + "productId   : " + p.productId);
  log_.user(at + "数量 : " + std::to_string(p.quantity));
  log_.user(at + "签名 : " + hidden(p.signature));
  log_.user(at + "错误 : " + p.error);
  log_.user(at + "错误编码 : " + p.errorCode);
  log_.user(at + "原始信息 : " + hidden(p.originalMessage));
  if (p.original) print(*p.original, indent + "   ");
  log_.user(at + "交易编号 : " + p.transactionId);
  log_.user(at + "交易时间 : " + rt::Value(p.transactionDate).toString());
  log_.user(at + "交易收据 : " + hidden(p.transactionReceipt));
  log_.user(at + "交易状态 : " + p.transactionState);
  log_.user(at + "----------------------------");
}

}  // namespace ane
