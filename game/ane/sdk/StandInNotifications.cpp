#include "game/ane/sdk/StandInNotifications.h"

#include "engine/app/FrameLoop.h"
#include "frame/g.h"
#include "game/ane/sdk/SdkError.h"
#include "game/ane/sdk/StandInAppStore.h"

namespace ane::sdk {

StandInNotifications::StandInNotifications(Script script) : StandInSdk("notifications", std::move(script)) {}

void StandInNotifications::start() {
  record("start");
  throwScriptedError(script(), "startError");
}

void StandInNotifications::schedule(const LocalNotice& notice) {
  const std::string error = script().optionText("scheduleError");
  if (!error.empty()) throw SdkError("Error", 0, error);
  record("schedule " + std::to_string(notice.id) + " " + std::to_string(notice.delaySeconds) + "s");
  scheduled_[notice.id] = notice;
  timers_.erase(notice.id);
  rt::FrameLoop* loop = frame::g::loopOrNull();
  if (!loop || !script().flag("show", true)) return;
  const int32_t id = notice.id;
  timers_[id] = loop->setTimeout(static_cast<double>(notice.delaySeconds) * 1000, [this, id] {
    auto it = scheduled_.find(id);
    if (it == scheduled_.end()) return;
    const std::string data = it->second.data;
    scheduled_.erase(it);
    timers_.erase(id);  // this very timer: its token goes, the run goes on
    if (listener_.displayed) listener_.displayed(id, data);
  });
}

void StandInNotifications::cancel(int32_t id) {
  record("cancel " + std::to_string(id));
  scheduled_.erase(id);
  timers_.erase(id);
}

void StandInNotifications::cancelAll() {
  record("cancelAll");
  scheduled_.clear();
  timers_.clear();
}

void StandInNotifications::select(int32_t id, const std::string& data) {
  if (listener_.selected) listener_.selected(id, data);
}

}  // namespace ane::sdk
