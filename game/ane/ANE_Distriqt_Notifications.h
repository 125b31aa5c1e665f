#pragma once
// ANE_Distriqt_Notifications: the local-notification adapter. Its own list of pending notices lives in the
// settings (sys.notification, with the id counter sys.notificationId); the device's service is a cache
// rebuilt from that list after every change: everything scheduled is cancelled, every pending notice gets a
// new id (latest due first) and is scheduled again with its remaining delay (at least 1 s). Each start
// cancels what the previous run scheduled, by the saved ids, and empties the list.
//
// Keys: "本地推送.延迟推送" (text, seconds), "本地推送.取消全部", "本地推送.清空", "本地推送.开启推送",
// "本地推送.关闭推送".

#include <functional>
#include <memory>
#include <string>

#include "game/ane/AdapterBridges.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/StartGate.h"
#include "game/ane/sdk/INotifications.h"

namespace ane {

class ANE_Distriqt_Notifications : public ISpeedANE, public std::enable_shared_from_this<ANE_Distriqt_Notifications> {
 public:
  static constexpr const char* kKind = "ANE_Distriqt_Notifications";
  // A uniform value in [0, 1) that seeds the id counter.
  using Random = std::function<double()>;

  explicit ANE_Distriqt_Notifications(std::shared_ptr<sdk::INotifications> service, Random random = {});
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }

  int32_t pushCount() const { return pushCount_; }
  bool isPush() const { return isPush_; }

  void timeNotification(const std::string& text, double delaySeconds);
  void cancelAll();
  void removeAll();
  void openPush();
  void closePush();

 private:
  void doLib();
  void cancelId(int32_t id);
  void fired(const char* what, int32_t id, const std::string& data);

  std::string kind_ = kKind;
  std::shared_ptr<sdk::INotifications> service_;
  Random random_;
  AdapterLog log_{"[本地推送]", "ane.ANE_Distriqt_Notifications"};
  AdapterBridges bridges_;
  int32_t pushCount_ = 0;
  bool isPush_ = true;
};

}  // namespace ane
