#include "game/model/rules/CardStats.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Numbers.h"
#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"

namespace model::rules {
namespace {

struct Bonus {
  double att = 0, pow = 0, hp = 0, sp = 0, hit = 0, dod = 0, seal = 0, sealres = 0, hpX = 0;
  void add(const PassiveSkillRow& s) {
    att += s.Att, pow += s.Pow, hp += s.Hp, sp += s.Sp, hit += s.Hit, dod += s.Dod, seal += s.seal,
        sealres += s.sealres, hpX += s.hpX;
  }
  void add(const EquipRow& e, uint32_t level) {
    att += e.Att.at(level), pow += e.Pow.at(level), hp += e.Hp.at(level), sp += e.Sp.at(level),
        hit += e.Hit.at(level), dod += e.dod.at(level), seal += e.seal.at(level),
        sealres += e.sealres.at(level), hpX += e.HpX.at(level);
  }
};

// Real arithmetic, fraction dropped; valid data gives no negative value, invalid data is held at 0.
uint32_t stored(double v) { return rt::clampedWholeNumber<uint32_t>(std::floor(v)); }

double attribute(double base, double growth, uint32_t level, int32_t points) {
  return base + growth * level / 10.0 + points;
}

void addPassive(Bonus& skills, const PlayerTables& tables, uint32_t id) {
  if (const auto* s = tables.skillPassive(id)) {
    skills.add(*s);
  } else {
    frame::g::mlog("被动技能配置read.skillPassive中没有" + std::to_string(id) + "的技能!");
  }
}

bool relationActive(const RelationRow& r, const std::vector<const EquipRow*>& worn) {
  if (r.condition1 == 0 || (r.type != 2 && r.type != 3)) return false;
  for (const EquipRow* e : worn)
    if (e && (r.type == 2 ? e->relationship : e->relationship2) == r.condition1) return true;
  return false;
}

}  // namespace

ItemLookup ownItems(const PropsModel_ArrayLib& props) {
  return [props](uint32_t id) { return props.getItem("serverId", id); };
}

ItemLookup itemsIn(const std::vector<PropsModel>& items) {
  return [items](uint32_t id) -> std::optional<PropsModel> {
    for (const auto& i : items)
      if (i.serverId() == id) return i;
    return std::nullopt;
  };
}

void updateCard(InfoRoleCardModel& card, const ServerCard& s, const PlayerTables& tables,
                const ItemLookup& items) {
  card.setServerId(s.cardId);
  card.setPlanId(s.typeId);
  card.setLevel(s.level);
  card.setExp(s.exp);
  card.setActiveSkillLv(s.advSkillLv);
  card.setProtect(s.protect == 1);
  const CardTypeRow* t = tables.cardRole(s.typeId);
  if (!t) {
    frame::g::mlog("updateCard 的时候,没有在策划表中获取到 : " + std::to_string(s.typeId));
    return;
  }
  card.setPagi(s.agi);
  card.setPmagic(s.magic);
  card.setPphy(s.phy);
  card.setPstr(s.str);
  card.setPotential(s.potential);
  const uint32_t level = s.level;
  card.setStr(stored(attribute(t->Cstr, t->CstrAdd, level, s.str)));
  card.setMagic(stored(attribute(t->Cint, t->CintAdd, level, s.magic)));
  card.setPhy(stored(attribute(t->Cphy, t->CphyAdd, level, s.phy)));
  card.setAgi(stored(attribute(t->Cagi, t->CagiAdd, level, s.agi)));

  Bonus equip;
  std::vector<uint32_t> slots(kEquipSlots, 0);
  std::vector<const EquipRow*> wornRows(kEquipSlots, nullptr);
  for (uint32_t id : s.equipIds) {
    if (id == 0) continue;
    auto item = items ? items(id) : std::nullopt;
    if (!item) {
      frame::g::mlog("没有获取到" + std::to_string(id) + "的装备!");
      continue;
    }
    item->setOwnerId(s.cardId);
    const EquipRow* e = tables.cardEquip(item->planId());
    if (!e) continue;
    if (e->Type >= kEquipSlots) {
      frame::g::mlog("装备部位超出范围 : " + std::to_string(e->Id) + " " + std::to_string(e->Type));
      continue;
    }
    slots[e->Type] = id;
    wornRows[e->Type] = e;
    equip.add(*e, item->level());
  }
  auto equipArr = rt::Array::create();
  for (uint32_t id : slots) equipArr->push(rt::Value(static_cast<double>(id)));
  card.setEquipIDList(equipArr);

  Bonus skills;
  auto skillArr = rt::Array::create();
  for (uint32_t id : s.skillIds) {
    if (id != 0) addPassive(skills, tables, id);
    skillArr->push(rt::Value(static_cast<double>(id)));
  }
  card.setSkillIDList(skillArr);

  if (t->Cquality > 4) {
    auto relations = tables.skillRelation(t->Ctu5zi);
    for (size_t i = 0; i < relations.size() && i < 3; ++i) {
      if (t->CtupoLV < i + 3) continue;
      if (relationActive(*relations[i], wornRows) && relations[i]->bskillid != 0)
        addPassive(skills, tables, relations[i]->bskillid);
    }
  }

  const double str = card.str(), magic = card.magic(), phy = card.phy(), agi = card.agi();
  card.setAttack(stored(str * t->CAttflair / 100 + t->Catt + equip.att + skills.att));
  card.setMAttack(stored(magic * t->CPowflair / 100 + t->Cpow + equip.pow + skills.pow));
  card.setHealth(stored((phy * t->CHpflair / 100 + t->Chp + equip.hp + skills.hp) *
                        (10000 + equip.hpX + skills.hpX) / 10000));
  card.setSpeed(stored(agi * t->CSpflair / 100 + t->Csp + equip.sp + skills.sp));
  card.setHit(stored(t->Chit + equip.hit + skills.hit));
  card.setDodge(stored(t->Cdod + equip.dod + skills.dod));
  card.setSealHit(stored(agi * 10 + t->Cseal + equip.seal + skills.seal));
  card.setSealDodge(stored(static_cast<double>(level) * 50 + t->Csealres + equip.sealres + skills.sealres));
  card.setZhenFaSkillsId(s.armySkillId);
  card.setZhenFaSkillCanStudysId(s.learnArmySkillId);
}

ServerCard serverCardOf(const InfoRoleCardModel& card) {
  ServerCard s;
  s.cardId = card.serverId();
  s.typeId = card.planId();
  s.level = card.level();
  s.exp = card.exp();
  s.advSkillLv = card.activeSkillLv();
  s.protect = card.protect() ? 1 : 0;
  s.str = card.Pstr();
  s.magic = card.Pmagic();
  s.phy = card.Pphy();
  s.agi = card.Pagi();
  s.potential = card.potential();
  const auto equips = card.equipIDList();
  for (size_t i = 0; i < equips->size(); ++i) s.equipIds.push_back(equips->get(i).toUint32());
  const auto skills = card.skillIDList();
  for (size_t i = 0; i < skills->size(); ++i) s.skillIds.push_back(skills->get(i).toUint32());
  s.armySkillId = card.zhenFaSkillsId();
  s.learnArmySkillId = card.zhenFaSkillCanStudysId();
  return s;
}

void recomputeCard(InfoRoleCardModel& card, const PlayerTables& tables, const ItemLookup& items) {
  updateCard(card, serverCardOf(card), tables, items);
}

uint32_t combatPower(const InfoRoleCardModel& card) {
  const double v = (static_cast<double>(card.attack()) + card.mAttack() + card.speed()) * 0.4 + card.health() * 0.1;
  return stored(v);
}

std::string cardExpColumn(const CardTypeRow& type) {
  if (type.Cexpclass >= 1 && type.Cexpclass <= 5) return "jexp" + std::to_string(type.Cexpclass);
  return "";
}

std::string equipExpColumn(const EquipRow& equip) {
  if (equip.Expclass >= 6 && equip.Expclass <= 10) return "zexp" + std::to_string(equip.Expclass - 5);
  return "";
}

std::string equipCostColumn(uint32_t stype) {
  if (stype >= 11 && stype <= 14) return "zexp" + std::to_string(stype - 5);
  return "";
}

int64_t totalExperience(const PlayerTables& tables, const std::string& column, uint32_t level, uint32_t exp) {
  if (column.empty()) return 0;
  return tables.cardExp(level, column).value_or(0) + exp;
}

namespace {
int64_t offerExp(const PlayerTables& tables, int64_t quality, int64_t total, uint32_t level, uint32_t cap,
                 uint32_t perLevel) {
  const double init = static_cast<double>(tables.clientVarOr("QualityInitExp" + std::to_string(quality), 0));
  const double ratio = static_cast<double>(tables.clientVarOr("ExpRatio", 0)) / 100.0;
  const double factor = level >= cap ? 2 : 1;
  return static_cast<int64_t>(std::floor(init + total * ratio + factor * level * perLevel));
}
}  // namespace

int64_t cardOfferExp(const PlayerTables& tables, const CardTypeRow& type, uint32_t level, uint32_t exp) {
  const std::string column = cardExpColumn(type);
  const int64_t total = column.empty() ? 0 : totalExperience(tables, column, level, exp);
  return offerExp(tables, type.Cquality, total, level, type.Clvcap, type.CofferExp);
}

int64_t equipOfferExp(const PlayerTables& tables, const EquipRow& equip, uint32_t level, uint32_t exp) {
  const std::string column = equipExpColumn(equip);
  const int64_t total = column.empty() ? 0 : totalExperience(tables, column, level, exp);
  return offerExp(tables, equip.quality, total, level, equip.Lvcap, equip.offerExp);
}

int64_t equipStrengthenCost(const PlayerTables& tables, const EquipRow& equip, uint32_t stype, uint32_t level,
                            uint32_t levels) {
  const std::string column = equipCostColumn(stype);
  if (column.empty()) return 0;
  const uint32_t target = std::min<uint64_t>(static_cast<uint64_t>(level) + levels, equip.Lvcap);
  if (target <= level) return 0;
  const auto to = tables.cardExp(target, column);
  if (!to) {
    frame::g::mlog("没有找到装备planid[" + std::to_string(equip.Id) + "]等级为" + std::to_string(target) +
                   "的经验数据");
    return 0;
  }
  return *to - tables.cardExp(level, column).value_or(0);
}

}  // namespace model::rules
