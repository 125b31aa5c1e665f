#include "game/ane/andstore/ANE_AND_DJOY.h"

#include "engine/display/Event.h"
#include "engine/display/Stage.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kDJoy, verb); }

std::shared_ptr<rt::Stage> rootStage() {
  auto* root = frame::g::exists() ? frame::g::bridge().swfRoot().asNative<rt::DisplayObject>() : nullptr;
  return root ? root->stage() : nullptr;
}

}  // namespace

ANE_AND_DJOY::ANE_AND_DJOY(std::shared_ptr<sdk::DjoySdk> sdk, std::string merchantId, std::string appId,
                           std::string serverSeqNum, std::string appKey)
    : StoreAdapter("ANE_AND_DJOY", "[当乐]"),
      sdk_(std::move(sdk)),
      merchantId_(std::move(merchantId)),
      appId_(std::move(appId)),
      serverSeqNum_(std::move(serverSeqNum)),
      appKey_(std::move(appKey)) {}

ANE_AND_DJOY::~ANE_AND_DJOY() {
  if (!activity_) return;
  if (auto stage = rootStage()) {
    stage->removeEventListener(rt::Event::ACTIVATE, activity_);
    stage->removeEventListener(rt::Event::DEACTIVATE, activity_);
  }
}

void ANE_AND_DJOY::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  using Self = ANE_AND_DJOY;
  try {
    log_.user("SDK 初始化");
    std::weak_ptr<StoreAdapter> weak = weak_from_this();
    listenReports(*sdk_, &Self::statusHandler);
    sdk_->start(merchantId_, appId_, serverSeqNum_, appKey_);
    bridge<Self>(key(keys::verb::kUserCenter), [](Self& s, rt::Args) {
      s.log_.user("用户中心");
      s.sdk_->userCentre();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.log_.user("用户登录");
      s.sdk_->login();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.sdk_->logout();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kPay), [](Self& s, rt::Args a) {
      s.buy(a);
      return rt::Value();
    });
    if (auto stage = rootStage()) {
      activity_ = rt::makeFunction([weak](rt::Args args) {
        auto s = weak.lock();
        const auto* event = args.size() > 0 ? args[0].asNative<rt::Event>() : nullptr;
        if (!s || !event) return rt::Value();
        auto& self = static_cast<Self&>(*s);
        if (event->type() == rt::Event::ACTIVATE) self.sdk_->resume();
        else self.sdk_->pause();
        return rt::Value();
      });
      stage->addEventListener(rt::Event::ACTIVATE, activity_);
      stage->addEventListener(rt::Event::DEACTIVATE, activity_);
    }
    log_.user("用户登录");
    sdk_->login();
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
  ANE_RUN::andExitListener();
}

void ANE_AND_DJOY::buy(rt::Args a) {
  if (a.size() < 5 || textArg(a, 0).empty()) {
    log_.error("支付缺少参数");
    return;
  }
  const std::string money = textArg(a, 1);
  log_.user("调用支付 商品名称:" + textArg(a, 2) + " 商品价格" + money + " 商品日志" + textArg(a, 4));
  sdk_->pay(numberArg(a, 1), textArg(a, 2), textArg(a, 4));
  askTopUp();
}

void ANE_AND_DJOY::statusHandler(const sdk::StoreReport& r) {
  if (r.kind == "login") {
    const tables::DjoyLogin login = tables::djoyLogin(r.level);
    neverLog(login.token);
    log_.user("回调 code : " + r.kind + " level : " + r.level);
    if (login.ok) storeAccount(login.memberId, login.token);
    else clearAccount();
    return;
  }
  log_.user("回调 code : " + r.kind + " level : " + r.level);
  if (r.kind == "logout") clearAccount();
  else if (r.kind == "pay" && tables::djoyPaid(r.level)) askTopUp();
}

}  // namespace ane
