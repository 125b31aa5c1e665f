#pragma once
// Rules on the player record: the level's limits, experience carried into levels, awards by goods kind,
// the VIP level from the top-up total, purchases, the daily reset and the stamina and energy recovery
// tick. A value above a cap is never lowered by an award or a level-up; an increase stops at the cap.

#include <cstdint>
#include <string>

#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"

namespace model::rules {

// `current` + `add`, an increase stopping at `cap` (a value already above the cap stays); a decrease is
// always taken whole.
int64_t addUpToCap(int64_t current, int64_t add, int64_t cap);

// The ten limits of the level's row; false (nothing changed) without a row.
bool setLevelLimits(UserModel& user, const ReadModel& read);
// A change of level: the limits, then the row's up_energy added up to the new energy cap.
bool applyLevelUp(UserModel& user, const ReadModel& read);
// Carries full levels out of exp: while exp reaches the level's requirement it is taken off and the level
// rises (at the table's last level it is taken off once). An exp of 0, a missing row or a requirement of 0
// changes nothing. Returns the levels gained.
int32_t carryExperience(UserModel& user, const ReadModel& read);

// Applies an award of goods kind `kind`: 4 gold, 10 rmb, 11 prestige, 12 honor, 14 friendship, 15 power up
// to the variable "powerMax" (240), 16 energy up to "energyMax" (40), 17 exp. False for other kinds.
bool applyAward(UserModel& user, uint32_t kind, double amount, const ReadModel& read);
// The largest vip_lv above the current one whose money the top-up total reaches; never lowers vip.
void raiseVip(UserModel& user, const ReadModel& read);
// Friendship is never above 5000.
void capFriendship(UserModel& user);

// Purchases the server accepted.
void buyPower(UserModel& user, double price);
void buyEnergy(UserModel& user, double price);
void buyCardBag(UserModel& user, double price);
// The day boundary: today's purchase counters and free formation-skill resets back to 0.
void dailyReset(UserModel& user);

enum class Recovery { Power, Energy };
// One second of the recovery countdown: a point when a running count reaches 0, a restart at the full wait
// (logged for power) when it falls below 0 without one. Returns false once the tick should stop (value at
// its cap).
bool recoveryTick(UserModel& user, Recovery which, const ReadModel& read);
bool recoveryNeeded(const UserModel& user, Recovery which);

// The level rules as data watches on "user.level" and "user.exp" of the named object: run synchronously by
// the setters, re-entered by the level they raise, and ignoring an exp equal to the one they wrote last.
class LevelWatch {
 public:
  // Watches the record at "user" of the named object `bridge`; the tables outlive the watch.
  explicit LevelWatch(const ReadModel& read, std::string bridge = "allInfo");
  ~LevelWatch();
  LevelWatch(const LevelWatch&) = delete;
  LevelWatch& operator=(const LevelWatch&) = delete;

 private:
  UserModel user() const;
  void onLevel();
  void onExp();

  std::string bridge_;
  rt::Value root_;
  const ReadModel& read_;
  rt::Function levelFn_, expFn_;
  bool carrying_ = false;
  int32_t lastWritten_ = -1;
};

}  // namespace model::rules
