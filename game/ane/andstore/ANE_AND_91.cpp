/*
 * Runs the 91 SDK on Android from start-up through login and payment. init holds the start-up's
 * continuation, hooks up the report sink, the stage events and the back key, and then starts the
 * SDK. Its reports come back through statusHandler, where the rules table picks the step to take.
 * Only a successful start registers the platform keys; success, failure, an exception and the time
 * limit all release the same gate. The adapter must already be owned by a shared_ptr when init
 * runs, because the callbacks reach it through weak_from_this.
 */
#include "game/ane/andstore/ANE_AND_91.h"

#include "engine/device/BackKey.h"
#include "engine/display/Event.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/ane/AneKeys.h"
#include "game/ane/Nd91Purchase.h"
#include "game/ane/sdk/SdkError.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/app/AllData.h"
#include "game/app/Prompts.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::k91, verb); }

// Matching is exact, and an unknown kind becomes Other, so the rules table still gets to see the
// report.
tables::NdKind kindOf(std::string_view kind) {
  if (kind == "init") return tables::NdKind::Start;
  if (kind == "pauseClosed") return tables::NdKind::PauseClosed;
  if (kind == "exit") return tables::NdKind::ExitConfirmed;
  if (kind == "login") return tables::NdKind::Login;
  if (kind == "pay") return tables::NdKind::Pay;
  return tables::NdKind::Other;
}

}  // namespace

ANE_AND_91::ANE_AND_91(std::shared_ptr<sdk::Nd91Sdk> sdk, int64_t appId, std::string appKey, int64_t ndVersionCheck)
    : StoreAdapter("ANE_AND_91", "[安卓91]"),
      sdk_(std::move(sdk)),
      appId_(appId),
      appKey_(std::move(appKey)),
      ndVersionCheck_(ndVersionCheck) {}

// activity_ is set only once a stage was found, so an empty one means there is nothing to remove.
// Removal passes the same function object that was added.
ANE_AND_91::~ANE_AND_91() {
  if (!activity_) return;
  if (auto* root = frame::g::exists() ? frame::g::bridge().swfRoot().asNative<rt::DisplayObject>() : nullptr)
    if (auto stage = root->stage()) {
      stage->removeEventListener(rt::Event::ACTIVATE, activity_);
      stage->removeEventListener(rt::Event::DEACTIVATE, activity_);
    }
}

void ANE_AND_91::init(app::Continuation method) {
  // Held before anything that can fail, so the catch below has a continuation to release.
  gate_.hold(std::move(method));
  clearAccount();
  // The SDK may never report; the loading screen must not wait for ever.
  if (gate_.held()) gate_.bound(kStartTimer, kStartWaitMs, [this] { log_.error("SDK启动超时,继续启动"); });
  try {
    log_.user("初始化");
    std::weak_ptr<StoreAdapter> weak = weak_from_this();
    // The sink is in place before start(), so a report sent during that call is not lost.
    listenReports(*sdk_, &ANE_AND_91::statusHandler);
    if (auto* root = frame::g::bridge().swfRoot().asNative<rt::DisplayObject>()) {
      log_.user("添加切换到后台的监听(为了显示暂停页)");
      if (auto stage = root->stage()) {
        // One function serves both events; the event type tells throttleDo whether the app comes
        // back or leaves.
        activity_ = rt::makeFunction([weak](rt::Args args) {
          auto s = weak.lock();
          const auto* event = args.size() > 0 ? args[0].asNative<rt::Event>() : nullptr;
          if (s && event) static_cast<ANE_AND_91&>(*s).throttleDo(event->type() == rt::Event::ACTIVATE);
          return rt::Value();
        });
        stage->addEventListener(rt::Event::ACTIVATE, activity_);
        stage->addEventListener(rt::Event::DEACTIVATE, activity_);
      }
      backKey_ = rt::BackKey::addHandler([weak] {
        auto s = weak.lock();
        if (!s) return;
        auto& self = static_cast<ANE_AND_91&>(*s);
        self.log_.user("退出页");
        self.sdk_->showExitPage();
      });
    }
    sdk_->start(appId_, appKey_, ndVersionCheck_);
    log_.user("初始化完毕");
    log_.user("设置方向");
    sdk_->setScreenOrientation(1);
    if (app::AllData::getInstance().sys().Debug()) {
      log_.user("进入Debug模式");
      sdk_->setDebugMode(0);
    }
  } catch (const std::exception& e) {
    // An exception is treated like a failed start, so the start-up goes on at once instead of
    // waiting for the time limit.
    log_.caught("连接SDK错误 : ", e);
    startFailed();
  }
}

// Shows the pause page once per real trip to the background. On leaving, the flag falls only if
// the SDK says the app is not in front; on return, the page is shown only if the flag fell, and
// the flag is then raised again. A deactivation with the app still in front therefore brings no
// page.
void ANE_AND_91::throttleDo(bool resume) {
  if (!resume) {
    log_.user("调用暂停页");
    if (!sdk_->isAppInFront()) isAppForeground_ = false;
    return;
  }
  if (isAppForeground_) return;
  sdk_->showPausePage();
  isAppForeground_ = true;
}

void ANE_AND_91::statusHandler(const sdk::StoreReport& report) {
  log_.user("触发回调 code : " + report.kind + " xml:" + report.level);
  const tables::NdOutcome o = tables::ndReport(kindOf(report.kind), report.kind, report.level);
  // Cuts off as many characters as the tag has, as log_ carries the tag itself. A line must be at
  // least that long, or substr throws.
  for (const auto& line : o.lines) log_.user(line.substr(log_.tag().size()));
  switch (o.step) {
    case tables::NdStep::None:
      break;
    case tables::NdStep::Started:
      started();
      break;
    case tables::NdStep::StartFailed:
      startFailed();
      break;
    case tables::NdStep::Exit:
      app::exitProgram();
      break;
    case tables::NdStep::ReadAccount:
      sdkInfo();
      break;
    case tables::NdStep::ClearAccount:
      clearAccount();
      break;
    case tables::NdStep::Query:
      askTopUp();
      break;
  }
}

// A start report that arrives after the time limit still registers the keys and logs in; only the
// final pass() then has nothing left to run. On a repeated report bridge() ignores the known keys,
// but the toolbar and login calls are made again.
void ANE_AND_91::started() {
  using Self = ANE_AND_91;
  // Wraps an action without arguments or result into the handler form that bridge() expects.
  auto none = [](std::function<void(Self&)> run) {
    return std::function<rt::Value(Self&, rt::Args)>([run](Self& s, rt::Args) {
      run(s);
      return rt::Value();
    });
  };
  bridge<Self>(key(keys::verb::kHome), none([](Self& s) {
                 s.log_.user("进入平台");
                 s.sdk_->enterPlatform(0);
               }));
  bridge<Self>(key(keys::verb::kLogin), none([](Self& s) {
                 s.log_.user("用户登录");
                 s.sdk_->login(0);
               }));
  bridge<Self>(key(keys::verb::kForum), none([](Self& s) { s.sdk_->enterBBS(0); }));
  bridge<Self>(key(keys::verb::kLogout), none([](Self& s) {
                 s.log_.user("用户登出");
                 s.sdk_->logout(1);
               }));
  bridge<Self>(key(keys::verb::kFeedback), none([](Self& s) {
                 s.log_.user("用户反馈");
                 s.sdk_->feedback();
               }));
  bridge<Self>(key(keys::verb::kShowTools), none([](Self& s) {
                 s.log_.user("显示工具类");
                 s.sdk_->showToolbar(1);
               }));
  bridge<Self>(key(keys::verb::kHideTools), none([](Self& s) {
                 s.log_.user("隐藏工具类");
                 s.sdk_->hideToolbar();
               }));
  // Unlike the other keys this one returns a value: the purchase's serial, or "" when it was
  // refused.
  bridge<Self>(key(keys::verb::kAsyncBuy), [](Self& s, rt::Args a) { return rt::Value(s.uniPayAsyn(a)); });
  log_.user("显示工具类");
  sdk_->showToolbar(1);
  log_.user("用户登录");
  sdk_->login(0);
  // Last, so the keys exist by the time the start-up continues.
  gate_.pass();
}

void ANE_AND_91::startFailed() {
  // No key: the game goes on without the store, but the login window opens.
  gate_.pass();
}

void ANE_AND_91::sdkInfo() {
  log_.user("抓取用户信息");
  const std::string session = sdk_->sessionId();
  // Registered with the log before any further line is written.
  neverLog(session);
  const bool logined = sdk_->isLogined();
  const std::string uin = sdk_->loginUin();
  // The nickname is personal: only the id reaches the log.
  log_.user(std::string(" isLogined:") + (logined ? "true" : "false") + " loginUin:" + uin);
  // The account is stored only when the login flag, the id and the session are all there. If one
  // is missing, the stored account is cleared, so an earlier player's data does not remain.
  if (logined && !uin.empty() && !session.empty()) storeAccount(uin, session);
  else clearAccount();
}

std::string ANE_AND_91::uniPayAsyn(rt::Args a) {
  return nd91AsyncPurchase(*sdk_, log_, a);
}

}  // namespace ane
