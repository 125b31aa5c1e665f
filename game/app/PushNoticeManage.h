#pragma once
// PushNoticeManage: plans the device's local notices from the notice table and the player's record, and
// hands them to the local-notification adapter through the "本地推送." bridges. Any change that matters
// (role, level, stamina, energy, the player's switch) clears every scheduled notice and plans the whole
// set again, so what is scheduled always matches the latest values.
//
// Times are the device's local time. Daily and weekly notices count whole minutes from the current one;
// one at the current minute is due a full day (week) later, not at once.
//
// EXAMPLE:
//   auto planner = app::PushNoticeManage::create();   // watches the player and the settings
//   user.setLevel(10);                                 // clears and plans again

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>

#include "engine/value/Function.h"
#include "game/app/ControllerTable.h"

namespace app {

// Seconds until a refilling value is full: value v of max m, n seconds to the next point, c per point.
double refillDelay(double v, double m, double n, double c);

class PushNoticeManage : public Controller, public std::enable_shared_from_this<PushNoticeManage> {
 public:
  static std::shared_ptr<PushNoticeManage> create();
  ~PushNoticeManage() override;

  // Clears and plans every notice again.
  void add();
  // Recompute the stamina or energy delay, then plan again.
  void judPowerValue();
  void judEnergyValue();

  double powerDelay() const { return powerDelay_; }
  double energyDelay() const { return energyDelay_; }

 private:
  PushNoticeManage() = default;
  void watch();
  void isPush();

  double powerDelay_ = 0;
  double energyDelay_ = 0;
  rt::Function addWatch_;
  rt::Function powerWatch_;
  rt::Function energyWatch_;
  rt::Function switchWatch_;
};

}  // namespace app
