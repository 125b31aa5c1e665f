/*
 * Keeps the device's scheduled notices in step with a list saved in the settings. Adding a notice,
 * switching push on or off, or a notice firing changes the saved state first and then calls
 * doLib(), which cancels everything and schedules the list anew. The ids saved with the list are
 * what lets a later run cancel notices this run left on the device.
 */
#include "game/ane/ANE_Distriqt_Notifications.h"

#include <random>

#include "game/ane/AneKeys.h"
#include "game/model/system/LocalNotifications.h"
#include "game/model/system_notice.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

// In seconds, about 2 h 46 min: far enough ahead that a placeholder is cancelled long before it
// could appear.
constexpr int64_t kPlaceholderDelay = 10000;

model::SystemModel& sys() { return app::AllData::getInstance().sys(); }
void save() { frame::g::event().runEventBridge(keys::kSaveSettings); }

double uniform() {
  static std::mt19937_64 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

ANE_Distriqt_Notifications::ANE_Distriqt_Notifications(std::shared_ptr<sdk::INotifications> service, Random random)
    : service_(std::move(service)), random_(random ? std::move(random) : Random(uniform)) {}

void ANE_Distriqt_Notifications::init(Continuation) {
  try {
    log_.user("初始化SDK");
    if (!service_) throw std::runtime_error("no notification service");
    service_->start();
    log_.user("version : " + service_->version());
    std::weak_ptr<ANE_Distriqt_Notifications> weak = weak_from_this();
    sdk::INotifications::Listener l;
    l.displayed = [weak](int32_t id, const std::string& data) {
      if (auto s = weak.lock()) s->fired("显示推送:", id, data);
    };
    l.selected = [weak](int32_t id, const std::string& data) {
      if (auto s = weak.lock()) s->fired("选中推送:", id, data);
    };
    service_->setListener(std::move(l));
    using Self = ANE_Distriqt_Notifications;
    bridges_.on<Self>(weak, app::keys::kNoticeLater, [](Self& s, rt::Args a) {
      // A missing or null delay counts as 1 second. A value that is no number gives NaN, the one
      // value unequal to itself, and the next line turns that into 1 as well.
      const double delay = a.size() > 1 && !a[1].isNullish() ? a[1].toNumber() : 1;
      s.timeNotification(textArg(a, 0), delay == delay ? delay : 1);
    });
    bridges_.on<Self>(weak, "本地推送.取消全部", [](Self& s, rt::Args) { s.cancelAll(); });
    bridges_.on<Self>(weak, app::keys::kNoticeClear, [](Self& s, rt::Args) { s.removeAll(); });
    bridges_.on<Self>(weak, app::keys::kNoticeOn, [](Self& s, rt::Args) { s.openPush(); });
    bridges_.on<Self>(weak, app::keys::kNoticeOff, [](Self& s, rt::Args) { s.closePush(); });
    // An id counter of 0 means it was never seeded. This has to precede the first doLib(), which
    // gives out ids.
    if (sys().notificationId() == 0) model::seedNotificationId(sys(), random_());
    removeAll();
  } catch (const std::exception& e) {
    log_.caught("SDK 错误 ", e);
  }
}

void ANE_Distriqt_Notifications::timeNotification(const std::string& text, double delaySeconds) {
  model::addNotification(sys(), text, delaySeconds, frame::g::wallClockMs());
  save();
  doLib();
}

void ANE_Distriqt_Notifications::doLib() {
  log_.user("清理并重新设置推送");
  // The old ids must be cancelled before assignNotificationIds() replaces them, or they would be
  // lost. Notices with id 0 have not been given one yet.
  for (const auto& notice : sys().notification().getAll())
    if (notice.id() != 0) cancelId(notice.id());
  service_->cancelAll();
  pushCount_ = 0;
  const double now = frame::g::wallClockMs();
  for (const auto& notice : model::assignNotificationIds(sys())) {
    sdk::LocalNotice n;
    n.id = notice.id();
    n.tickerText = n.title = n.body = n.data = notice.title();
    n.delaySeconds = model::secondsUntil(notice.time(), now);
    n.count = ++pushCount_;
    // With push off, notices still get ids and are counted, but none reach the device: three
    // pending notices give pushCount_ 3 and no schedule. The list stays complete for openPush().
    if (!isPush_) continue;
    // Caught per notice, so that one the service refuses does not keep the rest from being
    // scheduled.
    try {
      service_->schedule(n);
      log_.user("Notify ID:" + std::to_string(n.id) + " Delay:" + std::to_string(n.delaySeconds) + "s Info:" +
                notice.title());
    } catch (const std::exception& e) {
      log_.user(std::string("ERROR:") + e.what());
    }
  }
  // Saves the ids just assigned, which removeAll() needs at the next start.
  save();
}

// The decrement is passing: both callers go on to a point in doLib() where the counter restarts
// from 0.
void ANE_Distriqt_Notifications::cancelId(int32_t id) {
  --pushCount_;
  log_.user("Cancel ID : " + std::to_string(id));
  try {
    service_->cancel(id);
  } catch (const std::exception&) {
  }
}

// Clears the device only. The saved list stays, so the next doLib() schedules its notices again;
// removeAll() is the call that forgets them.
void ANE_Distriqt_Notifications::cancelAll() {
  pushCount_ = 0;
  try {
    service_->cancelAll();
  } catch (const std::exception&) {
  }
}

// Works through the saved ids before delAll() erases them. Each notice has its own try block, so a
// failure on one does not leave the others scheduled.
void ANE_Distriqt_Notifications::removeAll() {
  for (const auto& notice : sys().notification().getAll()) {
    if (notice.id() == 0) continue;
    log_.user("Add TO Cancel ID : " + std::to_string(notice.id()));
    try {
      // Scheduling first makes the id known to the service in this run, so the cancel reaches it.
      sdk::LocalNotice placeholder;
      placeholder.id = notice.id();
      const std::string text = "x";
      placeholder.tickerText = placeholder.title = placeholder.body = placeholder.data = text;
      placeholder.delaySeconds = kPlaceholderDelay;
      service_->schedule(placeholder);
      service_->cancel(notice.id());
    } catch (const std::exception&) {
    }
  }
  cancelAll();
  sys().notification().delAll();
  save();
}

void ANE_Distriqt_Notifications::openPush() {
  if (isPush_) return;
  isPush_ = true;
  doLib();
}

void ANE_Distriqt_Notifications::closePush() {
  if (!isPush_) return;
  isPush_ = false;
  doLib();
}

// Serves both display and selection. When the model answers false for the id, nothing is rebuilt;
// otherwise the remaining notices get fresh ids and delays.
void ANE_Distriqt_Notifications::fired(const char* what, int32_t id, const std::string& data) {
  log_.user(std::string(what) + std::to_string(id) + " 内容:" + data);
  if (!model::notificationFired(sys(), id)) return;
  cancelId(id);
  doLib();
}

}  // namespace ane
