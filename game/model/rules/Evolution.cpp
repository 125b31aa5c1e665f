/*
 * Matches a recipe's demands against owned cards and items, and prepares the texts that go with an
 * evolution. On the slot path, stockOf takes a snapshot, orderMInfo makes the slot records,
 * restoreChosen puts earlier choices back, and drawMaterial then fills and judges one slot per
 * call, so allMOk is meaningful only after every slot has been drawn. The slot records are the
 * state shared on that path: a card or piece held by one slot is refused to the others. The tally
 * path picks no instances: initInfoData counts what is owned and MaterialsOK compares the recipe
 * with those counts. The hint, cost and preview functions depend only on their arguments and the
 * attribute tables.
 */
#include "game/model/rules/Evolution.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/model/rules/Strengthening.h"

namespace model::rules {

namespace {

// Table keys are looked up as numbers of type double, which holds every 32-bit id exactly.
rt::Value key(uint32_t v) { return rt::Value(static_cast<double>(v)); }

// A card whose type has no table row keeps hasRow false and sect and quality 0, so readers must
// test hasRow before they rely on those two fields.
StockCard cardEntry(const InfoModel& info, const ReadModel& read, const InfoRoleCardModel& c) {
  StockCard s;
  s.serverId = c.serverId();
  s.planId = c.planId();
  s.level = c.level();
  s.exp = c.exp();
  s.protect = c.protect();
  s.inLineUp = inLineUp(info, c.serverId());
  if (const auto row = read.cardRole().getItem("card_id", key(c.planId()))) {
    s.hasRow = true;
    s.sect = static_cast<int32_t>(row->Cmenpai());
    s.quality = row->Cquality();
  }
  return s;
}

// The values are matched to StockItem's fields by position. Seven of them are plain 32-bit
// numbers, so a change in the order of the fields would still compile and mix them up.
StockItem itemEntry(const PropsModel& p) {
  return {p.serverId(), p.planId(), p.ownerId(), p.level(), p.type(), p.count(), p.exp(), p.protect()};
}

// The slot's own record is skipped, so a card already restored into slot `index` still counts as
// available to that slot when it is drawn.
bool takenElsewhere(const std::vector<MaterialInfo>& slots, size_t index, uint32_t id) {
  for (size_t k = 0; k < slots.size(); ++k)
    if (k != index && slots[k].card.miPropsID == id) return true;
  return false;
}

// An id above kSectPlaceholder stands for a whole group: the excess is the sect and num is the
// quality. For example, kSectPlaceholder + 3 with num 4 accepts any card of sect 3 and quality 4.
// At or below the placeholder, the id is an exact card type and num is not consulted.
bool cardFits(const MaterialInfo& slot, const StockCard& c) {
  if (slot.id() > cards::kSectPlaceholder)
    return c.hasRow && c.quality == slot.num() && c.sect == slot.id() - cards::kSectPlaceholder;
  return c.planId == static_cast<uint32_t>(slot.id());
}

uint32_t countOf(const std::unordered_map<uint32_t, uint32_t>& m, uint32_t k) {
  const auto it = m.find(k);
  return it == m.end() ? 0 : it->second;
}

}  // namespace

// The two order lists decide the candidate order, and drawMaterial takes the first fit, so they
// also decide which card or piece is filled in automatically.
Stock stockOf(const InfoModel& info, const ReadModel& read, const std::vector<uint32_t>& cardOrder,
              const std::vector<uint32_t>& equipOrder) {
  Stock out;
  std::unordered_map<uint32_t, StockCard> cardsById;
  for (const auto& c : info.roleCard().getAll()) cardsById.emplace(c.serverId(), cardEntry(info, read, c));
  out.cards.reserve(cardOrder.size());
  for (uint32_t id : cardOrder)
    if (auto it = cardsById.find(id); it != cardsById.end()) out.cards.push_back(it->second);
  std::unordered_map<uint32_t, StockItem> equipsById;
  for (const auto& p : info.props().getAll()) {
    out.items.push_back(itemEntry(p));
    // Only goods of type 2 can enter `equips`; every item, equipment included, goes into `items`,
    // in the order of the player's list.
    if (p.type() == 2) equipsById.emplace(p.serverId(), out.items.back());
  }
  for (uint32_t id : equipOrder)
    if (auto it = equipsById.find(id); it != equipsById.end()) out.equips.push_back(it->second);
  return out;
}

// Later indexes refer to positions in this result, not in the recipe: kinds 1, 0, 3 give two
// slots, and the kind-3 slot has index 1.
std::vector<MaterialInfo> orderMInfo(const std::vector<cards::RecipeSlot>& recipe) {
  std::vector<MaterialInfo> out;
  for (const auto& s : recipe)
    if (s.kind != 0) out.emplace_back(s.kind, s.id, s.num);
  return out;
}

// The whole record is reset first, so nothing of a former choice survives in fields not set here.
// A card is written as goods of type 1 with a count of 1.
void setMaterialCard(game::net::Stru_PROPS_INST_INFO& r, const StockCard& c) {
  r = {};
  r.miPropsID = c.serverId;
  r.miPropsTypeID = static_cast<uint16_t>(c.planId);
  r.miPropsLv = static_cast<uint8_t>(c.level);
  r.miPropsExp = c.exp;
  r.miCount = 1;
  r.miPropsType = 1;
  r.miProtect = c.protect ? 1 : 0;
}

// The count is the size of the owned stack, not the number the recipe asks for.
void setMaterialCard(game::net::Stru_PROPS_INST_INFO& r, const StockItem& p) {
  r = {};
  r.miPropsID = p.serverId;
  r.miPropsTypeID = static_cast<uint16_t>(p.planId);
  r.miPropsLv = static_cast<uint8_t>(p.level);
  r.miPropsExp = p.exp;
  r.miCount = p.count;
  r.miPropsType = static_cast<uint8_t>(p.type);
  r.miProtect = p.protect ? 1 : 0;
}

// Choices are matched to slots by position alone, so `chosen` must come from the slots of the same
// recipe.
void restoreChosen(std::vector<MaterialInfo>& slots, const std::vector<uint32_t>& chosen, uint32_t mainId,
                   const Stock& stock) {
  for (size_t i = 0; i < chosen.size() && i < slots.size(); ++i) {
    // The record starts empty for each entry, so a choice that is 0, is the main instance, or has
    // since been worn or put in the line-up clears its slot. Slots beyond the end of `chosen` keep
    // what they hold.
    game::net::Stru_PROPS_INST_INFO r;
    const uint32_t id = chosen[i];
    if (id != 0 && id != mainId) {
      for (const auto& c : stock.cards)
        if (c.serverId == id && !c.inLineUp) setMaterialCard(r, c);
      for (const auto& p : stock.items)
        if (p.serverId == id && p.ownerId == 0) setMaterialCard(r, p);
    }
    slots[i].card = r;
  }
}

// A missing row and an unknown Type both give 0, which keeps a kind-7 slot unsatisfied in
// drawMaterial however many fragments are owned.
int32_t fragmentKind(const ReadModel& read, int32_t itemId) {
  const auto row = read.fragmentCompose().getItem("Itemid", rt::Value(static_cast<double>(itemId)));
  if (!row) return 0;
  const auto t = static_cast<int32_t>(row->Type());
  return t == 1 || t == 2 ? t : 0;
}

// Each fill is visible to later calls through takenElsewhere, so the drawing order matters. With
// two slots for the same type and unprotected cards A and B, slot 0 counts 2 and takes A; slot 1
// then counts 1 and takes B.
SlotCount drawMaterial(std::vector<MaterialInfo>& slots, size_t index, uint32_t mainId, const Stock& stock,
                       const ReadModel& read) {
  SlotCount n;
  if (index >= slots.size()) return n;
  MaterialInfo& slot = slots[index];
  switch (slot.type()) {
    case 1: {
      n.need = 1;
      std::vector<const StockCard*> fallback;
      // Every fitting card is counted, but the record is written only while it is empty. This
      // keeps a restored choice in place while `have` still shows how many cards would do.
      auto take = [&](const StockCard& c) {
        if (!cardFits(slot, c) || takenElsewhere(slots, index, c.serverId)) return;
        ++n.have;
        if (slot.card.miPropsID == 0) setMaterialCard(slot.card, c);
      };
      for (const auto& c : stock.cards) {
        // Protected cards are set aside in stock order and tried only if no unprotected card fits.
        // Unlike protected equipment, they then count and can satisfy the slot.
        if (c.protect && c.serverId != mainId && !c.inLineUp) {
          fallback.push_back(&c);
          continue;
        }
        if (c.serverId == mainId || c.inLineUp) continue;
        take(c);
      }
      if (n.have == 0)
        for (const auto* c : fallback) take(*c);
      slot.ok = n.have >= 1;
      break;
    }
    case 2: {
      n.need = 1;
      std::vector<const StockItem*> fallback;
      // The wearer and main-instance tests are repeated here because unprotected pieces reach this
      // check without having passed them.
      auto fits = [&](const StockItem& p) {
        return p.serverId != mainId && p.ownerId == 0 && p.planId == static_cast<uint32_t>(slot.id()) &&
               !takenElsewhere(slots, index, p.serverId);
      };
      for (const auto& p : stock.equips) {
        if (p.protect && p.serverId != mainId && p.ownerId == 0) {
          fallback.push_back(&p);
          continue;
        }
        if (!fits(p)) continue;
        ++n.have;
        if (slot.card.miPropsID == 0) setMaterialCard(slot.card, p);
      }
      // A protected piece is recorded but never counts: the slot stays unsatisfied.
      if (n.have == 0)
        for (const auto* p : fallback)
          if (fits(*p) && slot.card.miPropsID == 0) setMaterialCard(slot.card, *p);
      slot.ok = n.have >= 1;
      break;
    }
    case 3:
    case 7: {
      // A negative num is shown as a need of 0; a plain cast would turn it into a huge unsigned
      // number.
      n.need = static_cast<uint32_t>(std::max(0, slot.num()));
      const StockItem* stack = nullptr;
      // The loop does not stop at a match, so the last matching unprotected stack is used. Stacks
      // of the same type are not added together.
      for (const auto& p : stock.items)
        if (p.type == static_cast<uint32_t>(slot.type()) && p.planId == static_cast<uint32_t>(slot.id()) && !p.protect)
          stack = &p;
      if (stack) {
        n.have = stack->count;
        // This overwrites a restored record, so the slot carries the stack's present count.
        setMaterialCard(slot.card, *stack);
      }
      // The comparison is made in signed 64 bits because num may be negative and the count is
      // unsigned. With 5 owned, a num of 8 fails and a num of 5 passes; kind 7 also needs a
      // fragment recipe of Type 1 or 2.
      slot.ok = static_cast<int64_t>(n.have) >= slot.num() && (slot.type() == 3 || fragmentKind(read, slot.id()) != 0);
      break;
    }
    case 0: slot.ok = true; break;
    // A slot of an unknown kind can never be satisfied, so allMOk will report it and the recipe
    // stays blocked.
    default: slot.ok = false; break;
  }
  return n;
}

// `ok` starts false, so a slot that was never drawn is reported as unsatisfied. An empty list
// gives -1.
int allMOk(const std::vector<MaterialInfo>& slots) {
  for (size_t i = 0; i < slots.size(); ++i)
    if (!slots[i].ok) return static_cast<int>(i);
  return -1;
}

// Zeros are kept so that entry i still belongs to slot i, which is what restoreChosen expects if
// the list is handed back.
std::vector<uint32_t> chosenList(const std::vector<MaterialInfo>& slots) {
  std::vector<uint32_t> out;
  for (const auto& s : slots) out.push_back(s.card.miPropsID);
  return out;
}

// Dropping the zeros loses the link between entry and slot, so this list cannot stand in for
// chosenList.
std::vector<uint32_t> consumptionList(const std::vector<MaterialInfo>& slots) {
  std::vector<uint32_t> out;
  for (const auto& s : slots)
    if (s.card.miPropsID != 0) out.push_back(s.card.miPropsID);
  return out;
}

// `working` alone says what is chosen here. The slot records supply only kind, id and num, and
// their `card` fields are not read, so a picker can change its choices without touching the slots.
std::vector<PickRow> pickerRows(const Stock& stock, const std::vector<MaterialInfo>& slots,
                                const std::vector<uint32_t>& working, size_t index, uint32_t mainId,
                                bool listProtected) {
  std::vector<PickRow> out;
  if (index >= slots.size()) return out;
  const auto& slot = slots[index];
  if (slot.type() != 1 && slot.type() != 2) return out;
  const uint32_t current = index < working.size() ? working[index] : 0;
  // The slot's current choice is part of `working` too, so it is not listed a second time among
  // the candidates.
  auto chosen = [&](uint32_t id) { return std::find(working.begin(), working.end(), id) != working.end(); };
  if (current != 0) {
    if (slot.type() == 1) {
      for (const auto& c : stock.cards)
        if (c.serverId == current) out.push_back({current, c.protect, true, true});
    } else {
      // The current piece is looked up among all items, so it appears even if the equipment order
      // leaves it out. It is listed whether or not protected pieces are.
      for (const auto& p : stock.items)
        if (p.serverId == current) out.push_back({current, p.protect, true, true});
    }
  }
  const bool free = current == 0;
  if (slot.type() == 1) {
    for (const auto& c : stock.cards) {
      if (c.protect && !listProtected) continue;
      if (c.serverId == mainId || !cardFits(slot, c) || chosen(c.serverId) || c.inLineUp) continue;
      out.push_back({c.serverId, c.protect, false, free});
    }
  } else {
    for (const auto& p : stock.equips) {
      if (p.protect && !listProtected) continue;
      if (p.serverId == mainId || p.planId != static_cast<uint32_t>(slot.id()) || chosen(p.serverId) || p.ownerId != 0)
        continue;
      out.push_back({p.serverId, p.protect, false, free});
    }
  }
  return out;
}

Tallies initInfoData(const InfoModel& info, const ReadModel& read) {
  Tallies t;
  for (const auto& c : info.roleCard().getAll()) {
    const StockCard s = cardEntry(info, read, c);
    // The instance maps are filled before the skip below, because MaterialsOK must also find an
    // evolving card that is in the line-up.
    t.cardsById.emplace(s.serverId, s);
    if (s.inLineUp || !s.hasRow) continue;
    ++t.menpaiDic[s.sect][s.quality];
    ++t.cardDic[s.planId];
  }
  for (const auto& p : info.props().getAll()) {
    const StockItem s = itemEntry(p);
    t.itemsById.emplace(s.serverId, s);
    if (s.type == 2 && s.ownerId == 0) ++t.equipDic[s.planId];
    // Stack counts are assigned, not summed, so the last stack of a type stands.
    if (s.type == 3) t.itemDic[s.planId] = s.count;
    if (s.type == 7) t.fragDic[s.planId] = s.count;
  }
  return t;
}

bool MaterialsOK(const Tallies& t, const std::vector<cards::RecipeSlot>& recipe, uint32_t instanceId,
                 const ReadModel& read) {
  std::map<std::pair<int32_t, int32_t>, uint32_t> groups;
  std::map<uint32_t, uint32_t> types, equips, items, frags;
  std::vector<uint32_t> typeOrder;
  for (const auto& s : recipe) {
    if (s.kind == 0) break;
    // Slots with the same demand are merged: two slots for one type become a need of 2, and sect
    // slots are grouped by the pair of sect and quality.
    if (s.kind == 1 && s.id > cards::kSectPlaceholder) ++groups[{s.id - cards::kSectPlaceholder, s.num}];
    else if (s.kind == 1) {
      // `types` is sorted by id, so the order of first appearance in the recipe is kept separately
      // for the group test below.
      if (types[static_cast<uint32_t>(s.id)]++ == 0) typeOrder.push_back(static_cast<uint32_t>(s.id));
    } else if (s.kind == 2) ++equips[static_cast<uint32_t>(s.id)];
    else if (s.kind == 3) items[static_cast<uint32_t>(s.id)] += static_cast<uint32_t>(std::max(0, s.num));
    else if (s.kind == 7) frags[static_cast<uint32_t>(s.id)] += static_cast<uint32_t>(std::max(0, s.num));
  }
  const auto card = t.cardsById.find(instanceId);
  const StockCard* self = card == t.cardsById.end() ? nullptr : &card->second;
  const auto item = t.itemsById.find(instanceId);
  const StockItem* selfItem = item == t.itemsById.end() ? nullptr : &item->second;

  for (const auto& [type, need] : types) {
    const uint32_t c = countOf(t.cardDic, type);
    if (c == 0 || c < need) return false;
    // Outside the line-up, the evolving card is itself in the tally but cannot be its own
    // material. With 2 owned and 2 needed, 1 remains and the test fails. The line above has ruled
    // out 0, so the subtraction cannot wrap.
    if (self && self->planId == type && !self->inLineUp && c - 1 < need) return false;
  }
  for (const auto& [group, need] : groups) {
    const auto [sect, quality] = group;
    uint32_t c = 0;
    if (auto s = t.menpaiDic.find(sect); s != t.menpaiDic.end())
      if (auto q = s->second.find(quality); q != s->second.end()) c = q->second;
    if (c == 0 || c < need) return false;
    if (self && self->hasRow && self->sect == sect && self->quality == quality) {
      // A specific type of the same group also draws on this tally; the first such type counts.
      uint32_t extra = 0;
      for (uint32_t type : typeOrder) {
        const auto row = read.cardRole().getItem("card_id", rt::Value(static_cast<double>(type)));
        if (row && row->Cquality() == quality && static_cast<int32_t>(row->Cmenpai()) == sect) {
          extra = types[type];
          break;
        }
      }
      // With a need of 1 and an extra of 1, a tally of 3 leaves 2 after the evolving card and
      // passes, while a tally of 2 leaves 1 and fails.
      if (!self->inLineUp && static_cast<int64_t>(c) - 1 < need + extra) return false;
      // A card in the line-up was never tallied, so nothing is deducted for it.
      if (self->inLineUp && c < need + extra) return false;
    }
  }
  for (const auto& [type, need] : equips) {
    const uint32_t c = countOf(t.equipDic, type);
    if (c == 0 || c < need) return false;
    // As with cards, the evolving piece is deducted only when it is unworn, since worn pieces are
    // not in the tally.
    if (selfItem && selfItem->planId == type && selfItem->ownerId == 0 && c - 1 < need) return false;
  }
  for (const auto& [type, need] : items) {
    const uint32_t c = countOf(t.itemDic, type);
    if (c == 0 || c < need) return false;
  }
  for (const auto& [type, need] : frags) {
    const uint32_t c = countOf(t.fragDic, type);
    if (c == 0 || c < need) return false;
  }
  return true;
}

// Quality steps are tested first, then CtupoLV steps within quality 5, and every other pair falls
// back to the present row's Cqualitymax. For example, quality 5 going from CtupoLV 3 to 4 gives
// GVETX1003.
std::string_view evolutionHint(const RoleCardModel& now, const RoleCardModel& next) {
  const int32_t q = now.Cquality(), q2 = next.Cquality();
  const auto t = now.CtupoLV(), t2 = next.CtupoLV();
  if ((q == 3 && q2 == 4) || (q == 4 && q2 == 5)) return "GVETX1002";
  if (q == 5 && q2 == 5 && t == 1 && t2 == 2) return "GVETX1002";
  if (q == 5 && q2 == 5 && t >= 2 && t <= 4 && t2 == t + 1) return "GVETX1003";
  switch (now.Cqualitymax()) {
    case 3: return "GVETX1004";
    case 4: return "GVETX1005";
    case 5: return "GVETX1006";
    default: return {};
  }
}

// Costs and holdings pair up as tael with gold, honour with honor, and prestige with held; all six
// are plain integers, so a swapped argument would compile.
CostLine evolutionCost(int64_t tael, int64_t honour, int64_t prestige, int64_t gold, int64_t honor, int64_t held) {
  CostLine out;
  const struct {
    int64_t cost, have;
    std::string_view icon;
  } costs[] = {{tael, gold, "art/icon_s_gold.png"},
               {honour, honor, "art/icon_s_honor.png"},
               {prestige, held, "art/icon_s_prestige.png"}};
  for (const auto& c : costs) {
    if (c.cost <= 0) continue;
    out.label = true;
    out.icons.push_back(c.icon);
    // Each positive cost adds an icon, but the last one replaces the amount and its text. A tael
    // of 500 and an honour of 20 give two icons and the amount 20, judged against honor alone;
    // holding exactly the cost is enough.
    out.amount = c.cost;
    out.amountText = c.have >= c.cost ? "GVETX0005" : "GVETX0004";
  }
  return out;
}


std::string evolutionValueText(std::string_view column, int64_t value) {
  const auto* c = attributeKind(column);
  if (c && c->hundredths) {
    char text[48];
    // The remainder is padded to two digits and made positive, so 1205 gives " + 12.05%" and -250
    // gives " + -2.50%" without a second minus sign.
    std::snprintf(text, sizeof text, " + %lld.%02lld%%", static_cast<long long>(value / 100),
                  static_cast<long long>(std::llabs(value % 100)));
    return text;
  }
  return " + " + std::to_string(value);
}

EquipPreview equipEvolutionPreview(const EquipCardModel& main, const EquipCardModel& target, uint32_t level,
                                   int64_t newLevel) {
  EquipPreview out;
  // A negative level is raised to 0 before the cast, which would otherwise make it a huge unsigned
  // level.
  const uint32_t to = static_cast<uint32_t>(std::max<int64_t>(0, newLevel));
  auto take = [&](std::string_view column) {
    const uint32_t before = cards::equipStat(main, column, level);
    if (before == 0) return false;
    const uint32_t after = cards::equipStat(target, column, to);
    // The result of attributeKind is used without a test, so any column added to the lists below
    // must be known to it.
    out.entries.push_back({attributeKind(column)->label, evolutionValueText(column, before), evolutionValueText(column, after)});
    return true;
  };
  // The limit counts entries already taken, so a later list only fills the places still free.
  auto list = [&](std::initializer_list<std::string_view> columns) {
    for (auto c : columns) {
      if (out.entries.size() >= 3) return;
      take(c);
    }
  };
  const auto tail = {std::string_view("lethality"), std::string_view("tenacity"), std::string_view("Finjury"),
                     std::string_view("attX"), std::string_view("powX"), std::string_view("cureX"),
                     std::string_view("HpX"), std::string_view("phures"), std::string_view("godres")};
  switch (main.Type()) {
    case 0:
    case 3: list({"Att", "Pow", "Hp", "Sp", "Hit", "dod", "seal", "sealres"}); break;
    case 1:
    case 4: list({"Hp", "Att", "Pow", "Sp", "Hit", "dod", "seal", "sealres"}); break;
    case 5: list({"Sp", "Hp", "Att", "Pow", "Hit", "dod", "seal", "sealres"}); break;
    case 2: {
      for (auto c : {"Anger", "tenacity", "HpX", "Hp"}) take(c);
      // Only the first positive attribute of this group is taken. If Anger and HpX gave two
      // entries and Att is positive, that makes three and the list below adds nothing.
      for (auto c : {"Att", "Pow", "Sp", "Hit", "dod", "seal", "sealres"})
        if (take(c)) break;
      out.skillLine = true;
      list({"lethality", "Finjury", "attX", "powX", "cureX", "phures", "godres"});
      return out;
    }
    default: break;
  }
  // An unknown Type arrives here with no entries, so its preview is drawn from the tail alone.
  for (auto c : tail) {
    if (out.entries.size() >= 3) break;
    take(c);
  }
  return out;
}

}  // namespace model::rules
