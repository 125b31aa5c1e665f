#include "game/model/rules/FromServer.h"

#include <algorithm>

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

}  // namespace model::rules
