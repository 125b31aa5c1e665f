#include "game/ane/andstore/ANE_AND_LANBO.h"

#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/app/AllData.h"
#include "game/model/system/SavedAccounts.h"
#include "game/model/system_account.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kLanbo, verb); }

}  // namespace

ANE_AND_LANBO::ANE_AND_LANBO(std::shared_ptr<sdk::LanboSdk> sdk, std::string clientid, std::string clientKey,
                             std::string extendId, std::string notifyUrl, bool portrait)
    : StoreAdapter("ANE_AND_LANBO", "[光宇]"),
      sdk_(std::move(sdk)),
      clientid_(std::move(clientid)),
      clientKey_(std::move(clientKey)),
      extendId_(std::move(extendId)),
      notifyUrl_(std::move(notifyUrl)),
      oientation_(portrait ? 1 : 0) {}

void ANE_AND_LANBO::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  using Self = ANE_AND_LANBO;
  try {
    log_.user("设置APPID,APPKEY");
    sdk_->create();
    listenReports(*sdk_, &Self::statusHandler);
    bridge<Self>(key(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.log_.user("光宇登录");
      s.sdk_->login(s.clientid_, s.extendId_, s.clientKey_, s.oientation_);
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kPay), [](Self& s, rt::Args a) {
      s.pay(a);
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.logout();
      return rt::Value();
    });
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
  ANE_RUN::andExitListener();
}

void ANE_AND_LANBO::logout() {
  log_.user("光宇注销");
  sdk_->logout(clientid_, extendId_, clientKey_);
}

void ANE_AND_LANBO::pay(rt::Args a) {
  if (a.size() < 5 || textArg(a, 2).empty()) {
    log_.error("支付缺少参数");
    return;
  }
  std::string zone;
  if (auto saved = model::PlatformAccounts::savedZone(app::AllData::getInstance().sys())) zone = std::to_string(*saved);
  else AdapterLog("").error(model::kNoZoneLog);
  sdk::LanboSdk::Order o;
  o.clientId = clientid_;
  o.extendId = extendId_;
  o.price = intArg(a, 0);
  o.count = intArg(a, 1);
  o.gameOrder = textArg(a, 2);
  o.productName = textArg(a, 3);
  o.privateData = textArg(a, 4);
  o.clientKey = clientKey_;
  o.serverFlag = zone;
  o.notifyUrl = notifyUrl_;
  o.orientation = oientation_;
  sdk_->pay(o);
}

void ANE_AND_LANBO::statusHandler(const sdk::StoreReport& r) {
  const std::string data = tables::dataText(r.data);
  if (r.kind == "init") {
    log_.user("SDK初始化成功");
  } else if (r.kind == "login") {
    if (r.code == tables::kLanboSuccess && !data.empty()) {
      neverLog(data);
      storeAccount(data, data);
    } else {
      log_.user("登录失败 : " + data);
      clearAccount();
    }
  } else if (r.kind == "pay") {
    switch (tables::lanboPay(r.code, data)) {
      case tables::LanboPayStep::Query:
        log_.user("充值成功");
        askTopUp();
        break;
      case tables::LanboPayStep::LogOnly:
        log_.user("充值失败");
        break;
      case tables::LanboPayStep::Relogin: {
        log_.user("充值失败");
        logout();
        clearAccount();
        openLoginWindow();
        closableAlert("提示", "令牌过期,正在重新登录,完成后请重试,谢谢!");
        break;
      }
    }
  } else if (r.kind == "logout") {
    // The SDK logged the player out: the saved account is no proof any longer.
    log_.user("用户退出登录");
    clearAccount();
    openLoginWindow();
  } else {
    log_.user("没有事件的类型" + std::to_string(r.code));
  }
}

}  // namespace ane
