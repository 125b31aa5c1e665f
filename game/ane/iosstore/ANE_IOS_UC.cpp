/*
 * Carries UC's login and payment by reacting to SDK reports. init lets the start-up go on,
 * registers callback and starts the SDK; the later steps follow from the kind and code of each
 * report. A successful init report installs the bridge functions and begins a login, and login and
 * logout reports store or clear the account. paying_ ties the pay bridge to the two reports that
 * can end a payment.
 */
#include "game/ane/iosstore/ANE_IOS_UC.h"

#include "engine/value/Json.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/app/AllData.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kUC, verb); }
constexpr int64_t kOk = 1;

}  // namespace

ANE_IOS_UC::ANE_IOS_UC(std::shared_ptr<sdk::UcSdk> sdk, Settings settings)
    : StoreAdapter("ANE_IOS_UC", "[苹果UC]"), sdk_(std::move(sdk)), settings_(settings) {}

void ANE_IOS_UC::init(app::Continuation method) {
  // The gate is passed before the SDK is touched, so the start-up depends neither on the SDK
  // starting nor on a report arriving.
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  try {
    log_.user("初始化SDK");
    // Registered before start, so a report raised during the start already finds callback.
    listenReports(*sdk_, &ANE_IOS_UC::callback);
    log_.user("显示悬浮按钮");
    sdk_->showFloatButton(0, 0, true);
    sdk_->start(app::AllData::getInstance().sys().Debug(), 2, settings_.gameId, settings_.cpId, settings_.serverId,
                "测试服", true, true);
    log_.user("SDK initSDK 完成!");
  } catch (const std::exception& e) {
    log_.caught("连接 UC SDK 错误 : ", e);
  }
}

void ANE_IOS_UC::login() {
  // The old session is dropped before the SDK is asked, so logined_ stays false until a login
  // report brings a session that is not empty.
  logined_ = false;
  sessionId_.clear();
  sdk_->login(true, "");
}

void ANE_IOS_UC::paid() {
  // Both a successful pay report and payPageLeft end here. The first clears paying_ and asks; the
  // second finds it false and returns.
  if (!paying_) return;
  paying_ = false;
  askTopUp();
}

void ANE_IOS_UC::callback(const sdk::StoreReport& r) {
  // A login's session may stand in its data too: it is named before anything is logged.
  if (r.kind == "login" && r.code == kOk) neverLog(sdk_->sessionId());
  const std::string data = tables::dataText(r.data);
  log_.user("Callback : " + r.kind);
  log_.user("event : callbackType=" + r.kind + ", code=" + std::to_string(r.code) + ", data=" + data);
  using Self = ANE_IOS_UC;
  if (r.kind == "init") {
    // Any code but 1 stops here, so neither the bridge functions nor the login follow.
    if (r.code != kOk) return log_.user("SDK初始化失败 : " + data);
    log_.user("SDK初始化成功");
    bridge<Self>(key(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.login();
      return rt::Value();
    });
    // Only asks the SDK; the account and session are cleared when the logout report comes back.
    bridge<Self>(key(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.sdk_->logout();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kUserCenter), [](Self& s, rt::Args) {
      s.log_.user("用户中心");
      s.sdk_->userCentre();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kShowFloat), [](Self& s, rt::Args a) {
      s.log_.user("显示悬浮按钮");
      s.sdk_->showFloatButton(intArg(a, 0), intArg(a, 1), true);
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kHideFloat), [](Self& s, rt::Args) {
      s.log_.user("隐藏悬浮按钮");
      s.sdk_->hideFloatButton();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kPay), [](Self& s, rt::Args a) {
      // With four arguments, or an empty fifth, paying_ stays as it was and the SDK is not asked.
      if (a.size() < 5 || textArg(a, 4).empty()) {
        s.log_.error("支付缺少参数");
        return rt::Value();
      }
      s.log_.user("支付");
      // Set before the SDK is asked: an answer that comes at once still finds it.
      s.paying_ = true;
      s.sdk_->pay(true, numberArg(a, 0), s.settings_.serverId, textArg(a, 1), textArg(a, 2), textArg(a, 3), textArg(a, 4));
      return rt::Value();
    });
    login();
  } else if (r.kind == "login") {
    if (r.code == kOk) {
      sessionId_ = sdk_->sessionId();
      neverLog(sessionId_);
      // Code 1 with an empty session does not count as logged in: it skips the return below and
      // falls through to the same clearing as a failed login.
      logined_ = !sessionId_.empty();
      log_.user("登录成功");
      if (logined_) return storeAccount(sessionId_, sessionId_);
    } else {
      log_.user("登录失败 : " + data);
    }
    logined_ = false;
    sessionId_.clear();
    clearAccount();
  } else if (r.kind == "logout") {
    log_.user("用户退出当前账号");
    logined_ = false;
    sessionId_.clear();
    clearAccount();
    openLoginWindow();
  } else if (r.kind == "pay") {
    if (r.code == kOk) {
      paid();
      log_.user("充值下单成功 : " + data);
    } else {
      // paying_ stays set here, so leaving the payment page afterwards still asks the server.
      log_.user("充值下单失败！");
    }
  } else if (r.kind == "noLoginExit") {
    log_.user("未登录退出");
  } else if (r.kind == "payPageLeft") {
    log_.user("支付界面退出");
    paid();
  } else if (r.kind == "userCentreLeft") {
    log_.user("个人中心界面退出");
  }
}

}  // namespace ane
