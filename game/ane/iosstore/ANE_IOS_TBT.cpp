#include "game/ane/iosstore/ANE_IOS_TBT.h"

#include "engine/base/Numbers.h"
#include "engine/value/Object.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/ane/tables/IosStoreRules.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kTongbu, verb); }

}  // namespace

ANE_IOS_TBT::ANE_IOS_TBT(std::shared_ptr<sdk::TbtSdk> sdk, int64_t appId, bool debug, int64_t orientation,
                         bool autoRotation)
    : StoreAdapter("ANE_IOS_TBT", "[苹果TBT]"),
      sdk_(std::move(sdk)),
      appId_(appId),
      debug_(debug),
      orientation_(orientation),
      autoRotation_(autoRotation) {}

void ANE_IOS_TBT::init(app::Continuation method) {
  gate_.hold(std::move(method));
  clearAccount();
  if (gate_.held()) gate_.bound(kStartTimer, kStartWaitMs, [this] { log_.error("SDK启动超时,继续启动"); });
  try {
    listenReports(*sdk_, &ANE_IOS_TBT::notification);
    sdk_->start(appId_, orientation_, false);
    sdk_->setAutoRotation(autoRotation_);
    if (debug_) {
      log_.user("进入Debug模式");
      sdk_->setDebugMode(0);
    }
    log_.user("SDK版本号 : " + sdk_->version());
  } catch (const std::exception& e) {
    // The player can close the alert; the game goes on without the store.
    closableAlert("同步推SDK初始化失败", "同步推SDK初始化失败,请联系客服");
    log_.caught("SDK 错误 ", e);
    gate_.pass();
  }
}

void ANE_IOS_TBT::login() {
  try {
    log_.user("调用登录 : " + std::to_string(sdk_->login(0)));
  } catch (const std::exception& e) {
    log_.caught("SDK登录 ", e);
  }
}

void ANE_IOS_TBT::readUser() {
  const std::string uid = sdk_->userId();
  const std::string session = sdk_->sessionId();
  neverLog(session);
  // The nickname is personal: only the id reaches the log.
  log_.user("获取用户数据 uid : " + uid);
  if (!uid.empty() && !session.empty()) storeAccount(uid, session);
  else log_.error("获取用户数据 uid 或 session 为空");
}

void ANE_IOS_TBT::started() {
  log_.user("SDK初始化成功");
  if (sdk_->isLogined()) readUser();
  else login();
  using Self = ANE_IOS_TBT;
  bridge<Self>(key(keys::verb::kLogin), [](Self& s, rt::Args) {
    s.login();
    return rt::Value();
  });
  bridge<Self>(key(keys::verb::kLogout), [](Self& s, rt::Args) {
    s.log_.user("注销返回 : " + std::to_string(s.sdk_->logout(0)));
    s.clearAccount();
    s.openLoginWindow();
    return rt::Value();
  });
  bridge<Self>(key(keys::verb::kUserCenter), [](Self& s, rt::Args) {
    try {
      s.log_.user("进入用户中心 : " + std::to_string(s.sdk_->userCentre(0)));
    } catch (const std::exception& e) {
      s.log_.caught("SDK 用户中心 ", e);
    }
    return rt::Value();
  });
  bridge<Self>(key(keys::verb::kForum), [](Self& s, rt::Args) {
    s.log_.user("执行同步推弹出BBS : " + std::to_string(s.sdk_->bbs(0)));
    return rt::Value();
  });
  bridge<Self>(key(keys::verb::kPay), [](Self& s, rt::Args a) {
    if (a.size() < 3 || textArg(a, 0).empty()) {
      s.log_.error("购买缺少参数");
      return rt::Value();
    }
    const int64_t money = intArg(a, 1);
    s.log_.user("购买商品 价格: " + std::to_string(money) + " 订单号:" + textArg(a, 0) + " 说明:" + textArg(a, 2));
    try {
      s.log_.user("购买返回 : " + std::to_string(s.sdk_->payCoins(textArg(a, 0), money, textArg(a, 2))));
    } catch (const std::exception& e) {
      s.log_.caught("SDK 支付 ", e);
    }
    return rt::Value();
  });
  gate_.pass();
}

void ANE_IOS_TBT::notification(const sdk::StoreReport& r) {
  log_.user("查看下" + r.kind);
  if (r.kind == "init") {
    if (tables::levelCode(r.level).value_or(r.code) != 0) {
      closableAlert("同步推SDK初始化失败", "同步推SDK初始化失败,请联系客服");
      log_.error("SDK初始化失败 : " + r.level);
      gate_.pass();
      return;
    }
    started();
  } else if (r.kind == "login") {
    readUser();
  } else if (r.kind == "logout") {
    log_.user("用户注销");
    clearAccount();
    openLoginWindow();
  } else if (r.kind == "leave") {
    log_.user("平台关闭");
    if (rechargePage_) {
      rechargePage_ = false;
      askTopUp();
    }
  } else if (r.kind == "buyOk") {
    askTopUp();
  } else if (r.kind == "buyFailed") {
    std::optional<int64_t> order;
    if (const rt::Object* o = r.data.asObject())
      if (o->has("order")) order = rt::wholeNumberOf<int64_t>(o->get("order").toNumber());
    log_.user(tables::tbtPurchaseFailure(order).substr(log_.tag().size()));
  } else if (r.kind == "toRecharge") {
    log_.user("推币不足进充值页");
    rechargePage_ = true;
  } else if (r.kind == "buyCancelled") {
    log_.user("用户取消支付");
  } else if (r.kind == "checkOk") {
  } else if (r.kind == "checkFailed") {
    log_.user("查询订单失败");
  } else {
    log_.user("没有检测到的类型 : " + r.kind);
  }
}

}  // namespace ane
