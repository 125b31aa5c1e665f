#pragma once
// Rules on the player record: the level's limits, experience carried into levels, awards by goods kind,
// the VIP level from the top-up total, purchases, the daily reset and the stamina and energy recovery
// tick. A value above a cap is never lowered by an award or a level-up; an increase stops at the cap.

#include <cstdint>
#include <optional>
#include <string>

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

// Experience carried into levels. While experience is left, each level's requirement is taken off and the
// level rises; the level whose requirement was not met is kept with the experience it had within it. At
// the top of the table the level stays at the highest level that has a row (the experience beyond it is
// taken off once); a level without a row is never lowered. An experience of 0 or below changes nothing.
struct ExperienceCarry {
  int32_t level = 0;
  int32_t exp = 0;
  std::optional<int32_t> missingLevel;  // the level whose row was looked for and not found
};
ExperienceCarry carryExperience(int32_t level, int32_t exp, const ReadModel& read);

// Applies an award of goods kind `kind` to the player field the value kinds (ValueKinds.h) name, power and
// energy up to their client variables, never below 0 nor past the field's end. False for other kinds.
bool applyAward(UserModel& user, uint32_t kind, double amount, const ReadModel& read);
// The largest vip_lv above `current` whose money the top-up total `bought` reaches; `current` when none.
uint32_t vipReached(const VipLevelModel_ArrayLib& vip, uint32_t current, double bought);
// vip becomes the level its top-up total (buyedRmb) reaches; never lowers it.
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

}  // namespace model::rules
