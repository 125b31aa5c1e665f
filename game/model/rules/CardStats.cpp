/*
 * Works out a card's final stats from its level, its points and what it wears and knows.
 * updateCard writes the identity fields, then the four base attributes, sums the bonuses of
 * equipment, passive skills and relation skills as doubles, and combines them at the end.
 * recomputeCard takes the same path by turning the card back into a server record with recordOf,
 * so a field updateCard reads must also be written there. Combat power is derived from the
 * finished stats.
 */
#include "game/model/rules/CardStats.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Numbers.h"
#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/rules/Training.h"
#include "game/model/rules/cards/CardRules.h"

namespace model::rules {
namespace {

// Running sums for one source of bonuses. All fields are flat additions except hpX, which is a
// share of health in ten-thousandths.
struct Bonus {
  double att = 0, pow = 0, hp = 0, sp = 0, hit = 0, dod = 0, seal = 0, sealres = 0, hpX = 0;
  void add(const PassiveSkillModel& s) {
    att += s.Att(), pow += s.Pow(), hp += s.Hp(), sp += s.Sp(), hit += s.Hit(), dod += s.Dod(),
        seal += s.seal(), sealres += s.sealres(), hpX += s.hpX();
  }
  void add(const EquipCardModel& e, uint32_t level) {
    auto at = [&](std::string_view column) { return static_cast<double>(cards::equipStat(e, column, level)); };
    att += at("Att"), pow += at("Pow"), hp += at("Hp"), sp += at("Sp"), hit += at("Hit"), dod += at("dod"),
        seal += at("seal"), sealres += at("sealres"), hpX += at("HpX");
  }
};

// Real arithmetic, fraction dropped; valid data gives no negative value, invalid data is held at 0.
uint32_t stored(double v) { return rt::clampedWholeNumber<uint32_t>(std::trunc(v)); }

std::optional<PassiveSkillModel> passive(const ReadModel& read, uint32_t id) {
  return read.skillPassive().getItem("id", static_cast<double>(id));
}

}  // namespace

// The lambda captures props by value, so the lookup does not depend on the caller's reference
// staying alive.
ItemLookup ownItems(const PropsModel_ArrayLib& props) {
  return [props](uint32_t id) { return props.getItem("serverId", id); };
}

// Holds its own copy of the list and scans it from the front, so the first of several items with
// the same id wins.
ItemLookup itemsIn(const std::vector<PropsModel>& items) {
  return [items](uint32_t id) -> std::optional<PropsModel> {
    for (const auto& i : items)
      if (i.serverId() == id) return i;
    return std::nullopt;
  };
}

void updateCard(InfoRoleCardModel& card, const game::net::Stru_CARD_DISPLAY_INFO& s, const ReadModel& read,
                const ItemLookup& items) {
  card.setServerId(s.miCardID);
  card.setPlanId(s.miCardTypeID);
  card.setLevel(s.miCardLv);
  card.setExp(s.miCardExp);
  card.setActiveSkillLv(s.miAdvSkillLv);
  card.setProtect(s.moCardProtect == 1);
  const auto t = read.cardRole().getItem("card_id", static_cast<double>(s.miCardTypeID));
  if (!t) {
    frame::g::mlog("updateCard 的时候,没有在策划表中获取到 : " + std::to_string(s.miCardTypeID));
    return;
  }
  // Stands in for a record without a points block, so the lines below can read points without a
  // null check.
  const game::net::Stru_CARD_COMBAT_BASE_INFO noPoints;
  const auto& points = s.moCardCambatBaseInfo ? *s.moCardCambatBaseInfo : noPoints;
  card.setPagi(points.miAgi);
  card.setPmagic(points.miMagic);
  card.setPphy(points.miPhy);
  card.setPstr(points.miStr);
  // Held at 0 before the cast, since a potential of -1 would otherwise become 4294967295.
  card.setPotential(static_cast<uint32_t>(std::max(0, points.miPotential)));
  const uint32_t level = s.miCardLv;
  // The second argument selects the attribute: 1 strength, 2 magic, 3 physique, 4 agility. The
  // totals are read back from the card for the final formulas, so they must be set before those.
  card.setStr(training::totalAt(*t, 1, level, points.miStr));
  card.setMagic(training::totalAt(*t, 2, level, points.miMagic));
  card.setPhy(training::totalAt(*t, 3, level, points.miPhy));
  card.setAgi(training::totalAt(*t, 4, level, points.miAgi));

  Bonus equip;
  std::vector<uint32_t> slots(kEquipSlots, 0);
  std::vector<std::optional<EquipCardModel>> wornRows(kEquipSlots);
  const std::vector<uint32_t> none;
  for (uint32_t id : s.moEquipIDList ? *s.moEquipIDList : none) {
    // 0 marks an empty slot. recordOf passes such zeros along, so they are normal here and not
    // logged.
    if (id == 0) continue;
    // Calling an empty std::function would throw. Without a lookup each worn id counts as not
    // found and gives no bonus.
    auto item = items ? items(id) : std::nullopt;
    if (!item) {
      frame::g::mlog("没有获取到" + std::to_string(id) + "的装备!");
      continue;
    }
    item->setOwnerId(s.miCardID);
    const auto e = read.cardEquip().getItem("Id", static_cast<double>(item->planId()));
    if (!e) continue;
    // Type is the index into slots and wornRows, so it must be checked before either is written.
    if (e->Type() >= kEquipSlots) {
      frame::g::mlog("装备部位超出范围 : " + std::to_string(e->Id()) + " " + std::to_string(e->Type()));
      continue;
    }
    slots[e->Type()] = id;
    wornRows[e->Type()] = e;
    equip.add(*e, item->level());
  }
  auto equipArr = rt::Array::create();
  // The card gets one entry per slot in slot order, 0 where nothing is worn, whatever the order of
  // the record's list.
  for (uint32_t id : slots) equipArr->push(rt::Value(static_cast<double>(id)));
  card.setEquipIDList(equipArr);

  Bonus skills;
  auto skillArr = rt::Array::create();
  for (uint32_t id : s.moSkillIDList ? *s.moSkillIDList : none) {
    if (id != 0) {
      if (auto p = passive(read, id)) {
        skills.add(*p);
      } else {
        frame::g::mlog("被动技能配置read.skillPassive中没有" + std::to_string(id) + "的技能!");
      }
    }
    // Pushed even for 0 or an id without a row, so the card keeps the list in its original
    // positions and recordOf can give it back unchanged.
    skillArr->push(rt::Value(static_cast<double>(id)));
  }
  card.setSkillIDList(skillArr);

  // Relation skills need a quality above 4, and their rows are found by Ctu5zi, not by card_id. At
  // most the first three rows count. The worn rows must be complete by now, as the conditions are
  // tested against them.
  if (t->Cquality() > 4) {
    const auto relations = read.skillRelation().getList("cardid", static_cast<double>(t->Ctu5zi()));
    for (size_t i = 0; i < relations.size() && i < 3; ++i) {
      // The row's position is its relation slot. A closed slot is passed over without ending the
      // loop, so later ones are still tested.
      if (!cards::relationSlotOpen(t->CtupoLV(), static_cast<int32_t>(i))) continue;
      const auto& r = relations[i];
      const bool met = std::any_of(wornRows.begin(), wornRows.end(), [&](const auto& e) {
        return e && cards::equipFulfilsRelation(*e, r.type(), r.condition1());
      });
      if (!met) continue;
      if (r.bskillid() == 0) {
        frame::g::mlog("[通知策划]被动技能配置read.skillPassive中没有0的技能!");
      } else if (auto p = passive(read, r.bskillid())) {
        skills.add(*p);
      }
    }
  }

  const double str = card.str(), magic = card.magic(), phy = card.phy(), agi = card.agi();
  // The flair is a percentage of the attribute. With strength 200, flair 150, Catt 50, equipment
  // 30 and skills 20, attack is 200 * 150 / 100 + 100 = 400.
  card.setAttack(stored(str * t->CAttflair() / 100 + t->Catt() + equip.att + skills.att));
  card.setMAttack(stored(magic * t->CPowflair() / 100 + t->Cpow() + equip.pow + skills.pow));
  // The hpX share applies to the whole sum, flat bonuses included: a sum of 1000 with hpX 300 from
  // equipment and 200 from skills gives 1000 * 10500 / 10000 = 1050.
  card.setHealth(stored((phy * t->CHpflair() / 100 + t->Chp() + equip.hp + skills.hp) *
                        (10000 + equip.hpX + skills.hpX) / 10000));
  card.setSpeed(stored(agi * t->CSpflair() / 100 + t->Csp() + equip.sp + skills.sp));
  card.setHit(stored(t->Chit() + equip.hit + skills.hit));
  card.setDodge(stored(t->Cdod() + equip.dod + skills.dod));
  card.setSealHit(stored(agi * 10 + t->Cseal() + equip.seal + skills.seal));
  // Level 20 contributes 1000 here. The cast keeps the product in doubles, like the other terms.
  card.setSealDodge(stored(static_cast<double>(level) * 50 + t->Csealres() + equip.sealres + skills.sealres));
  card.setZhenFaSkillsId(s.moArmySkillID);
  card.setZhenFaSkillCanStudysId(s.moLearnArmySkillID);
}

// Writes through the nested points block and both lists without a check, so it relies on a
// default-constructed record already holding them.
game::net::Stru_CARD_DISPLAY_INFO recordOf(const InfoRoleCardModel& card) {
  game::net::Stru_CARD_DISPLAY_INFO s;
  s.miCardID = card.serverId();
  s.miCardTypeID = card.planId();
  s.miCardLv = card.level();
  s.miCardExp = card.exp();
  s.miAdvSkillLv = card.activeSkillLv();
  s.moCardProtect = card.protect() ? 1 : 0;
  s.moCardCambatBaseInfo->miStr = card.Pstr();
  s.moCardCambatBaseInfo->miMagic = card.Pmagic();
  s.moCardCambatBaseInfo->miPhy = card.Pphy();
  s.moCardCambatBaseInfo->miAgi = card.Pagi();
  s.moCardCambatBaseInfo->miPotential = static_cast<int32_t>(card.potential());
  const auto equips = card.equipIDList();
  for (size_t i = 0; i < equips->size(); ++i) s.moEquipIDList->push_back(equips->get(i).toUint32());
  s.moEquipCount = static_cast<uint32_t>(s.moEquipIDList->size());
  const auto skills = card.skillIDList();
  for (size_t i = 0; i < skills->size(); ++i) s.moSkillIDList->push_back(skills->get(i).toUint32());
  s.moSkillCount = static_cast<uint32_t>(s.moSkillIDList->size());
  s.moArmySkillID = card.zhenFaSkillsId();
  s.moLearnArmySkillID = card.zhenFaSkillCanStudysId();
  return s;
}

// The record is complete before updateCard touches the card. It carries points, not attribute
// totals or final stats, so repeated calls do not pile up bonuses.
void recomputeCard(InfoRoleCardModel& card, const ReadModel& read, const ItemLookup& items) {
  updateCard(card, recordOf(card), read, items);
}

// Attack 1001, magic attack 500, speed 300 and health 4000 give 720.4 + 400 = 1120.4, stored as
// 1120.
uint32_t combatPowerOf(double attack, double mAttack, double speed, double health) {
  return stored((attack + mAttack + speed) * 0.4 + health * 0.1);
}

uint32_t combatPower(const InfoRoleCardModel& card) {
  return combatPowerOf(card.attack(), card.mAttack(), card.speed(), card.health());
}

uint32_t combatPowerObj(const rt::Value& card) {
  const auto* object = card.asObject();
  // An absent field reads undefined, which is NaN as a number.
  auto field = [object](const char* name) {
    // A value that is not an object gives 0 for each field. Without the NaN test below, one absent
    // field would make the whole sum NaN.
    const double v = object ? object->get(name).toNumber() : 0.0;
    return std::isnan(v) ? 0.0 : v;
  };
  return combatPowerOf(field("attack"), field("mAttack"), field("speed"), field("health"));
}

uint32_t startRage(const ReadModel& read, uint32_t planId) {
  const auto row = read.cardRole().getItem("card_id", static_cast<double>(planId));
  return row ? row->Cstartrage() : 0;
}

}  // namespace model::rules
