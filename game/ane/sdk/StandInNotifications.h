#pragma once
// StandInNotifications: the device's local notifications as its script says. A scheduled notice is shown
// ("displayed") when its delay has passed, unless it was cancelled first; a test may also select one.
// Options: "startError" ({name, id, message}), "scheduleError" (text: every schedule() throws it),
// "version" (text), "show" (default true: due notices are displayed).

#include <map>

#include "engine/base/Subscription.h"
#include "game/ane/sdk/INotifications.h"
#include "game/ane/sdk/StandInSdk.h"

namespace ane::sdk {

class StandInNotifications : public INotifications, public StandInSdk {
 public:
  explicit StandInNotifications(Script script = {});

  void start() override;
  std::string version() override { return script().optionText("version", "stand-in 1.0"); }
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void schedule(const LocalNotice& notice) override;
  void cancel(int32_t id) override;
  void cancelAll() override;

  // What the device would show later, by id.
  const std::map<int32_t, LocalNotice>& scheduled() const { return scheduled_; }
  // The player taps a shown notice.
  void select(int32_t id, const std::string& data);

 private:
  Listener listener_;
  std::map<int32_t, LocalNotice> scheduled_;
  std::map<int32_t, rt::Subscription> timers_;
};

}  // namespace ane::sdk
