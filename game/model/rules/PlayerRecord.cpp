/*
 * Changes the player record in place, from table rows and client variables read through the
 * ReadModel. carryExperience only computes a result, which the caller has to store; applyLevelUp
 * reads the level already in the record, so the new level must be written before it runs.
 * Purchases add a full maximum on top of what is there, while level-ups and recovery stop at the
 * limits that setLevelLimits puts in.
 */
#include "game/model/rules/PlayerRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Numbers.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/model/rules/ValueKinds.h"
#include "game/model/rules/progression/ClientVars.h"

namespace model::rules {

namespace {

std::optional<UserExpModel> levelRow(const ReadModel& read, int32_t level) {
  return read.userExp().getItem("lv", static_cast<double>(level));
}

int64_t var(const ReadModel& read, std::string_view name) {
  return progression::ClientVars(read.clientVarsConfig()).integer(name);
}

}  // namespace

int64_t addUpToCap(int64_t current, int64_t add, int64_t cap) {
  if (add <= 0) return current + add;
  // With a cap of 20, 15 + 10 gives 20, and 25 + 10 stays 25: the outer max keeps a value already
  // above the cap from being pulled down.
  return std::max(current, std::min(current + add, cap));
}

bool setLevelLimits(UserModel& user, const ReadModel& read) {
  const auto row = levelRow(read, user.level());
  if (!row) return false;
  user.setExpMax(row->exp());
  user.setPowerMax(row->power());
  user.setEnergyMax(row->energy());
  user.setBcard_max(row->bcard_max());
  user.setScard_max(row->scard_max());
  user.setRole_max(row->role_max());
  user.setEquip_max(row->equip_max());
  user.setConsumptionMax(row->leader_max());
  user.setTB_consumptionMax(row->leader1_max());
  user.setFriend_max(row->friend_max());
  return true;
}

bool applyLevelUp(UserModel& user, const ReadModel& read) {
  if (!setLevelLimits(user, read)) return false;
  // The same row was found a moment ago and the level has not changed since, so it is used without
  // a test.
  const auto row = levelRow(read, user.level());
  user.setEnergy(static_cast<int32_t>(addUpToCap(user.energy(), row->up_energy(), row->energy())));
  return true;
}

ExperienceCarry carryExperience(int32_t level, int32_t exp, const ReadModel& read) {
  ExperienceCarry out{level, exp, std::nullopt};
  if (exp <= 0) return out;
  int32_t e = exp;
  int32_t l = level;
  std::optional<UserExpModel> last;
  // With 100 needed at level 3 and 200 at level 4, 250 experience from level 3 runs to 150, then
  // to -50 with l at 5; the step back below adds the 200 again and gives level 4 with 150.
  while (e > 0) {
    last = levelRow(read, l);
    if (!last) {
      out.missingLevel = l;
      break;
    }
    e -= last->exp();
    ++l;
  }
  if (out.missingLevel && l == level) return out;  // no row for the level itself: nothing to carry
  if (e != 0) {
    --l;
    // Empty after a failed lookup, so at the table's top nothing is added back and the surplus
    // stays as exp.
    if (last) e += last->exp();
  } else if (!levelRow(read, l)) {
    // The last requirement met exactly: stay at the highest level that has a row.
    out.missingLevel = l;
    --l;
  }
  out.level = l;
  out.exp = e;
  return out;
}

bool applyAward(UserModel& user, uint32_t kind, double amount, const ReadModel& read) {
  const ValueKind* row = valueKind(kind);
  if (!row || row->holder != ValueHolder::Player) return false;
  std::optional<int64_t> cap;
  if (row->cap) cap = progression::ClientVars(read.clientVarsConfig()).integer(*row->cap);
  const int64_t now = rt::clampedWholeNumber<int64_t>(user.get(row->shown).toNumber());
  user.set(row->shown, rt::Value(static_cast<double>(
                           creditedValue(*row, now, rt::clampedWholeNumber<int64_t>(amount), cap))));
  return true;
}

uint32_t vipReached(const VipLevelModel_ArrayLib& vip, uint32_t current, double bought) {
  // Starting from current means the result never drops below it, and the rows may come in any
  // order.
  uint32_t best = current;
  for (const auto& row : vip.getAll()) {
    // Cast to unsigned, a level of -1 would become the largest number and win.
    if (row.vip_lv() < 0) continue;
    const auto lv = static_cast<uint32_t>(row.vip_lv());
    if (row.money() <= bought && lv > best) best = lv;
  }
  return best;
}

void raiseVip(UserModel& user, const ReadModel& read) {
  user.setVip(vipReached(read.vipLevel(), user.vip(), user.buyedRmb()));
}

void capFriendship(UserModel& user) {
  if (user.friendship() > 5000) user.setFriendship(5000);
}

namespace {

// A sum the record's 32-bit fields can hold: a refill over a huge cap stops at the type's end instead of
// wrapping into a negative stamina.
int32_t clampedSum(int64_t a, int64_t b) {
  // The sum is taken in 64 bits, so two 32-bit values cannot overflow before the clamp.
  return static_cast<int32_t>(
      std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void buyPower(UserModel& user, double price) {
  user.setBuyedPowerNum(clampedSum(user.buyedPowerNum(), 1));
  // A refill may go past the maximum: 30 with a powerMax of 50 becomes 80, and recovery then waits
  // until the value is below 50.
  user.setPower(clampedSum(user.power(), user.powerMax()));
  user.setRmb(user.rmb() - price);
}

void buyEnergy(UserModel& user, double price) {
  user.setBuyedEnergyNum(clampedSum(user.buyedEnergyNum(), 1));
  user.setEnergy(clampedSum(user.energy(), user.energyMax()));
  user.setRmb(user.rmb() - price);
}

void buyCardBag(UserModel& user, double price) {
  user.setBuyedRoleCardNum(user.buyedRoleCardNum() + 1);
  user.setRmb(user.rmb() - price);
}

void dailyReset(UserModel& user) {
  // buyedRoleCardNum is left as it is, so that count runs on past the day boundary.
  user.setBuyedPowerNum(0);
  user.setBuyedEnergyNum(0);
  user.setFreeResetArmySkillCount(0);
}

bool recoveryNeeded(const UserModel& user, Recovery which) {
  return which == Recovery::Power ? user.power() < user.powerMax() : user.energy() < user.energyMax();
}

bool recoveryTick(UserModel& user, Recovery which, const ReadModel& read) {
  const bool power = which == Recovery::Power;
  // At the limit the countdown is not written at all, so it keeps its old value until the stat
  // falls below its maximum.
  if (!recoveryNeeded(user, which)) return false;
  const double cd = static_cast<double>(var(read, power ? "powerCD" : "energyCD"));
  const double before = power ? user.powerNextTime() : user.energyNextTime();
  double next = before - 1;
  // Only a countdown that lands on 0 gives its point; one that passes it (a fractional remainder, or one
  // zeroed while full) starts again without one.
  if (next == 0) {
    if (power) {
      user.setPower(user.power() + 1);
    } else {
      user.setEnergy(user.energy() + 1);
    }
    next = cd;
  } else if (next < 0) {
    if (power) frame::g::log().pushLog(nullptr, frame::LogType::_ErrorLog, "erro? powerNextTime = " + rt::Value(next).toString());
    next = cd;
  }
  if (power) {
    user.setPowerNextTime(next);
  } else {
    user.setEnergyNextTime(next);
  }
  // Asked again after the point is given, so the tick that fills the value already returns false.
  return recoveryNeeded(user, which);
}

}  // namespace model::rules
