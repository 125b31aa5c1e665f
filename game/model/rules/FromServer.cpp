#include "game/model/rules/FromServer.h"

#include <algorithm>

#include "game/model/rules/PlayerRecord.h"

namespace model::rules {

ServerCard fromNet(const game::net::Stru_CARD_DISPLAY_INFO& c) {
  ServerCard s;
  s.cardId = c.miCardID;
  s.typeId = c.miCardTypeID;
  s.level = c.miCardLv;
  s.exp = c.miCardExp;
  s.advSkillLv = c.miAdvSkillLv;
  s.protect = c.moCardProtect;
  if (const auto& base = c.moCardCambatBaseInfo) {
    s.str = base->miStr;
    s.magic = base->miMagic;
    s.phy = base->miPhy;
    s.agi = base->miAgi;
    s.potential = static_cast<uint32_t>(std::max(0, base->miPotential));
  }
  if (c.moEquipIDList) s.equipIds = *c.moEquipIDList;
  if (c.moSkillIDList) s.skillIds = *c.moSkillIDList;
  s.armySkillId = c.moArmySkillID;
  s.learnArmySkillId = c.moLearnArmySkillID;
  return s;
}

ServerItem fromNet(const game::net::Stru_PROPS_INST_INFO& i) {
  return {i.miPropsID, i.miPropsTypeID, i.miPropsLv, i.miPropsType, i.miCount, i.miPropsExp, i.miProtect};
}

void copyPlayerDisplay(UserModel& user, const game::net::Stru_PLAYER_DISPLAY_INFO& d, const PlayerTables& tables) {
  user.setNick(d.mstrPlayerName);
  user.setName(d.mstrPlayerName);
  user.setLevel(static_cast<int32_t>(d.miLv));
  setLevelLimits(user, tables);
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
  user.setPowerNextTime(static_cast<double>(tables.clientVarOr("powerCD", 0)) - d.miLastRecoverSpiritDT);
  user.setEnergyNextTime(static_cast<double>(tables.clientVarOr("energyCD", 0)) - d.miLastRecoverEnergyDT);
  user.setBuyedPowerNum(static_cast<int32_t>(d.miSpiritBoughtTimers));
  user.setBuyedEnergyNum(static_cast<int32_t>(d.miEnergyBoughtTimers));
  user.setBuyedRoleCardNum(d.miCardBagBoughtCount);
  user.setKeepOnLoginDays(static_cast<int32_t>(d.miContinuedLoginDaysSum));
  user.setWholeLoginDays(static_cast<int32_t>(d.miLoginDaysSum));
  user.setBuyedRmb(d.miRechargeValue);
  user.setCurFbID(static_cast<int32_t>(d.miCurInstID));
  user.setFreeResetArmySkillCount(d.miResetArmySkillCount);
  raiseVip(user, tables);
}

}  // namespace model::rules
