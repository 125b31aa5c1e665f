#include "game/ane/andstore/ANE_AND_Baidu.h"

#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kBaidu, verb); }

}  // namespace

ANE_AND_Baidu::ANE_AND_Baidu(std::shared_ptr<sdk::BaiduSdk> sdk, std::string appid, std::string appkey,
                             std::string secretkey)
    : StoreAdapter("ANE_AND_Baidu", "[安卓百度]"),
      ane_(std::move(sdk)),
      appid_(std::move(appid)),
      appkey_(std::move(appkey)),
      secretkey_(std::move(secretkey)) {}

void ANE_AND_Baidu::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  using Self = ANE_AND_Baidu;
  try {
    listenReports(*ane_, &Self::statusHandler);
    ane_->start(appid_, appkey_, secretkey_);
    bridge<Self>(key(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.log_.user("用户登录");
      s.ane_->login();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.ane_->logout();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kPay), [](Self& s, rt::Args a) {
      if (a.size() < 3 || textArg(a, 0).empty()) {
        s.log_.error("支付缺少参数");
        return rt::Value();
      }
      s.ane_->pay(100, "元宝", textArg(a, 0), intArg(a, 2), textArg(a, 1));
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kHome), [](Self& s, rt::Args) {
      s.log_.user("进入平台");
      s.ane_->accountManager();
      return rt::Value();
    });
    const std::string uid = ane_->isLogined() ? ane_->userId() : "";
    const std::string session = ane_->isLogined() ? ane_->sessionId() : "";
    neverLog(session);
    if (tables::baiduStart(ane_->isLogined(), uid, session) == tables::BaiduStart::AutoLogin) {
      log_.user("自动登录 ID : " + uid);
      storeAccount(uid, session);
    } else {
      log_.user("用户登录");
      ane_->login();
    }
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
  ANE_RUN::andExitListener();
}

void ANE_AND_Baidu::statusHandler(const sdk::StoreReport& r) {
  log_.user("回调 code : " + r.kind + " level : " + r.level);
  if (r.kind == "login") {
    if (r.level == tables::kBaiduLoginOk) {
      const std::string session = ane_->sessionId();
      neverLog(session);
      log_.user("登录成功");
      if (!session.empty()) return storeAccount(ane_->userId(), session);
    } else {
      log_.user("登录失败");
    }
    clearAccount();
  } else if (r.kind == "pay" || r.kind == "payQuery") {
    log_.user("查询支付");
    askTopUp();
  } else if (r.kind == "logout") {
    log_.user("DKLogoutCode");
    clearAccount();
    openLoginWindow();
  }
}

}  // namespace ane
