/*
 * Builds the adapters and trackers the start-up asks for and runs the Android exit prompt.
 * makeAdapter and makeTracker ask an installed maker first and otherwise build the local classes;
 * continueAtOf fixes when a StandInAdapter resumes the start-up: inside init, on a later loop
 * turn, or once billing answers or times out. NotificationsAdapter derives its schedule from the
 * notices stored in the settings. The back-key functions share one ExitState.
 */
#include "game/app/PlatformAdapters.h"

#include <optional>

#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/device/BackKey.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/Prompts.h"
#include "game/model/system/LocalNotifications.h"
#include "game/model/system_notice.h"
#include "game/model/system_root.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"

namespace app {
namespace {

constexpr const char* kBillingTimer = ::app::keys::kBillingTimer;
constexpr double kBillingWaitMs = 60000;

frame::LogSource logSource() { return frame::LogSource::ofClass("ane.StandIn"); }
void userLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, text); }

struct Makers {
  AdapterMaker adapters;
  TrackerMaker trackers;
};
Makers& makers() {
  static Makers m;
  return m;
}
void resetMakers() { makers() = Makers(); }
RT_CLASS_WIDE_STATE(resetMakers);

}  // namespace

// Matches the whole kind, case included. An unlisted kind such as ANE_ANE_Tapjoy gets Never, and
// init then drops its continuation, so a StandInAdapter kind meant to resume the start-up has to
// appear here.
ContinueAt continueAtOf(std::string_view kind) {
  for (std::string_view k : {"ANE_IOS_PP", "ANE_IOS_UC", "ANE_IOS_KY_1_3_9", "ANE_IOS_Hvtane", "ANE_AND_Hvtane",
                             "ANE_AND_HVT", "ANE_AND_MIUI", "ANE_AND_UC", "ANE_AND_DJOY", "ANE_AND_Baidu",
                             "ANE_AND_ChangWan", "ANE_AND_LANBO", "ANE_AND_MyApp", "ANE_AND_EWAN_WanDJ",
                             "ANE_MilkmanGames_GoViral", "ANE_AND_KeplowSMS"})
    if (kind == k) return ContinueAt::FirstInInit;
  for (std::string_view k : {"ANE_IOS_91", "ANE_IOS_TBT", "ANE_AND_91", "ANE_AND_TStore"})
    if (kind == k) return ContinueAt::SdkStarted;
  if (kind == "ANE_IOS_APP") return ContinueAt::EndOfSetUp;
  if (kind == "ANE_Distriqt_AppBilling") return ContinueAt::BillingSetUp;
  return ContinueAt::Never;
}

StandInAdapter::StandInAdapter(std::string kind, AdapterArgs args, ContinueAt when, bool billingService)
    : kind_(std::move(kind)), args_(std::move(args)), when_(when), billingService_(billingService) {}

StandInAdapter::~StandInAdapter() {
  // A continuation still held means the billing wait is open; otherwise there is no wait of this
  // adapter's to cancel. exists() covers destruction after the globals are gone.
  if (when_ == ContinueAt::BillingSetUp && frame::g::exists() && continuation_)
    frame::g::time().delRunTimer(kBillingTimer);
}

void StandInAdapter::continueOnce() {
  // The member is emptied before the call, so a continuation that leads back here, or a timer
  // firing after the answer, finds nothing to run.
  if (auto run = std::exchange(continuation_, nullptr)) run();
}

void StandInAdapter::init(Continuation continuation) {
  initialised_ = true;
  givenContinuation_ = static_cast<bool>(continuation);
  // An adapter started without a continuation never continues the start-up.
  continuation_ = when_ == ContinueAt::Never ? nullptr : std::move(continuation);
  switch (when_) {
    case ContinueAt::FirstInInit:
      // The start-up goes on inside this call, so what the next stage logs comes before this
      // adapter's own line; EndOfSetUp logs first.
      continueOnce();
      userLog(kind_ + " : 没有SDK,跳过启动");
      break;
    case ContinueAt::EndOfSetUp:
      userLog(kind_ + " : 设备不支持购买");
      continueOnce();
      break;
    case ContinueAt::SdkStarted: {
      userLog(kind_ + " : 等待SDK启动");
      // The stand-in SDK reports that it started on the next turn of the loop.
      std::weak_ptr<StandInAdapter> weak = weak_from_this();
      // Posting lets init return first, so the rest of the row starts before the continuation
      // runs. If the adapter is gone by then, the continuation is not run.
      frame::g::loop().post([weak] {
        if (auto s = weak.lock()) s->continueOnce();
      });
      break;
    }
    case ContinueAt::BillingSetUp: {
      if (!billingService_) {
        userLog(kind_ + " : 没有支付服务");
        continueOnce();
        break;
      }
      std::weak_ptr<StandInAdapter> weak = weak_from_this();
      auto timer = frame::g::time().addRunTimer(kBillingTimer);
      // The fallback for a service that does not answer: with getTime() at 5000 the timer is due
      // at 65000, unless billingAnswered ends the wait earlier.
      timer->setRunTime(frame::g::time().getTime() + kBillingWaitMs, rt::makeFunction([weak] {
                          if (auto s = weak.lock()) s->continueOnce();
                        }));
      break;
    }
    case ContinueAt::Never:
      userLog(kind_ + " : 启动");
      break;
  }
}

// The result changes only the log line: a failure resumes the start-up too. An answer after the
// timeout is still logged, but continueOnce has nothing left to run.
void StandInAdapter::billingAnswered(bool ok) {
  userLog(kind_ + (ok ? " : 支付服务就绪" : " : 支付服务启动失败"));
  if (frame::g::exists()) frame::g::time().delRunTimer(kBillingTimer);
  continueOnce();
}

void installAdapterMakers(AdapterMaker adapters, TrackerMaker trackers) {
  makers().adapters = std::move(adapters);
  makers().trackers = std::move(trackers);
}

bool adapterMakersInstalled() { return static_cast<bool>(makers().adapters); }

std::shared_ptr<ISpeedHTTP> makeTracker(const std::string& kind) {
  if (makers().trackers)
    if (auto made = makers().trackers(kind)) return made;
  return std::make_shared<StandInTracker>(kind);
}

std::shared_ptr<ISpeedANE> makeAdapter(const std::string& kind, AdapterArgs args) {
  // A maker that answers null leaves the kind to the classes below. args is passed without a move,
  // as they still need it.
  if (makers().adapters)
    if (auto made = makers().adapters(kind, args)) return made;
  if (kind == "ANE_Distriqt_Notifications") return std::make_shared<NotificationsAdapter>();
  if (kind == "ANE_AND_PartyTrack") {
    std::string id, key;
    if (args.size() > 0) id = args[0].second;
    if (args.size() > 1) key = args[1].second;
    return std::make_shared<PartyTrackAdapter>(std::move(id), std::move(key));
  }
  return std::make_shared<StandInAdapter>(kind, std::move(args), continueAtOf(kind));
}

// --- local notifications ---

NotificationsAdapter::NotificationsAdapter() = default;

// The continuation is ignored, so this adapter cannot carry a row's hand-back. The bridges hold it
// weakly, and a call after its end does nothing.
void NotificationsAdapter::init(Continuation) {
  std::weak_ptr<NotificationsAdapter> weak = weak_from_this();
  auto bridge = [&](const char* key, std::function<void(NotificationsAdapter&, rt::Args)> run) {
    auto f = rt::makeFunction([weak, run](rt::Args args) {
      if (auto s = weak.lock()) run(*s, args);
      return rt::Value();
    });
    bridges_.push_back(f);
    frame::g::event().addEventBridge(rt::Value(owner_), key, f).release();
  };
  bridge(keys::kNoticeLater, [](NotificationsAdapter& s, rt::Args a) {
    if (a.size() >= 2) s.later(a[0].toString(), a[1].toNumber());
  });
  bridge(keys::kNoticeClear, [](NotificationsAdapter& s, rt::Args) { s.clear(); });
  bridge(keys::kNoticeOn, [](NotificationsAdapter& s, rt::Args) { s.on(); });
  bridge(keys::kNoticeOff, [](NotificationsAdapter& s, rt::Args) { s.off(); });
}

// The notice goes into the settings first, because handOver rebuilds the schedule from them. While
// delivery is off it is stored and saved but not scheduled.
void NotificationsAdapter::later(const std::string& text, double delaySeconds) {
  auto& sys = AllData::getInstance().sys();
  model::addNotification(sys, text, delaySeconds, frame::g::wallClockMs());
  frame::g::event().runEventBridge(keys::kSaveSettings);
  handOver();
}

void NotificationsAdapter::clear() {
  scheduled_.clear();
  AllData::getInstance().sys().notification().delAll();
  frame::g::event().runEventBridge(keys::kSaveSettings);
}

void NotificationsAdapter::on() {
  if (delivering_) return;
  delivering_ = true;
  handOver();
}

// Empties the schedule but leaves the stored notices, so on() can hand them over again; clear()
// removes both.
void NotificationsAdapter::off() {
  if (!delivering_) return;
  delivering_ = false;
  scheduled_.clear();
}

// Rebuilds the schedule instead of adding to it, so a hand-over after each new notice does not
// repeat the earlier ones. One clock reading serves the whole pass.
void NotificationsAdapter::handOver() {
  scheduled_.clear();
  if (!delivering_) return;
  const double now = frame::g::wallClockMs();
  for (const auto& notice : model::assignNotificationIds(AllData::getInstance().sys())) {
    const int64_t seconds = model::secondsUntil(notice.time(), now);
    scheduled_.emplace_back(notice.title(), seconds);
    userLog("本地推送 : " + std::to_string(notice.id()) + " " + std::to_string(seconds) + "s");
  }
}

// --- install tracking ---

PartyTrackAdapter::PartyTrackAdapter(std::string appId, std::string appKey)
    : appId_(std::move(appId)), appKey_(std::move(appKey)) {}

void PartyTrackAdapter::init(Continuation) {
  auto event = rt::makeFunction([this](rt::Args a) {
    if (a.empty()) return rt::Value();
    events_.push_back(static_cast<int64_t>(a[0].toNumber()));
    userLog("PartyTrack事件 : " + std::to_string(events_.back()));
    return rt::Value();
  });
  auto payment = rt::makeFunction([](rt::Args) {
    userLog("PartyTrack支付");
    return rt::Value();
  });
  bridges_ = {event, payment};
  frame::g::event().addEventBridge(rt::Value(owner_), keys::kPartyTrackEvent, event).release();
  frame::g::event().addEventBridge(rt::Value(owner_), keys::kPartyTrackPayment, payment).release();
}

void StandInTracker::init(Continuation) { userLog(kind_ + " : 启动"); }

// --- back-key exit prompt ---

namespace {

constexpr const char* kHideBrowser = ::app::keys::kHideBrowser;
constexpr const char* kShowBrowser = ::app::keys::kShowBrowser;

// A set handler means the back key is being listened to. The prompt is held weakly, so this state
// does not keep a closed one alive.
struct ExitState {
  std::optional<rt::Subscription> handler;
  std::weak_ptr<ui::Alert> prompt;
  std::vector<std::function<void()>> methods;
};
ExitState& exitState() {
  static ExitState state;
  return state;
}
void resetExitState() { exitState() = ExitState(); }
RT_CLASS_WIDE_STATE(resetExitState);

// The prompt counts as open while it is on the display: its buttons and close box take it off.
std::shared_ptr<ui::Alert> openPrompt() {
  auto prompt = exitState().prompt.lock();
  if (prompt && (prompt->isDestroyed() || !prompt->parent())) {
    exitState().prompt.reset();
    return nullptr;
  }
  return prompt;
}

// The quit functions run before the browser is hidden and the program exits. One added during the
// loop is not run in this pass.
void quitThroughPrompt() {
  // A copy: an exit function may add another.
  const auto methods = exitState().methods;
  for (const auto& run : methods)
    if (run) run();
  frame::g::event().runEventBridge(kHideBrowser);
  exitProgram();
}

// Works as a toggle: the first press opens the prompt and hides the browser, the next closes the
// prompt and shows the browser again. Quitting takes the yes button.
void backKeyPressed() {
  userLog("[安卓通用]退出");
  if (auto prompt = openPrompt()) {
    ui::MuroSkin::destroyComponent(prompt);
    exitState().prompt.reset();
    frame::g::event().runEventBridge(kShowBrowser);
    return;
  }
  auto& texts = ASLanguage::o();
  PromptOptions o;
  o.title = texts.getStr("0016");
  o.windowTitle = o.title;
  o.content = texts.getStr("0017");
  o.canClose = true;
  o.yes = PromptButton{texts.getStr("0018"), quitThroughPrompt};
  o.no = PromptButton{texts.getStr("0019"), [] { frame::g::event().runEventBridge(kShowBrowser); }};
  exitState().prompt = showPrompt(o);
  frame::g::event().runEventBridge(kHideBrowser);
}

}  // namespace

void addExitListener() {
  // With two handlers a single press would open the prompt and close it again.
  if (exitState().handler) return;
  userLog("[安卓通用]添加退出监听");
  exitState().handler = rt::BackKey::addHandler(backKeyPressed);
}

// Only stops the listening: a prompt already open stays, and so do the quit functions.
void removeExitListener() { exitState().handler.reset(); }

bool exitListenerActive() { return exitState().handler.has_value(); }

bool exitPromptOpen() { return openPrompt() != nullptr; }

// Hands out the live list for callers to add to; a function added twice runs twice.
std::vector<std::function<void()>>& exitMethods() { return exitState().methods; }

}  // namespace app
