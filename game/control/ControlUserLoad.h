#pragma once
// ControlUserLoad: the daily reset on the server's day and clearing the player's data. At each entry into
// the game the server tells how many seconds remain until its next day (mt_djs): the named run timer
// "明天倒计时" resets the daily counters then and re-arms itself every 24 hours, and "十点倒计时" clears the
// arena reward flag the client variable "wushentanrefresh" (minutes) earlier. A reset that falls due while
// a battle plays waits: it runs as soon as `game.inGame` clears (watched, and retried once a second).
// clearUserInfo, run at every showing of the login screen, wipes the player's state in ten guarded steps.
//
// Every reset group and clearing step catches its own failure, logs it and lets the next one run. The
// quest engine, the campaign progression and the level rules are reached through hooks (an unset one is
// skipped), looked up when they run.
//
// EXAMPLE:
//   auto load = ControlUserLoad::create(hooks);
//   load->mt_djs(reply.moPlayerInfo->miTimeDifference);
//   load->clearUserInfo();

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "game/control/HandlerSlots.h"
#include "game/control/TableSource.h"

namespace game::control {

class ControlUserLoad : public rt::NativeObject, public DailyReset {
  RT_CLASS(ControlUserLoad, rt::NativeObject, "system.ControlUserLoad")

 public:
  static constexpr double kDayMs = 86400000;

  struct Hooks {
    TableSource read;
    // The quest engine's daily reset and its emptying of the open, finishable and finished lists.
    std::function<void()> resetTask;
    std::function<void()> filterNewTask;
    // Rebuilds the campaign progression from the tables.
    std::function<void()> getPlanInfo;
    // The level rules forget the experience they wrote last.
    std::function<void()> resetLevelRules;
  };

  static std::shared_ptr<ControlUserLoad> create(Hooks hooks);
  explicit ControlUserLoad(Hooks hooks);
  ~ControlUserLoad() override;

  // Arms both timers `seconds` before the server's next day; a due time already reached runs at once.
  void mt_djs(uint32_t seconds) override;
  void clearUserInfo();

  // The next-day reset: postponed while a battle plays, else re-armed for 24 hours and run.
  void nextDayReset();
  // The reward-time reset: the arena reward flag back to 0.
  void rewardTimeReset();

  // Whether a postponed reset waits for the battle to end.
  bool isRunFPS() const { return isRunFPS_; }

 private:
  void defer();
  void stopWaiting();
  void armNextDay(double dueMs);
  void resetDailyState();

  Hooks hooks_;
  bool isRunFPS_ = false;
  rt::Function retry_;
  rt::Function battleEnded_;
  rt::Value root_;
};

}  // namespace game::control
