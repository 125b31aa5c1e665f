/*
 * Copies the server's player display record field by field into the player record, then lets the
 * vip be raised from what was stored. The tables in `read` supply the level limits and the
 * recovery periods.
 */
#include "game/model/rules/FromServer.h"

#include <algorithm>

#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/progression/ClientVars.h"

namespace model::rules {

void copyPlayerDisplay(UserModel& user, const game::net::Stru_PLAYER_DISPLAY_INFO& d, const ReadModel& read) {
  user.setNick(d.mstrPlayerName);
  user.setName(d.mstrPlayerName);
  user.setLevel(static_cast<int32_t>(d.miLv));
  // Has to follow setLevel, since it is handed the record and not the level itself.
  setLevelLimits(user, read);
  user.setExp(static_cast<int32_t>(d.miExp));
  user.setGold(d.miGold);
  user.setRmb(d.miMoney);
  user.setFriendship(d.miFriendPT);
  user.setVip(d.miVIPLv);
  user.setEnergy(static_cast<int32_t>(d.miEnergy));
  user.setPrestige(static_cast<int32_t>(d.miReputation));
  user.setOfficer(d.miTitleOfNobility);
  user.setSkillPT(d.miSkillPT);
  user.setPower(static_cast<int32_t>(d.miSpirit));
  user.setHonor(static_cast<int32_t>(d.miHonour));
  const progression::ClientVars vars(read.clientVarsConfig());
  // With a "powerCD" of 300 and 120 seconds since the last recovery, 180 remain. The subtraction
  // is in double, so a longer elapsed time gives a negative countdown instead of wrapping.
  user.setPowerNextTime(static_cast<double>(vars.integer("powerCD")) - d.miLastRecoverSpiritDT);
  user.setEnergyNextTime(static_cast<double>(vars.integer("energyCD")) - d.miLastRecoverEnergyDT);
  user.setBuyedPowerNum(static_cast<int32_t>(d.miSpiritBoughtTimers));
  user.setBuyedEnergyNum(static_cast<int32_t>(d.miEnergyBoughtTimers));
  user.setBuyedRoleCardNum(d.miCardBagBoughtCount);
  user.setKeepOnLoginDays(static_cast<int32_t>(d.miContinuedLoginDaysSum));
  user.setWholeLoginDays(static_cast<int32_t>(d.miLoginDaysSum));
  user.setBuyedRmb(d.miRechargeValue);
  user.setCurFbID(static_cast<int32_t>(d.miCurInstID));
  user.setFreeResetArmySkillCount(d.miResetArmySkillCount);
  // Comes after setVip and setBuyedRmb: earlier, it would see the previous top-up total and setVip
  // would overwrite its result.
  raiseVip(user, read);
}

}  // namespace model::rules
