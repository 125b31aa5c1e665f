#include "game/ane/iosstore/ANE_IOS_91.h"

#include "engine/display/Event.h"
#include "engine/display/Stage.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/ane/AneKeys.h"
#include "game/ane/Nd91Purchase.h"
#include "game/ane/tables/AndroidStoreRules.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::k91, verb); }

std::shared_ptr<rt::Stage> rootStage() {
  auto* root = frame::g::exists() ? frame::g::bridge().swfRoot().asNative<rt::DisplayObject>() : nullptr;
  return root ? root->stage() : nullptr;
}

std::string field(const rt::Value& data, std::string_view name) {
  const rt::Object* o = data.asObject();
  const rt::Value v = o ? o->get(name) : rt::Value();
  return v.isNullish() ? "" : v.toString();
}

}  // namespace

ANE_IOS_91::ANE_IOS_91(std::shared_ptr<sdk::Nd91Sdk> sdk, int64_t appId, std::string appKey, int64_t versionCheck,
                       bool debug, int64_t orientation, bool autoRotation)
    : StoreAdapter("ANE_IOS_91", "[苹果91]"),
      sdk_(std::move(sdk)),
      appId_(appId),
      appKey_(std::move(appKey)),
      versionCheck_(versionCheck),
      debug_(debug),
      orientation_(orientation),
      autoRotation_(autoRotation) {}

ANE_IOS_91::~ANE_IOS_91() {
  if (deactivate_)
    if (auto stage = rootStage()) stage->removeEventListener(rt::Event::DEACTIVATE, deactivate_);
}

void ANE_IOS_91::init(app::Continuation method) {
  gate_.hold(std::move(method));
  clearAccount();
  // The SDK may never report that it started; the loading screen must not wait for ever.
  if (gate_.held()) gate_.bound(kStartTimer, kStartWaitMs, [this] { log_.error("SDK启动超时,继续启动"); });
  std::weak_ptr<StoreAdapter> weak = weak_from_this();
  try {
    log_.user("初始化 Init");
    if (auto stage = rootStage()) {
      log_.user("添加切换到后台的监听(为了显示暂停页)");
      deactivate_ = rt::makeFunction([weak](rt::Args) {
        if (auto s = weak.lock()) {
          auto& self = static_cast<ANE_IOS_91&>(*s);
          self.log_.user("调用暂停页");
          self.sdk_->showPausePage();
        }
        return rt::Value();
      });
      stage->addEventListener(rt::Event::DEACTIVATE, deactivate_);
    }
    listenReports(*sdk_, &ANE_IOS_91::notification);
    const int64_t result = sdk_->start(appId_, appKey_, versionCheck_);
    log_.user("NdInitSDK : " + std::to_string(result));
    log_.user("设置屏幕方向");
    sdk_->setScreenOrientation(orientation_);
    log_.user("设置自动旋转");
    sdk_->setAutoRotation(autoRotation_);
    if (debug_) {
      log_.user("设置调试模式");
      sdk_->setDebugMode(0);
    }
  } catch (const std::exception& e) {
    log_.caught("连接91SDK错误 : ", e);
    // Without the SDK the game goes on without the store, but the login window opens.
    gate_.pass();
  }
}

void ANE_IOS_91::notification(const sdk::StoreReport& r) {
  log_.user("触发回调 code : " + r.kind + " info:" + r.level);
  if (r.kind == "init") {
    log_.user("SDK初始化成功:kNdCPInitDidFinishNotification");
    if (ready_) return log_.error("SDK提示 : SDK已经初始化一遍了");
    if (tables::levelCode(r.level).value_or(r.code) != 0) {
      log_.error("SDK初始化失败 : " + r.level);
      gate_.pass();
      return;
    }
    started();
  } else if (r.kind == "sessionInvalid") {
    log_.user("会话过期消息:kNdCPSessionInvalidNotification");
    clearAccount();
    openLoginWindow();
  } else if (r.kind == "login") {
    log_.user("登录消息:kNdCPLoginNotification");
    const std::string session = sdk_->sessionId();
    neverLog(session);
    log_.user("登录返回 :" + r.level);
    const std::string uin = sdk_->loginUin();
    if (sdk_->isLogined() && !uin.empty() && !session.empty()) {
      log_.user("登录成功");
      storeAccount(uin, session);
    } else {
      log_.user("取消登录");
      clearAccount();
      openLoginWindow();
    }
  } else if (r.kind == "pay") {
    log_.user("支付消息:kNdCPBuyResultNotification");
    askTopUp();
    log_.user("是否成功 : " + field(r.data, "result"));
    log_.user("错误码:" + field(r.data, "error"));
    log_.user("合作商订单号:" + field(r.data, "cooOrderSerial"));
    log_.user("Id:" + field(r.data, "productId"));
    log_.user("名字:" + field(r.data, "productName"));
    log_.user("价格:" + field(r.data, "productPrice"));
    log_.user("原始价格:" + field(r.data, "productOrignalPrice"));
    log_.user("购买个数:" + field(r.data, "productCount"));
    log_.user("描述:" + field(r.data, "payDescription"));
  }
}

void ANE_IOS_91::started() {
  ready_ = true;
  clearAccount();
  log_.user(sdk_->willAutoLogin() ? "自动登录" : "普通登录");
  sdk_->login(0);
  using Self = ANE_IOS_91;
  bridge<Self>(key(keys::verb::kLogin), [](Self& s, rt::Args) {
    s.sdk_->login(0);
    return rt::Value();
  });
  bridge<Self>(key(keys::verb::kLogout), [](Self& s, rt::Args) {
    s.sdk_->logout(1);
    return rt::Value();
  });
  bridge<Self>(key(keys::verb::kHome), [](Self& s, rt::Args) {
    s.log_.user("进入平台");
    s.sdk_->enterPlatform(0);
    return rt::Value();
  });
  bridge<Self>(key(keys::verb::kForum), [](Self& s, rt::Args) { return rt::Value(static_cast<double>(s.sdk_->enterBBS(0))); });
  bridge<Self>(key(keys::verb::kFeedback), [](Self& s, rt::Args) { return rt::Value(static_cast<double>(s.sdk_->feedback())); });
  bridge<Self>(key(keys::verb::kAsyncBuy), [](Self& s, rt::Args a) { return rt::Value(s.showMeTheMoney(a)); });
  log_.user("显示工具类");
  sdk_->showToolbar(1);
  gate_.pass();
}

std::string ANE_IOS_91::showMeTheMoney(rt::Args a) {
  return nd91AsyncPurchase(*sdk_, log_, a);
}

}  // namespace ane
