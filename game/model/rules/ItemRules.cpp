/*
 * Fills owned items from server records and moves equipment between cards. The load, update and
 * award paths share one field copy, then differ in how they treat the lock, the owner and an id
 * that is already held. Wearing is recorded twice, as an item id in the card's slot array and as
 * the owner id on the item, and takeOff and putOn must change the two together. Both plan first
 * and write afterwards, then recompute the cards concerned and the line-up totals.
 */
#include "game/model/rules/ItemRules.h"

#include <map>
#include <utility>

#include "engine/value/Array.h"
#include "game/model/info_root.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/LineUp.h"

namespace model::rules {
namespace {

// Owner and lock are left out on purpose of the shared copy: the record carries no owner here, and
// callers read the protect value differently.
void fill(PropsModel& p, const ItemRecord& s) {
  p.setServerId(s.miPropsID);
  p.setPlanId(s.miPropsTypeID);
  p.setLevel(s.miPropsLv);
  p.setType(s.miPropsType);
  p.setCount(s.miCount);
  p.setExp(s.miPropsExp);
}

double asId(uint32_t v) { return static_cast<double>(v); }

// The slot of an item worn by `card`, or none when the slot array does not hold it at a valid index.
std::optional<size_t> wornSlot(const InfoRoleCardModel& card, uint32_t itemId, const ReadModel& read,
                               const PropsModel& item) {
  // The slot number is the Type of the item's equipment row, looked up by plan id. The slot must
  // also hold this very item id, so an owner id that disagrees with the card's array gives none.
  const auto e = read.cardEquip().getItem("Id", asId(item.planId()));
  if (!e || e->Type() >= kEquipSlots) return std::nullopt;
  const auto slots = card.equipIDList();
  if (e->Type() >= slots->size() || slots->get(e->Type()).toUint32() != itemId) return std::nullopt;
  return e->Type();
}

// A six-slot copy of the card's slots, short arrays padded with empty slots.
std::shared_ptr<rt::Array> slotsOf(const InfoRoleCardModel& card) {
  // Building a new array keeps edits away from the card until setEquipIDList is called.
  auto out = rt::Array::create();
  const auto slots = card.equipIDList();
  for (size_t i = 0; i < kEquipSlots; ++i) out->push(rt::Value(asId(slots->get(i).toUint32())));
  return out;
}

struct TakeOffPlan {
  InfoRoleCardModel wearer;
  size_t slot;
};

// Finds the wearer and the slot without writing to the model, so a caller can still refuse
// afterwards. `out` is set only on success.
rt::Status planTakeOff(InfoModel& info, const PropsModel& item, const ReadModel& read, TakeOffPlan& out) {
  if (item.ownerId() == 0) return rt::failedPrecondition("item {} is not worn", item.serverId());
  auto wearer = info.roleCard().getItem("serverId", asId(item.ownerId()));
  if (!wearer) return rt::notFound("wearer {} of item {} is not owned", item.ownerId(), item.serverId());
  auto slot = wornSlot(*wearer, item.serverId(), read, item);
  if (!slot) return rt::failedPrecondition("card {} does not wear item {}", item.ownerId(), item.serverId());
  out = {*wearer, *slot};
  return rt::okStatus();
}

}  // namespace

void loadItems(PropsModel_ArrayLib& props, const std::vector<ItemRecord>& items) {
  props.delAll();
  for (const auto& s : items) {
    PropsModel p;
    fill(p, s);
    p.setOwnerId(0);
    p.setProtect(s.miProtect != 0);
    props.addItem(p);
  }
}

void updateItem(PropsModel_ArrayLib& props, const ItemRecord& s) {
  // A held record is edited where it stands, and its owner is not touched, so a worn piece stays
  // worn through an update.
  if (auto held = props.getItem("serverId", asId(s.miPropsID))) {
    fill(*held, s);
    held->setProtect(s.miProtect == 1);
    return;
  }
  PropsModel p;
  fill(p, s);
  p.setProtect(s.miProtect == 1);
  props.addItem(p);
}

void copyItemRecord(PropsModel& item, const ItemRecord& record) {
  fill(item, record);
  item.setProtect(record.miProtect == 1);
}

bool addDrawnItem(PropsModel_ArrayLib& props, const ItemRecord& s) {
  if (s.miPropsType != kGoodsCard && s.miPropsType != kGoodsEquipment) {
    if (auto held = props.getItem("serverId", asId(s.miPropsID))) {
      // The record's count is an amount gained and is added, whereas updateItem takes the count as
      // the new total. The stack's other fields stay as they are.
      held->setCount(held->count() + s.miCount);
      return false;
    }
  }
  PropsModel p;
  fill(p, s);
  p.setProtect(s.miProtect != 0);
  props.addItem(p);
  return true;
}

std::vector<ItemRecord> mergeAwardItems(const std::vector<ItemRecord>& items) {
  std::vector<ItemRecord> merged;
  // Maps kind and type to an index in `merged`. An index stays valid when the vector grows; a
  // pointer or reference would not.
  std::map<std::pair<uint32_t, uint32_t>, size_t> byKind;
  for (const auto& s : items) {
    if (stacksItems(s.miPropsType)) {
      // merged.size() is the place the push below will fill. Records of kind 3, type 7 with counts
      // 2 and 4 become one entry of 6, which keeps the first record's server id.
      auto [it, fresh] = byKind.try_emplace({s.miPropsType, s.miPropsTypeID}, merged.size());
      if (!fresh) {
        merged[it->second].miCount += s.miCount;
        continue;
      }
    }
    merged.push_back(s);
  }
  return merged;
}

std::vector<AwardItem> addAwardItems(PropsModel_ArrayLib& props, const std::vector<ItemRecord>& items) {
  const auto stacks = stacksItems;
  std::vector<AwardItem> merged;
  for (const auto& s : mergeAwardItems(items)) merged.push_back({s, false});
  for (auto& m : merged) {
    const auto& s = m.record;
    if (stacks(s.miPropsType)) {
      // Merging went by kind and type, but the held stack is found by server id. The entry
      // returned keeps the gained amount, not the stack's new total.
      if (auto held = props.getItem("serverId", asId(s.miPropsID))) {
        held->setCount(held->count() + s.miCount);
        continue;
      }
    }
    PropsModel p;
    fill(p, s);
    p.setProtect(s.miProtect == 1);
    props.addItem(p);
    m.appended = true;
  }
  return merged;
}

size_t equipmentCount(const PropsModel_ArrayLib& props) {
  // Worn pieces count too, since only the kind is compared.
  return props.getList("type", asId(kGoodsEquipment)).size();
}

rt::Status takeOff(InfoModel& info, uint32_t itemId, const ReadModel& read) {
  auto props = info.props();
  auto item = props.getItem("serverId", asId(itemId));
  if (!item) return rt::notFound("item {} is not held", itemId);
  TakeOffPlan plan;
  // Returns here on failure, before the first write.
  RT_RETURN_IF_ERROR(planTakeOff(info, *item, read, plan));
  auto slots = slotsOf(plan.wearer);
  slots->set(plan.slot, rt::Value(0.0));
  plan.wearer.setEquipIDList(slots);
  item->setOwnerId(0);
  // The wearer is recomputed before the totals, because those add up the cards' combat power.
  recomputeCard(plan.wearer, read, ownItems(props));
  updateLineUpTotalsFor(info, read, plan.wearer.serverId());
  return rt::okStatus();
}

rt::Status putOn(InfoModel& info, uint32_t itemId, uint32_t cardId, const ReadModel& read) {
  auto props = info.props();
  auto cards = info.roleCard();
  auto item = props.getItem("serverId", asId(itemId));
  if (!item) return rt::notFound("item {} is not held", itemId);
  auto card = cards.getItem("serverId", asId(cardId));
  if (!card) return rt::notFound("card {} is not owned", cardId);
  const auto e = read.cardEquip().getItem("Id", asId(item->planId()));
  if (!e) return rt::notFound("item {} has no equipment row {}", itemId, item->planId());
  const uint32_t slot = e->Type();
  // The slot comes from table data and is used as an index below, so it is checked first.
  if (slot >= kEquipSlots) return rt::outOfRange("equipment {} names slot {}", e->Id(), slot);

  // Check every step first: previous wearer, then the piece in the slot.
  std::optional<TakeOffPlan> fromWearer;
  // The previous wearer may be `cardId` itself, when the item is put on again where it already is.
  if (item->ownerId() != 0) {
    TakeOffPlan plan;
    RT_RETURN_IF_ERROR(planTakeOff(info, *item, read, plan));
    fromWearer = plan;
  }
  std::optional<PropsModel> displaced;
  const uint32_t current = slotsOf(*card)->get(slot).toUint32();
  // An empty slot, or one already holding this item, has nothing to displace.
  if (current != 0 && current != itemId) {
    displaced = props.getItem("serverId", asId(current));
    if (!displaced) return rt::notFound("slot {} of card {} holds unknown item {}", slot, cardId, current);
    TakeOffPlan plan;
    // This plan serves only as a check: the displaced piece must really be worn, and by this card.
    // Its slot needs no clearing, as the new id overwrites it.
    RT_RETURN_IF_ERROR(planTakeOff(info, *displaced, read, plan));
    if (plan.wearer.serverId() != cardId)
      return rt::failedPrecondition("item {} in slot {} of card {} is owned by card {}", current, slot, cardId,
                                    plan.wearer.serverId());
  }

  // Apply.
  if (fromWearer && fromWearer->wearer.serverId() != cardId) {
    // With item 70 moving from card 5 to card 8, whose slot holds item 71, card 5's slot becomes
    // 0, item 71 loses its owner, and card 8 gets item 70.
    auto slots = slotsOf(fromWearer->wearer);
    slots->set(fromWearer->slot, rt::Value(0.0));
    fromWearer->wearer.setEquipIDList(slots);
  }
  if (displaced) displaced->setOwnerId(0);
  auto slots = slotsOf(*card);
  // Clearing must come before the write below. On the same card both lines hit the same slot, and
  // the other order would leave it empty.
  if (fromWearer && fromWearer->wearer.serverId() == cardId) slots->set(fromWearer->slot, rt::Value(0.0));
  slots->set(slot, rt::Value(asId(itemId)));
  card->setEquipIDList(slots);
  item->setOwnerId(cardId);
  // Taken once the owners and slots are written, and shared by both recomputations.
  const auto lookup = ownItems(props);
  if (fromWearer && fromWearer->wearer.serverId() != cardId) {
    recomputeCard(fromWearer->wearer, read, lookup);
    updateLineUpTotalsFor(info, read, fromWearer->wearer.serverId());
  }
  recomputeCard(*card, read, lookup);
  updateLineUpTotalsFor(info, read, cardId);
  return rt::okStatus();
}

int32_t roleFragmentCard(const ReadModel& read, uint32_t itemId) {
  const auto row = read.fragmentCompose().getItem("Itemid", rt::Value(static_cast<double>(itemId)));
  // A recipe row of another Type gives 0, just as a missing row does.
  return row && row->Type() == 1 ? row->Cardid() : 0;
}

}  // namespace model::rules
