#include "game/ane/ewan/EwanAdapters.h"

#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/ane/tables/EwanRules.h"

namespace ane {
namespace {

std::string ewan(std::string_view verb) { return keys::platformKey(keys::store::kEWan, verb); }
std::string changwan(std::string_view verb) { return keys::platformKey(keys::store::kChangWan, verb); }

tables::EwanCode codeOf(int64_t code) {
  if (code == sdk::ewan::kStartOk) return tables::EwanCode::StartOk;
  if (code == sdk::ewan::kPayOk) return tables::EwanCode::PayOk;
  if (code == sdk::ewan::kSwitched) return tables::EwanCode::Switched;
  if (code == sdk::ewan::kLoggedOut) return tables::EwanCode::LoggedOut;
  return tables::EwanCode::Other;
}

std::string field(const rt::Value& data, std::string_view name) {
  const rt::Object* o = data.asObject();
  const rt::Value v = o ? o->get(name) : rt::Value();
  return v.isNullish() ? "" : v.toString();
}

}  // namespace

// --- eWan union ---

ANE_AND_EWAN_WanDJ::ANE_AND_EWAN_WanDJ(std::shared_ptr<sdk::EwanSdk> sdk, std::string appId, std::string signKey,
                                       std::string packetId, bool debug)
    : StoreAdapter("ANE_AND_EWAN_WanDJ", "[安卓益玩]"),
      sdk_(std::move(sdk)),
      appId_(std::move(appId)),
      signKey_(std::move(signKey)),
      packetId_(std::move(packetId)),
      debugMode_(tables::ewanDebugMode(debug)) {}

void ANE_AND_EWAN_WanDJ::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  initSuccess_ = false;
  try {
    listenReports(*sdk_, &ANE_AND_EWAN_WanDJ::onReport);
    sdk_->start(appId_, signKey_, debugMode_, packetId_);
    sdk_->toast("亲，SDK正在初始化中...请稍候哦~~~~");
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
}

bool ANE_AND_EWAN_WanDJ::guard() {
  if (initSuccess_) return true;
  log_.error(" 未初始化");
  sdk_->toast("哎呀...SDK还木有初始化哦~~~");
  return false;
}

void ANE_AND_EWAN_WanDJ::userLogin() {
  if (!guard()) return;
  platformListener_ = false;
  sdk_->login();
}

void ANE_AND_EWAN_WanDJ::enterPlatform() {
  if (!guard()) return;
  platformListener_ = true;
  sdk_->userCentre();
}

void ANE_AND_EWAN_WanDJ::onReport(const sdk::StoreReport& r) {
  const std::string message = tables::dataText(r.data);
  using Self = ANE_AND_EWAN_WanDJ;
  if (r.kind == "init") {
    sdk_->sdkLog(TAG, "初始化回调：Code=" + std::to_string(r.code) + "\nMsg=" + message);
    if (codeOf(r.code) != tables::EwanCode::StartOk) {
      log_.error(" 初始化失败");
      sdk_->toast("晕死~~~初始化失败了~~~");
      return;
    }
    sdk_->toast("哈哈~~~初始化成功啦~~~");
    log_.user("初始化成功");
    bridge<Self>(ewan(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.userLogin();
      return rt::Value();
    });
    bridge<Self>(ewan(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.sdk_->logout();
      return rt::Value();
    });
    bridge<Self>(ewan(keys::verb::kHome), [](Self& s, rt::Args) {
      s.enterPlatform();
      return rt::Value();
    });
    bridge<Self>(ewan(keys::verb::kAccount), [](Self& s, rt::Args) {
      if (s.hasPlatform_) {
        s.log_.user("尝试进入用户中心");
        s.enterPlatform();
      } else {
        s.log_.user("尝试用户退出登录");
        if (!s.hasLogout_) s.log_.user("SDK没有用户退出功能");
      }
      return rt::Value();
    });
    bridge<Self>(ewan(keys::verb::kPay), [](Self& s, rt::Args a) {
      if (!s.guard()) return rt::Value();
      if (a.size() < 3 || textArg(a, 2).empty()) {
        s.log_.error("支付缺少参数");
        return rt::Value();
      }
      s.sdk_->pay(intArg(a, 0), std::to_string(ANE_RUN::serverId()), textArg(a, 1), "元宝", textArg(a, 2));
      return rt::Value();
    });
    bridge<Self>(ewan(keys::verb::kReportRole), [](Self& s, rt::Args a) {
      if (!s.guard()) return rt::Value();
      s.sdk_->collect(intArg(a, 0), std::to_string(ANE_RUN::serverId()), textArg(a, 1), textArg(a, 2));
      return rt::Value();
    });
    bridge<Self>(keys::capabilityKey(keys::store::kEWan, keys::verb::kUserCenter),
                 [](Self& s, rt::Args) { return rt::Value(s.hasPlatform_); });
    bridge<Self>(keys::capabilityKey(keys::store::kEWan, keys::verb::kLogout),
                 [](Self& s, rt::Args) { return rt::Value(s.hasLogout_); });
    initSuccess_ = true;
    sdk_->askUserCentre();
    userLogin();
  } else if (r.kind == "hasUserCentre") {
    hasPlatform_ = r.data.toBoolean();
  } else if (r.kind == "account") {
    account(r);
  } else if (r.kind == "pay") {
    sdk_->sdkLog(TAG, "支付回调：Code=" + std::to_string(r.code) + "\nMsg=" + message);
    if (codeOf(r.code) == tables::EwanCode::PayOk) {
      log_.user("支付操作成功");
      askTopUp();
    } else {
      log_.user("支付取消/失败/未知");
    }
  } else if (r.kind == "logout") {
    sdk_->sdkLog(TAG, "登出回调：Code=" + std::to_string(r.code) + "\nMsg=" + message);
    if (codeOf(r.code) == tables::EwanCode::LoggedOut) {
      log_.user("用户退出登录");
      clearAccount();
      openLoginWindow();
    } else {
      log_.error("用户注销失败：Code=" + std::to_string(r.code) + "\nMsg=" + message);
    }
  }
}

void ANE_AND_EWAN_WanDJ::account(const sdk::StoreReport& r) {
  const bool loginOperation = r.data.asObject() && r.data.asObject()->get("login").toBoolean();
  const bool success = r.code == 0;
  const std::string token = field(r.data, "token");
  neverLog(token);
  neverLog(field(r.data, "sign"));
  const std::string message = field(r.data, "message");
  const std::string listener = platformListener_ ? "用户中心回调：Code=" : "登入回调：Code=";
  switch (tables::ewanAccount(loginOperation, success, codeOf(r.code))) {
    case tables::EwanAccountStep::Store: {
      const std::string openId = field(r.data, "openId");
      log_.user("登录成功");
      log_.user("openId : " + openId + " timestamp : " + field(r.data, "timestamp"));
      if (!openId.empty() && !token.empty()) storeAccount(openId, token);
      return;
    }
    case tables::EwanAccountStep::LoginFailed:
      sdk_->toast("哎呀...SDK登入失败了哦~~~");
      log_.error("登入失败 登入回调：Code=" + std::to_string(r.code) + "\nMsg=" + message);
      sdk_->sdkLog(TAG, "登入回调：Code=" + std::to_string(r.code) + "\nMsg=" + message);
      return;
    case tables::EwanAccountStep::Switched:
    case tables::EwanAccountStep::LoggedOut:
    case tables::EwanAccountStep::Nothing:
      break;
  }
  sdk_->sdkLog(TAG, "用户中心回调：Code=" + std::to_string(r.code) + "\nMsg=" + message);
  log_.error("登入失败 " + listener + std::to_string(r.code) + "\nMsg=" + message);
  const auto step = tables::ewanAccount(loginOperation, success, codeOf(r.code));
  if (step == tables::EwanAccountStep::Switched) {
    log_.user(platformListener_ ? " 切换用户，用户退出登录" : "切换用户，用户退出登录");
    clearAccount();
    openLoginWindow();
  } else if (step == tables::EwanAccountStep::LoggedOut) {
    log_.user("用户退出登录");
    clearAccount();
    openLoginWindow();
  }
}

// --- ChangWan ---

ANE_AND_ChangWan::ANE_AND_ChangWan(std::shared_ptr<sdk::ChangWanSdk> sdk, std::string appID, std::string signKey,
                                   bool debug)
    : StoreAdapter("ANE_AND_ChangWan", "[安卓畅玩]"),
      sdk_(std::move(sdk)),
      appID_(std::move(appID)),
      signKey_(std::move(signKey)),
      isDebug_(tables::ewanDebugMode(debug)) {}

void ANE_AND_ChangWan::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  try {
    log_.user("写死的pageId : " + std::to_string(kPageId));
    listenReports(*sdk_, &ANE_AND_ChangWan::statusHandler);
    sdk_->start(appID_, signKey_, isDebug_, kPageId);
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
  ANE_RUN::andExitListener();
}

void ANE_AND_ChangWan::userLogin() {
  log_.user("用户登录");
  sdk_->loginView();
}

void ANE_AND_ChangWan::statusHandler(const sdk::StoreReport& r) {
  if (r.kind != "status") return;
  const std::string level = tables::dataText(r.data);
  const tables::ChangWanOutcome o = tables::changWanStatus(r.level, level);
  neverLog(o.token);
  log_.user("回调 code : " + r.level);
  for (const auto& line : o.lines) log_.user(line.substr(log_.tag().size()));
  using Self = ANE_AND_ChangWan;
  if (o.started) {
    bridge<Self>(changwan(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.userLogin();
      return rt::Value();
    });
    bridge<Self>(changwan(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.sdk_->release();
      return rt::Value();
    });
    bridge<Self>(changwan(keys::verb::kHome), [](Self& s, rt::Args) {
      s.log_.user("进入平台");
      s.sdk_->platformView();
      return rt::Value();
    });
    bridge<Self>(changwan(keys::verb::kPay), [](Self& s, rt::Args a) {
      if (a.size() < 2 || textArg(a, 0).empty()) {
        s.log_.error("支付缺少参数");
        return rt::Value();
      }
      s.sdk_->payCentre(ANE_RUN::serverId(), textArg(a, 0), intArg(a, 1), "");
      s.askTopUp();
      return rt::Value();
    });
    bridge<Self>(changwan(keys::verb::kReportRole), [](Self& s, rt::Args a) {
      s.log_.user("采集数据 dataType=" + std::to_string(intArg(a, 0)) + " roleName=" + textArg(a, 1) +
                  " roleLv=" + textArg(a, 2));
      s.sdk_->collect(intArg(a, 0), ANE_RUN::serverId(), textArg(a, 1), textArg(a, 2), "");
      return rt::Value();
    });
    bridge<Self>(changwan(keys::verb::kRelease), [](Self& s, rt::Args) {
      s.sdk_->release();
      return rt::Value();
    });
    userLogin();
  }
  if (o.storeLogin) storeAccount(o.openId, o.token);
  if (o.query) askTopUp();
  if (o.alert) closableAlert("提示", *o.alert);
  if (o.clearAccount) clearAccount();
  if (o.openLoginWindow) openLoginWindow();
}

}  // namespace ane
