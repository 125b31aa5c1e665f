#include "game/ane/iosstore/ANE_IOS_PP.h"

#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/ane/tables/IosStoreRules.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kPP, verb); }

}  // namespace

ANE_IOS_PP::ANE_IOS_PP(std::shared_ptr<sdk::PpSdk> sdk, Settings settings)
    : StoreAdapter("ANE_IOS_PP", "[PP]"), sdk_(std::move(sdk)), settings_(std::move(settings)) {}

void ANE_IOS_PP::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  using Self = ANE_IOS_PP;
  try {
    if (!sdk_->isSupported()) return log_.user("isSupported : false");
    log_.user("initSDKPlatform");
    sdk::PpSdk::Settings s;
    s.appId = settings_.appId;
    s.appKey = settings_.appKey;
    s.closedRechargeText = "充值功能暂不开放。。。";
    std::weak_ptr<StoreAdapter> weak = weak_from_this();
    sdk_->setReportSink([weak](const sdk::StoreReport& r) {
      if (auto a = weak.lock()) static_cast<Self&>(*a).onEvent(r);
    });
    sdk_->start(s);
    bridge<Self>(key(keys::verb::kLogin), [](Self& a, rt::Args) {
      a.showLogin();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kHome), [](Self& a, rt::Args) {
      a.sdk_->showCentreView();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kPay), [](Self& a, rt::Args args) {
      a.buy(args);
      return rt::Value();
    });
  } catch (const std::exception& e) {
    log_.caught("SDK 错误 ", e);
  }
}

void ANE_IOS_PP::showLogin() {
  log_.user("showLoginView");
  sdk_->showLoginView();
}

void ANE_IOS_PP::buy(rt::Args a) {
  if (a.size() < 4 || textArg(a, 1).empty()) {
    log_.error("购买缺少参数");
    return;
  }
  const double price = numberArg(a, 0);
  log_.user("购买 价格: " + tables::kyFee(price) + " 订单号:" + textArg(a, 1) + " 名称:" + textArg(a, 2) +
            " 角色ID:" + textArg(a, 3) + " 分区:0");
  try {
    // The SDK always takes zone 0, whatever zone the caller names.
    sdk_->exchangeGoods(price, textArg(a, 1), textArg(a, 2), textArg(a, 3), 0);
  } catch (const std::exception& e) {
    log_.caught("", e);
  }
}

void ANE_IOS_PP::onEvent(const sdk::StoreReport& r) {
  if (r.kind == "login") {
    const std::string token = tables::dataText(r.data);
    neverLog(token);
    const std::string uid = sdk_->currentUserId();
    if (!currentUserId_.empty() && currentUserId_ != uid) {
      log_.user("ID有变,踢出PP平台!");
      clearAccount();
      openLoginWindow();
    }
    currentUserId_ = uid;
    // The platform's user name is personal: only the id reaches the log.
    log_.user(" Id:" + uid);
    if (uid != "0" && !uid.empty() && !token.empty()) {
      storeAccount(uid, token);
    } else {
      clearAccount();
      log_.user("登录失败, 无currentUserId");
    }
    sdk_->requestSecurityInfo();
  } else if (r.kind == "logout") {
    log_.user("注销事件的回调 : " + r.level);
    clearAccount();
    openLoginWindow();
  } else if (r.kind == "pay") {
    log_.user("ppPayEvent : " + r.level);
    askTopUp();
    log_.user("支付回调ID : " + std::to_string(r.code));
    if (r.code == 0) log_.user("ppPayEvent : 兑换成功");
  } else if (r.kind == "passwordCheck") {
    showLogin();
  } else if (r.kind == "pageClosed") {
    log_.user("ppClosePageViewEvent : " + r.level);
  } else if (r.kind == "webClosed") {
    log_.user("ppCloseWebViewEvent : " + r.level);
  } else if (r.kind == "invoke") {
    const std::string source = tables::dataText(r.data);
    if (tables::ppInvocationAccepted(r.level, source, settings_.urlScheme, settings_.payApps)) sdk_->alipayResult(r.level);
    else log_.error("拒绝外部调用 来源:" + source);
  }
}

}  // namespace ane
