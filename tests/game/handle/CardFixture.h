/*
 * Builds table rows, owned items, owned cards and team slots for tests of card and equipment
 * rules, all in the model tree the handlers read. Rows come first, then items, then the cards that
 * wear them, because filling a card from its record looks at its equipment. A record built here
 * goes through RoleCardCount::updateCard, so an owned card gets its values and its worn items by
 * the same path as a server reply. Slots then name cards by server id.
 */
#pragma once
// The handler fixture with a small card world: one card type of the worked example (level 7, one level-3
// item), its relation skills, and helpers to own cards and items and fill the card team.

#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/net/card.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle::testing {

class CardTest : public HandleTest {
 protected:
  static constexpr uint32_t kType = 10, kItemType = 500;

  // The worked example's type; quality and breakthrough as asked.
  void cardType(uint32_t id, int32_t quality = 3, uint32_t breakthrough = 0,
                std::initializer_list<rt::Object::Entry> more = {}) {
    // Columns from more are set after the defaults, so one with the same name replaces it, and
    // useTables runs once the row is complete.
    auto r = row("cardRole", {{"card_id", id},     {"Cstr", 30},      {"CstrAdd", 25},   {"Cint", 20},
                              {"CintAdd", 15},     {"Cphy", 40},      {"CphyAdd", 35},   {"Cagi", 10},
                              {"CagiAdd", 12},     {"CAttflair", 150}, {"CPowflair", 120}, {"CHpflair", 300},
                              {"CSpflair", 100},   {"Catt", 50},      {"Cpow", 40},      {"Chp", 500},
                              {"Csp", 20},         {"Cquality", quality}, {"CtupoLV", breakthrough},
                              {"Ctu5zi", id}});
    for (const auto& [k, v] : more) r->set(k, v);
    useTables();
  }
  void itemType(uint32_t id = kItemType, uint32_t slot = 1, std::initializer_list<rt::Object::Entry> more = {}) {
    auto r = row("cardEquip", {{"Id", id}, {"Type", slot}, {"Att", 20}, {"attXnum", 4}, {"Hp", 100}, {"hpXnum", 10},
                               {"HpX", 200}, {"HpXxnum", 50}, {"quality", 3}});
    for (const auto& [k, v] : more) r->set(k, v);
    useTables();
  }
  // Kind 2 is equipment and kind 3 a material. The returned model shares its data with the entry
  // in the list, so a later setExp on it is seen by the rules.
  model::PropsModel ownItem(uint32_t serverId, uint32_t planId = kItemType, uint32_t level = 3, uint32_t kind = 2) {
    model::PropsModel p;
    p.setServerId(serverId);
    p.setPlanId(planId);
    p.setLevel(level);
    p.setType(kind);
    all().info().props().addItem(p);
    return p;
  }
  static game::net::Stru_CARD_DISPLAY_INFO record(uint32_t serverId, uint32_t type, uint32_t level,
                                                  std::vector<uint32_t> equips = {},
                                                  std::vector<uint32_t> skills = {}) {
    game::net::Stru_CARD_DISPLAY_INFO r;
    r.miCardID = serverId;
    r.miCardTypeID = type;
    r.miCardLv = level;
    *r.moEquipIDList = std::move(equips);
    // Read from the record's own list after the move; the vector passed in can no longer be relied
    // on for its size.
    r.moEquipCount = static_cast<uint32_t>(r.moEquipIDList->size());
    *r.moSkillIDList = std::move(skills);
    r.moSkillCount = static_cast<uint32_t>(r.moSkillIDList->size());
    return r;
  }
  // A new owned card filled from a record.
  model::InfoRoleCardModel ownCard(const game::net::Stru_CARD_DISPLAY_INFO& r) {
    model::InfoRoleCardModel card;
    // Fills the card and marks its equipment as worn by it: an item in the record has this card as
    // its ownerId afterwards.
    RoleCardCount::updateCard(card, &r);
    all().info().roleCard().addItem(card);
    return card;
  }
  void slot(uint32_t k, uint32_t cardId) { all().info().team().set("item" + std::to_string(k), cardId); }
  static std::vector<uint32_t> ids(const std::shared_ptr<rt::Array>& a) {
    std::vector<uint32_t> out;
    for (const auto& v : a->items()) out.push_back(v.toUint32());
    return out;
  }
};

}  // namespace handle::testing
