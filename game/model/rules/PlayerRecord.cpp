#include "game/model/rules/PlayerRecord.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/BoundView.h"

namespace model::rules {

int64_t addUpToCap(int64_t current, int64_t add, int64_t cap) {
  if (current >= cap) return current;
  return std::min(current + add, cap);
}

bool setLevelLimits(UserModel& user, const PlayerTables& tables) {
  const UserExpRow* row = tables.userExp(user.level());
  if (!row) return false;
  user.setExpMax(row->exp);
  user.setPowerMax(row->power);
  user.setEnergyMax(row->energy);
  user.setBcard_max(row->bcard_max);
  user.setScard_max(row->scard_max);
  user.setRole_max(row->role_max);
  user.setEquip_max(row->equip_max);
  user.setConsumptionMax(row->leader_max);
  user.setTB_consumptionMax(row->leader1_max);
  user.setFriend_max(row->friend_max);
  return true;
}

bool applyLevelUp(UserModel& user, const PlayerTables& tables) {
  if (!setLevelLimits(user, tables)) return false;
  const UserExpRow* row = tables.userExp(user.level());
  user.setEnergy(static_cast<int32_t>(addUpToCap(user.energy(), row->up_energy, row->energy)));
  return true;
}

int32_t carryExperience(UserModel& user, const PlayerTables& tables) {
  int32_t gained = 0;
  while (user.exp() != 0) {
    const UserExpRow* row = tables.userExp(user.level());
    if (!row || row->exp <= 0 || user.exp() < row->exp) break;
    const bool last = tables.userExp(user.level() + 1) == nullptr;
    user.setExp(user.exp() - row->exp);
    if (last) break;
    user.setLevel(user.level() + 1);
    ++gained;
  }
  return gained;
}

bool applyAward(UserModel& user, uint32_t kind, double amount, const PlayerTables& tables) {
  switch (kind) {
    case 4: user.setGold(user.gold() + amount); return true;
    case 10: user.setRmb(user.rmb() + amount); return true;
    case 11: user.setPrestige(user.prestige() + static_cast<int32_t>(amount)); return true;
    case 12: user.setHonor(user.honor() + static_cast<int32_t>(amount)); return true;
    case 14: user.setFriendship(user.friendship() + amount); return true;
    case 15:
      user.setPower(static_cast<int32_t>(
          addUpToCap(user.power(), static_cast<int64_t>(amount), tables.clientVarOr("powerMax", 240))));
      return true;
    case 16:
      user.setEnergy(static_cast<int32_t>(
          addUpToCap(user.energy(), static_cast<int64_t>(amount), tables.clientVarOr("energyMax", 40))));
      return true;
    case 17: user.setExp(user.exp() + static_cast<int32_t>(amount)); return true;
    default: return false;
  }
}

void raiseVip(UserModel& user, const PlayerTables& tables) {
  uint32_t best = user.vip();
  for (const auto& row : tables.vipLevels())
    if (row.money <= user.buyedRmb() && row.vip_lv > best) best = row.vip_lv;
  user.setVip(best);
}

void capFriendship(UserModel& user) {
  if (user.friendship() > 5000) user.setFriendship(5000);
}

void buyPower(UserModel& user, double price) {
  user.setBuyedPowerNum(user.buyedPowerNum() + 1);
  user.setPower(user.power() + user.powerMax());
  user.setRmb(user.rmb() - price);
}

void buyEnergy(UserModel& user, double price) {
  user.setBuyedEnergyNum(user.buyedEnergyNum() + 1);
  user.setEnergy(user.energy() + user.energyMax());
  user.setRmb(user.rmb() - price);
}

void buyCardBag(UserModel& user, double price) {
  user.setBuyedRoleCardNum(user.buyedRoleCardNum() + 1);
  user.setRmb(user.rmb() - price);
}

void dailyReset(UserModel& user) {
  user.setBuyedPowerNum(0);
  user.setBuyedEnergyNum(0);
  user.setFreeResetArmySkillCount(0);
}

bool recoveryNeeded(const UserModel& user, Recovery which) {
  return which == Recovery::Power ? user.power() < user.powerMax() : user.energy() < user.energyMax();
}

bool recoveryTick(UserModel& user, Recovery which, const PlayerTables& tables) {
  const bool power = which == Recovery::Power;
  if (!recoveryNeeded(user, which)) return false;
  const double cd = static_cast<double>(tables.clientVarOr(power ? "powerCD" : "energyCD", 0));
  const double before = power ? user.powerNextTime() : user.energyNextTime();
  double next = before - 1;
  // A running countdown that reaches or passes 0 gives its point, also from a fractional remainder; one
  // that was already at 0 or below (zeroed while full) only starts again.
  if (before > 0 && next <= 0) {
    if (power) {
      user.setPower(user.power() + 1);
    } else {
      user.setEnergy(user.energy() + 1);
    }
    next = cd;
  } else if (next < 0) {
    next = cd;
  }
  if (power) {
    user.setPowerNextTime(next);
  } else {
    user.setEnergyNextTime(next);
  }
  return recoveryNeeded(user, which);
}

LevelWatch::LevelWatch(const PlayerTables& tables, std::string bridge)
    : bridge_(std::move(bridge)), root_(namedObject(bridge_)), tables_(tables) {
  levelFn_ = rt::makeFunction([this] { onLevel(); });
  expFn_ = rt::makeFunction([this] { onExp(); });
  frame::g::event().addEventData(root_, "user.level", levelFn_);
  frame::g::event().addEventData(root_, "user.exp", expFn_);
}

LevelWatch::~LevelWatch() {
  frame::g::event().removeEventData(root_, "user.level", levelFn_);
  frame::g::event().removeEventData(root_, "user.exp", expFn_);
}

UserModel LevelWatch::user() const { return UserModel(nullptr, bridge_, "user"); }

void LevelWatch::onLevel() {
  UserModel u = user();
  applyLevelUp(u, tables_);
}

void LevelWatch::onExp() {
  UserModel u = user();
  if (carrying_ || u.exp() == 0 || u.exp() == lastWritten_) return;
  carrying_ = true;
  carryExperience(u, tables_);
  lastWritten_ = u.exp();
  carrying_ = false;
}

RecoveryTimer::RecoveryTimer(UserModel user, const PlayerTables& tables) : user_(std::move(user)), tables_(tables) {}

void RecoveryTimer::sync() {
  for (Recovery which : {Recovery::Power, Recovery::Energy}) {
    auto& timer = timers_[static_cast<int>(which)];
    if (!recoveryNeeded(user_, which)) {
      timer.reset();
    } else if (!timer.active()) {
      timer = frame::g::loop().setInterval(1000, [this, which] { tick(which); });
    }
  }
}

bool RecoveryTimer::running(Recovery which) const { return timers_[static_cast<int>(which)].active(); }

void RecoveryTimer::tick(Recovery which) {
  if (!recoveryTick(user_, which, tables_)) timers_[static_cast<int>(which)].reset();
}

}  // namespace model::rules
