/*
 * Links the union SDK to the game in both directions. Each init releases the start-up, installs
 * the report handler, starts the SDK and then registers bridge calls, through which the game's
 * requests reach the SDK. Reports come back as a kind with a code or text; the rules in UnionRules
 * judge them, and the adapter then updates the saved account or asks about the top-up. A paid
 * report credits nothing by itself here: it leads to askTopUp.
 */
#include "game/ane/union/UnionAdapters.h"

#include "engine/value/Json.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/ane/tables/UnionRules.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"

namespace ane {
namespace {

// Builds the keys of the login edition under kUnion; the payment-only adapters register theirs
// under kUnionAndroid and kUnionIos.
std::string hvt(std::string_view verb) { return keys::platformKey(keys::store::kUnion, verb); }

// Copies field by field, which keeps the SDK's type out of the rules. A field added to
// UnionPayRecord reaches the SDK only if it is copied here as well.
sdk::UnionSdk::PayInfo payInfo(const tables::UnionPayRecord& r) {
  sdk::UnionSdk::PayInfo p;
  p.serverName = r.serverName;
  p.appOrderId = r.appOrderId;
  p.productId = r.productId;
  p.price = r.price;
  p.userName = r.userName;
  p.userId = r.userId;
  p.privateInfo = r.privateInfo;
  return p;
}

}  // namespace

// --- Android, with login ---

ANE_AND_HVT::ANE_AND_HVT(std::shared_ptr<sdk::UnionSdk> sdk, UnionSettings settings)
    : StoreAdapter("ANE_AND_HVT", "[安卓HVT]"), sdk_(std::move(sdk)), settings_(std::move(settings)) {}

void ANE_AND_HVT::init(app::Continuation method) {
  // The continuation is held and passed on before the SDK is touched, so an exception from the SDK
  // can't stop the start-up.
  gate_.hold(std::move(method));
  gate_.pass();
  // Must come before the login at the end of init, whose report may store a new account.
  if (settings_.hasUserInfo) clearAccount();
  using Self = ANE_AND_HVT;
  try {
    log_.user("SDK 初始化 渠道 : " + settings_.channel);
    // The handler is in place before start, so a report made during the start already has a
    // receiver.
    listenReports(*sdk_, &Self::onReport);
    sdk_->start(settings_.appId, settings_.appKey, settings_.channel);
    bridge<Self>(hvt(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.login();
      return rt::Value();
    });
    bridge<Self>(hvt(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.log_.user("注销");
      s.sdk_->logout();
      return rt::Value();
    });
    bridge<Self>(hvt(keys::verb::kUserCenter), [](Self& s, rt::Args) {
      s.log_.user("用户中心");
      s.sdk_->userCentre();
      return rt::Value();
    });
    bridge<Self>(hvt(keys::verb::kForum), [](Self& s, rt::Args) {
      s.log_.user("进去BBS");
      s.sdk_->bbs();
      return rt::Value();
    });
    // The three capability keys let the game ask what this channel offers; the matching actions
    // above call the SDK without checking it themselves.
    bridge<Self>(keys::capabilityKey(keys::store::kUnion, keys::verb::kUserCenter),
                 [](Self& s, rt::Args) { return rt::Value(s.sdk_->hasUserCentre()); });
    bridge<Self>(keys::capabilityKey(keys::store::kUnion, keys::verb::kLogout),
                 [](Self& s, rt::Args) { return rt::Value(s.sdk_->hasLogout()); });
    bridge<Self>(keys::capabilityKey(keys::store::kUnion, keys::verb::kForum),
                 [](Self& s, rt::Args) { return rt::Value(s.sdk_->hasBBS()); });
    bridge<Self>(hvt(keys::verb::kPay), [](Self& s, rt::Args a) {
      // Expected order: order id, price in hundredths, product id, private info. Too few arguments
      // or an empty order id end the call with an error line and no payment.
      if (a.size() < 4 || textArg(a, 0).empty()) {
        s.log_.error("支付缺少参数");
        return rt::Value();
      }
      s.sdk_->pay(payInfo(tables::hvtPayRecord(textArg(a, 0), intArg(a, 1), intArg(a, 2), textArg(a, 3))));
      return rt::Value();
    });
    // Login starts by itself, after the bridge calls are registered. If something above throws,
    // this is skipped along with the registrations not yet made.
    login();
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
  // Outside the try block, so the exit listener is requested even after the SDK failed to start.
  ANE_RUN::andExitListener();
}

void ANE_AND_HVT::login() {
  log_.user("用户登录");
  sdk_->login();
}

void ANE_AND_HVT::onReport(const sdk::StoreReport& r) {
  if (r.kind == "login") {
    const tables::UnionLogin login = tables::unionLogin(r.level);
    // The session serves as the login's proof, so it is given to neverLog before the first line
    // about this report is written.
    neverLog(login.session);
    log_.user("登录回调 : " + std::to_string(login.code));
    if (login.ok) {
      log_.user("登录成功 userId : " + login.uid);
      storeAccount(login.uid, login.session);
    } else {
      log_.user("登陆失败/取消/未知");
      // A cancelled or failed login also drops the saved account, so no earlier one stays behind.
      clearAccount();
    }
  } else if (r.kind == "logout") {
    const tables::UnionLogout logout = tables::unionLogout(r.level);
    if (logout.ok) {
      log_.user("注销成功 : " + logout.msg);
      // The account is cleared before the login window opens. A failed logout leaves both the
      // account and the screen as they were.
      clearAccount();
      openLoginWindow();
    } else {
      log_.user("注销失败 : " + logout.msg);
    }
  } else if (r.kind == "pay") {
    if (r.code == tables::kUnionSuccess) {
      log_.user("支付成功");
      askTopUp();
    } else {
      log_.user("支付取消/失败/未知");
    }
  }
}

// --- Android, payment only ---

ANE_AND_Hvtane::ANE_AND_Hvtane(std::shared_ptr<sdk::UnionSdk> sdk, UnionSettings settings)
    : StoreAdapter("ANE_AND_Hvtane", "[安卓HVT]"), sdk_(std::move(sdk)), settings_(std::move(settings)) {}

void ANE_AND_Hvtane::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  using Self = ANE_AND_Hvtane;
  try {
    log_.user("初始化SDK");
    // The SDK keeps this callback while the adapter holds the SDK; a strong pointer here would
    // make a cycle that frees neither. With the weak one, a report after the adapter's end is
    // dropped. The adapter must already be owned by a shared_ptr when init runs, or the lock fails
    // for every report.
    std::weak_ptr<StoreAdapter> weak = weak_from_this();
    sdk_->setReportSink([weak](const sdk::StoreReport& r) {
      auto s = weak.lock();
      if (!s || r.kind != "pay") return;
      // The cast is valid because the weak pointer was taken from this very object.
      auto& self = static_cast<Self&>(*s);
      self.log_.user("onPayFinish : " + std::to_string(r.code));
      if (r.code == tables::kUnionSuccess) self.askTopUp();
    });
    sdk_->start(settings_.appId, settings_.appKey, settings_.channel);
    bridge<Self>(keys::platformKey(keys::store::kUnionAndroid, keys::verb::kPay), [](Self& s, rt::Args a) {
      // Expected order: user id, user name, order id, price, product id, private info. The order
      // id is therefore checked at index 2, not 0.
      if (a.size() < 6 || textArg(a, 2).empty()) {
        s.log_.error("支付缺少参数");
        return rt::Value();
      }
      s.log_.user("传送支付");
      s.sdk_->pay(payInfo(
          tables::hvtanePayRecord(intArg(a, 0), textArg(a, 1), textArg(a, 2), intArg(a, 3), intArg(a, 4), textArg(a, 5))));
      return rt::Value();
    });
  } catch (const std::exception& e) {
    log_.caught("SDK 错误 ", e);
  }
  ANE_RUN::andExitListener();
}

// --- iOS, payment only ---

ANE_IOS_Hvtane::ANE_IOS_Hvtane(std::shared_ptr<sdk::UnionSdk> sdk, UnionSettings settings)
    : StoreAdapter("ANE_IOS_Hvtane", "[HVTSDK]"), sdk_(std::move(sdk)), settings_(std::move(settings)) {}

void ANE_IOS_Hvtane::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  using Self = ANE_IOS_Hvtane;
  try {
    log_.user("初始化SDK");
    // Set before start for the same reason as in ANE_AND_HVT: early notifications need a receiver.
    listenReports(*sdk_, &Self::note);
    sdk_->start(settings_.appId, settings_.appKey, settings_.channel);
    bridge<Self>(keys::platformKey(keys::store::kUnionIos, keys::verb::kPay), [](Self& s, rt::Args a) {
      s.pay(a);
      return rt::Value();
    });
  } catch (const std::exception& e) {
    log_.caught("SDK 错误 ", e);
  }
}

void ANE_IOS_Hvtane::pay(rt::Args a) {
  // Expected order: order id, product id, price, private info. Product id and price are swapped
  // compared with the Android login edition; the player comes from the user model, not from the
  // caller.
  if (a.size() < 4 || textArg(a, 0).empty()) {
    log_.error("支付缺少参数");
    return;
  }
  const auto user = app::AllData::getInstance().info().user();
  const std::string order = tables::iosUnionOrder(textArg(a, 0), intArg(a, 1), intArg(a, 2), user.name(),
                                                  static_cast<int64_t>(user.id()), textArg(a, 3));
  log_.user("支付JSON : " + order);
  // A refused request ends with an alert and without a question to the server.
  if (!sdk_->payJson(order)) {
    closableAlert("支付申请失败", "支付申请失败,请重试!");
    log_.error("支付申请失败");
    return;
  }
  // Asks as soon as the SDK accepts the order. A later success notification asks again through
  // note.
  askTopUp();
}

void ANE_IOS_Hvtane::note(const sdk::StoreReport& r) {
  if (r.kind != "note") return;
  log_.user("HVTCallback : " + r.level + " " + r.level + " Data:" + tables::dataText(r.data));
  // Starting from Other makes an unknown level count as a reason to ask: "payOrderFailed" asks
  // nothing, while an unlisted name does.
  tables::UnionNote n = tables::UnionNote::Other;
  if (r.level == "waitingForPay") n = tables::UnionNote::WaitingForPay;
  else if (r.level == "payOrderFailed") n = tables::UnionNote::OrderFailed;
  else if (r.level == "otherFailure") n = tables::UnionNote::OtherFailure;
  else if (r.level == "payOrderSucceeded") n = tables::UnionNote::OrderSucceeded;
  if (tables::unionNoteQueries(n)) askTopUp();
}

}  // namespace ane
