#include "game/ane/andstore/ANE_AND_MIUI.h"

#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kXiaomi, verb); }

}  // namespace

ANE_AND_MIUI::ANE_AND_MIUI(std::shared_ptr<sdk::MiuiSdk> sdk, int64_t appId, std::string appKey)
    : StoreAdapter("ANE_AND_MIUI", "[小米]"), sdk_(std::move(sdk)), appId_(appId), appKey_(std::move(appKey)) {}

void ANE_AND_MIUI::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  using Self = ANE_AND_MIUI;
  try {
    log_.user("设置APPID,APPKEY");
    listenReports(*sdk_, &Self::statusHandler);
    sdk_->start(appId_, appKey_, "online", "custom", "vertical");
    sdk_->login();
    bridge<Self>(key(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.sdk_->login();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.sdk_->logout();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kPay), [](Self& s, rt::Args a) {
      if (a.size() < 3 || textArg(a, 0).empty()) {
        s.log_.error("支付缺少参数");
        return rt::Value();
      }
      s.sdk_->pay(textArg(a, 0), textArg(a, 1), intArg(a, 2));
      return rt::Value();
    });
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
  ANE_RUN::andExitListener();
}

void ANE_AND_MIUI::statusHandler(const sdk::StoreReport& r) {
  if (r.kind == "login") {
    log_.user("账号登陆");
    const tables::MiuiLogin login = tables::miuiLogin(r.level);
    neverLog(login.session);
    if (login.ok) {
      log_.user("登录成功" + login.uid);
      storeAccount(login.uid, login.session);
    } else {
      log_.user("登录错误 code : " + r.level);
    }
    return;
  }
  if (r.kind == "logout") {
    log_.user("账号注销");
    const int64_t code = tables::levelCode(r.level).value_or(r.code);
    if (code == tables::kMiuiLoggedOut) {
      log_.user("注销成功" + std::to_string(code));
      clearAccount();
      openLoginWindow();
    } else {
      log_.user("注销失败" + std::to_string(code));
    }
    return;
  }
  if (r.kind == "pay") {
    log_.user("网游购买");
    const int64_t code = tables::levelCode(r.level).value_or(r.code);
    if (code == tables::kMiuiPaid) {
      log_.user("购买成功");
      askTopUp();
    } else {
      log_.user("购买失败：" + std::to_string(code));
    }
    return;
  }
  log_.user("没有事件的类型" + r.kind);
}

}  // namespace ane
