/*
 * Runs App Store purchases and resends paid ones until they are booked. Products, payments and
 * finished transactions come back through the listener: buy() leads to productsLoaded(), then
 * purchased(), and handOver() records each receipt and passes it to the caller's handler. bought()
 * or cleanOrder() finishes the transaction at the store, and only the store's answer in finished()
 * removes the record. That answer also starts the next search(), so waiting records go out one
 * after another.
 */
#include "game/ane/ANE_IOS_APP.h"

#include "engine/crypto/Base64.h"
#include "game/ane/AneKeys.h"
#include "game/ane/Resubmission.h"
#include "game/model/system/AppStorePurchases.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

constexpr const char* kTipNoProduct = "GGTIP0006";

void runKey(std::string_view key) { frame::g::event().runEventBridge(key); }
void openWaiting() { frame::g::event().runEventBridge(keys::kOpenWaiting, " ", 0, false); }
rt::Status saveSettings() {
  runKey(keys::kSaveSettings);
  return rt::okStatus();
}
// Built afresh for each use; the entries themselves live in the settings, so no state is lost
// between calls.
model::AppStorePurchases ledger() { return model::AppStorePurchases(app::AllData::getInstance().sys(), saveSettings); }

}  // namespace

ANE_IOS_APP::ANE_IOS_APP(std::shared_ptr<sdk::IAppStore> store) : store_(std::move(store)) {}

void ANE_IOS_APP::init(Continuation method) {
  gate_.hold(std::move(method));
  try {
    // With no store, or an unsupported one, neither listener nor bridges are installed, so no key
    // leads to buy() and its use of store_.
    if (store_ && store_->supported()) {
      log_.user("初始化SDK");
      store_->start();
      std::weak_ptr<ANE_IOS_APP> weak = weak_from_this();
      sdk::IAppStore::Listener l;
      // Adapts a member function taking a transaction list to a listener callback. It holds a weak
      // pointer, so answers that come after the adapter is gone are dropped.
      auto forward = [weak](void (ANE_IOS_APP::*step)(const std::vector<sdk::AppTransaction>&)) {
        return [weak, step](const std::vector<sdk::AppTransaction>& txs) {
          if (auto s = weak.lock()) ((*s).*step)(txs);
        };
      };
      l.productsLoaded = [weak](const std::vector<sdk::AppProduct>& p) {
        if (auto s = weak.lock()) s->productsLoaded(p);
      };
      l.productsRefused = [weak](const std::vector<std::string>& ids) {
        if (auto s = weak.lock()) s->productsRefused(ids);
      };
      l.purchased = forward(&ANE_IOS_APP::purchased);
      l.finished = forward(&ANE_IOS_APP::finished);
      // Cancelled and failed purchases share notPaid(); the flag changes only the wording of the
      // log.
      l.cancelled = [weak](const std::vector<sdk::AppTransaction>& txs) {
        if (auto s = weak.lock()) s->notPaid(txs, true);
      };
      l.failed = [weak](const std::vector<sdk::AppTransaction>& txs) {
        if (auto s = weak.lock()) s->notPaid(txs, false);
      };
      store_->setListener(std::move(l));
      using keys::platformKey;
      namespace v = keys::verb;
      const auto app = keys::store::kAppStore;
      bridges_.on<ANE_IOS_APP>(weak, platformKey(app, v::kBuyConsumable), [](ANE_IOS_APP& s, rt::Args a) {
        const rt::Function* handler = a.size() > 1 ? a[1].asFunction() : nullptr;
        s.buy(textArg(a, 0), handler ? *handler : rt::Function());
      });
      bridges_.on<ANE_IOS_APP>(weak, platformKey(app, v::kBought),
                               [](ANE_IOS_APP& s, rt::Args a) { s.bought(textArg(a, 0)); });
      bridges_.on<ANE_IOS_APP>(weak, platformKey(app, v::kCleanOrder),
                               [](ANE_IOS_APP& s, rt::Args a) { s.cleanOrder(textArg(a, 0)); });
      bridges_.on<ANE_IOS_APP>(weak, platformKey(app, v::kResubmit),
                               [](ANE_IOS_APP& s, rt::Args) { s.checkResubmission(); });
      bridges_.watch<ANE_IOS_APP>(weak, "accountID", [](ANE_IOS_APP& s) { s.checkResubmission(); });
      bridges_.watch<ANE_IOS_APP>(weak, "user.id", [](ANE_IOS_APP& s) { s.checkResubmission(); });
    } else {
      log_.error("SDK 不被支持");
    }
  } catch (const std::exception& e) {
    log_.caught("SDK 错误 ", e);
  }
  // Reached on every path, including an exception or an unsupported store. This adapter has no
  // set-up answer to wait for, so the start-up goes on at once.
  gate_.pass();
}

// --- purchase ---

void ANE_IOS_APP::buy(const std::string& productId, const rt::Function& handler) {
  openWaiting();
  log_.user("开始购买产品 : " + productId);
  buySucceeded_ = handler;
  store_->requestProducts({productId});
}

// Loading a product is the signal to buy it: one unit is purchased for every product in the
// answer. An empty answer therefore starts nothing.
void ANE_IOS_APP::productsLoaded(const std::vector<sdk::AppProduct>& products) {
  log_.user("获取产品详细信息成功 " + std::to_string(products.size()));
  for (const auto& p : products) {
    openWaiting();
    log_.user("标题 : " + p.title);
    log_.user("描述 : " + p.description);
    log_.user("识别码 : " + p.identifier);
    log_.user("货币 : " + p.priceLocale);
    log_.user("价格 :" + rt::Value(p.price).toString());
    appProductsLib_[p.identifier] = p;
    openWaiting();
    log_.user("开始购买消耗性产品 : " + p.identifier);
    store_->purchase(p.identifier, 1);
  }
}

// The purchase ends here, so the waiting screen opened by buy() is closed before the tip is shown.
void ANE_IOS_APP::productsRefused(const std::vector<std::string>& invalid) {
  log_.user("产品详细信息失败" + std::to_string(invalid.size()));
  for (const auto& id : invalid) log_.user("失败信息 : " + id);
  runKey(keys::kCloseWaiting);
  app::AllData::getInstance().tips_run(0, {rt::Value(kTipNoProduct)});
}

void ANE_IOS_APP::purchased(const std::vector<sdk::AppTransaction>& txs) {
  openWaiting();
  log_.user("客户端购买成功 : " + std::to_string(txs.size()));
  handOver(txs);
}

// Records every paid transaction and then passes it on, in that order, so that a run ending during
// the handler's work leaves an entry to resend. Used for direct purchase answers and for paid
// transactions that notPaid() finds pending.
void ANE_IOS_APP::handOver(const std::vector<sdk::AppTransaction>& txs) {
  log_.user("开始走 succeededToServer 的支付, 订单数量:" + std::to_string(txs.size()));
  for (const auto& tx : txs) {
    neverLog(tx.receipt);
    // Missing product details change only the log line. The transaction may come from an earlier
    // run, whose product cache is gone, and is processed all the same.
    if (appProductsLib_.count(tx.productIdentifier)) log_.user("事件桥支付 : " + tx.identifier);
    else log_.user("没有走事件桥,没有获取到产品信息 : " + tx.productIdentifier);
    print(tx);
    log_.user("算Base64 " + hidden(tx.receipt));
    encodedReceipt_ = tx.receipt.empty() ? "" : rt::base64Encode(std::string_view(tx.receipt));
    neverLog(encodedReceipt_);
    // Without a receipt there is no proof of payment to keep, so no entry is made.
    if (!encodedReceipt_.empty()) {
      const auto& info = app::AllData::getInstance().info();
      model::AppStoreTransaction paid{.identifier = tx.identifier,
                                      .productIdentifier = tx.productIdentifier,
                                      .productQuantity = tx.quantity,
                                      .receipt = tx.receipt,
                                      .error = tx.error,
                                      .date = tx.date};
      (void)ledger().recordPaid(paid, info.accountID(), info.user().id());
    }
    log_.user("HTTP认证 " + hidden(encodedReceipt_));
    if (buySucceeded_) {
      openWaiting();
      log_.user("订单号 : " + tx.identifier);
      log_.user("Base64 : " + hidden(encodedReceipt_));
      // A copy: the handler may start the next purchase, which replaces it.
      const rt::Function handler = buySucceeded_;
      handler.call(tx.identifier, encodedReceipt_);
    } else {
      log_.user("没有回调函数");
    }
  }
}

// Tells whether a transaction already has a ledger entry. notPaid() and recordUnrecordedPaid()
// rely on it to avoid handing over or recording the same payment twice.
bool ANE_IOS_APP::recorded(const std::string& identifier) const {
  for (const auto& r : app::AllData::getInstance().sys().AppTransaction().getAll())
    if (r.identifier() == identifier) return true;
  return false;
}

// Closes unpaid transactions, then goes through everything the store still has pending. Say A
// failed while B, with a receipt, and C, without one, are pending, and none is recorded: A is
// finished in the first loop, B goes to handOver() and C is finished.
void ANE_IOS_APP::notPaid(const std::vector<sdk::AppTransaction>& txs, bool cancelled) {
  const std::string prefix = cancelled ? "买卖交易取消:" : "买卖交易失败:";
  log_.user(prefix + std::to_string(txs.size()));
  std::vector<std::string> done;
  for (const auto& tx : txs) {
    print(tx);
    openWaiting();
    log_.user(prefix + tx.identifier);
    // A transaction that was paid and recorded waits for the web server, whatever this answer says.
    if (recorded(tx.identifier)) continue;
    done.push_back(tx.identifier);
    store_->finish(tx.identifier);
  }
  log_.user("得到未决定交易");
  std::vector<sdk::AppTransaction> paid;
  for (const auto& tx : store_->pendingTransactions()) {
    // The store may still list a transaction that was finished a moment ago; skipping it avoids a
    // second finish or a handover.
    if (std::find(done.begin(), done.end(), tx.identifier) != done.end()) continue;
    print(tx);
    if (!tx.receipt.empty()) {
      // A recorded transaction is neither handed over nor finished here. search() resends it, and
      // bought() or cleanOrder() finishes it.
      if (!recorded(tx.identifier)) paid.push_back(tx);
    } else {
      // Unpaid leftovers carry no money: finishing them loses nothing.
      store_->finish(tx.identifier);
    }
  }
  // Handed over after the loop, so the handlers run once all pending transactions have been
  // sorted.
  if (!paid.empty()) handOver(paid);
}

// --- booking and finishing ---

void ANE_IOS_APP::bought(const std::string& identifier) {
  openWaiting();
  store_->finish(identifier);
  frame::g::event().runEventBridge(keys::kStatTopUpDone, identifier);
}

// Leaves the ledger alone: the entry is deleted when the store confirms. If the run ends in
// between, it is still there at the next login.
void ANE_IOS_APP::cleanOrder(const std::string& identifier) { store_->finish(identifier); }

void ANE_IOS_APP::finished(const std::vector<sdk::AppTransaction>& txs) {
  log_.user("成功完成交易" + std::to_string(txs.size()));
  for (const auto& tx : txs) {
    print(tx);
    // Deleted only now that the store has let go of the transaction. Removing it earlier could let
    // a still pending payment look unrecorded and be recorded again.
    app::AllData::getInstance().sys().AppTransaction().delItem("identifier", tx.identifier);
    runKey(keys::kSaveSettings);
  }
  // Moves on to the next waiting entry. With two entries for this player, finishing the first lets
  // the second be sent without a new login.
  search();
  runKey(keys::kCloseWaiting);
}

// --- re-submission ---

void ANE_IOS_APP::checkResubmission() {
  if (!followLogin(accountId_, gameUserId_, handlerWait_, log_)) return;
  // Must precede search(), which looks only at the ledger and returns when it is empty; payments
  // added here can then go out in the same pass.
  recordUnrecordedPaid();
  search();
}

void ANE_IOS_APP::recordUnrecordedPaid() {
  // Paid transactions the store kept from a run that ended before it recorded them.
  if (!store_) return;
  for (const auto& tx : store_->pendingTransactions()) {
    // Only transactions with a receipt count as paid. Those already in the ledger are skipped, so
    // running this at every login adds no duplicates.
    if (tx.receipt.empty() || recorded(tx.identifier)) continue;
    neverLog(tx.receipt);
    model::AppStoreTransaction paid{.identifier = tx.identifier,
                                    .productIdentifier = tx.productIdentifier,
                                    .productQuantity = tx.quantity,
                                    .receipt = tx.receipt,
                                    .error = tx.error,
                                    .date = tx.date};
    (void)ledger().recordPaid(paid, accountId_, gameUserId_);
  }
}

// Sends at most one entry per call, chosen for the current account and role. The next call comes
// from finished(), a new login or the callback given to find().
void ANE_IOS_APP::search() {
  auto records = app::AllData::getInstance().sys().AppTransaction().getAll();
  if (records.empty()) return;
  log_.user("查找合适的补单");
  const auto candidate = resubmissionCandidate(records, accountId_, gameUserId_);
  if (!candidate) return;
  auto& record = records[*candidate];
  log_.user("客户端自动补单 : " + record.identifier());
  std::weak_ptr<ANE_IOS_APP> weak = weak_from_this();
  const auto handler = handlerWait_.find(keys::kAppReceiptHandler, [weak] {
    if (auto s = weak.lock()) s->search();
  });
  // The send count is raised only when a handler exists, so waiting for one does not count as an
  // attempt.
  if (!handler) return;
  record.setSendTimes(record.sendTimes() + 1);
  const std::string identifier = record.identifier();
  const std::string base64 = record.base64();
  neverLog(base64);
  handler->call(identifier, base64);
}

// The receipt goes through hidden(). For a transaction that refers to an original one, the
// original is printed in full as well, indented three more spaces per level.
void ANE_IOS_APP::print(const sdk::AppTransaction& tx, const std::string& indent) {
  log_.user(indent + "-------------------开始打印订单----------------------");
  log_.user(indent + "交易ID :" + tx.identifier);
  log_.user(indent + "商品ID : " + tx.productIdentifier);
  log_.user(indent + "商品数量 : " + std::to_string(tx.quantity));
  log_.user(indent + "交易时间 : " + rt::Value(tx.date).toString());
  log_.user(indent + "交易收据 : " + hidden(tx.receipt));
  log_.user(indent + "交易错误 : " + tx.error);
  log_.user(indent + "原始交易 : " + (tx.original ? tx.original->identifier : std::string()));
  if (tx.original) print(*tx.original, indent + "   ");
  log_.user(indent + "---------结束打印订单----------------------------");
}

}  // namespace ane
