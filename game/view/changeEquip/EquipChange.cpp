/*
 * Moves equipment between cards in the local models and remembers enough to undo it. The
 * constructor keeps the card's slots as they were, and change holds one record per slot type, so
 * at most one item per type stays moved. Each later change of a type first returns the item
 * recorded before it. unchanged compares the slots with the starting list, and rollBack uses both
 * the records and that list.
 */
#include "game/view/changeEquip/EquipChange.h"

#include <optional>

#include "game/handle/EquipCount.h"
#include "game/view/ScreenServices.h"

namespace view::changeEquip {

namespace {

std::optional<model::PropsModel> item(uint32_t id) {
  if (id == 0) return std::nullopt;
  return services().info().props().getItem("serverId", rt::Value(static_cast<double>(id)));
}
std::optional<model::InfoRoleCardModel> card(uint32_t id) {
  if (id == 0) return std::nullopt;
  return services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
}
// True when `cardId` wears `itemId` in the slot of its type.
bool wears(uint32_t cardId, uint32_t itemId) {
  const int type = EquipChange::typeOf(itemId);
  if (type < 0 || !card(cardId)) return false;
  const auto slots = EquipChange::slotsOf(cardId);
  // Both sides must agree, the card's slot list and the item's owner id; with only one of them
  // set, putOn goes ahead.
  return slots[static_cast<size_t>(type)] == itemId && EquipChange::wearerOf(itemId) == cardId;
}
void putOn(uint32_t itemId, uint32_t cardId) {
  if (wears(cardId, itemId)) return;  // already where it belongs
  auto i = item(itemId);
  auto c = card(cardId);
  if (i && c) handle::EquipCount::putOn(*i, *c);
}
void takeOff(uint32_t itemId) {
  // An unknown item reports wearer 0 too and is left alone.
  if (EquipChange::wearerOf(itemId) == 0) return;  // already free
  if (auto i = item(itemId)) handle::EquipCount::takeOff(*i);
}
// Back to `owner`, or free when `owner` names no owned card.
void giveBack(uint32_t itemId, uint32_t owner) {
  if (card(owner)) putOn(itemId, owner);
  else takeOff(itemId);
}

}  // namespace

EquipChange::EquipChange(uint32_t cardId) : cardId_(cardId), old_(slotsOf(cardId)) {}

std::vector<uint32_t> EquipChange::slotsOf(uint32_t cardId) {
  std::vector<uint32_t> out(kSlots, 0);
  const auto c = card(cardId);
  if (!c) return out;
  const auto list = c->equipIDList();
  if (!list) return out;
  // A card record may carry more entries; the request sends all of them, the slots are the first six.
  out.assign(list->size() > kSlots ? list->size() : kSlots, 0);
  for (size_t i = 0; i < list->size(); ++i) out[i] = list->get(i).toUint32();
  return out;
}

uint32_t EquipChange::wearerOf(uint32_t itemId) {
  const auto i = item(itemId);
  return i ? i->ownerId() : 0;
}

// Gives -1 for an unknown item, absent tables or a type outside the slots; test it before
// indexing.
int EquipChange::typeOf(uint32_t itemId) {
  const auto i = item(itemId);
  auto read = services().read();
  if (!i || !read) return -1;
  const auto row = read->cardEquip().getItem("Id", rt::Value(static_cast<double>(i->planId())));
  if (!row || row->Type() >= kSlots) return -1;
  return static_cast<int>(row->Type());
}

// Example: card 5 wears 11 and takes 22 from card 7. The record becomes item 22, old owner 7, new
// owner 5, and the result names 22 as target and 11 as old. If 33 is chosen next, 22 first goes
// back to 7.
EquipChange::Moved EquipChange::change(uint32_t itemId, bool isMine) {
  Moved moved;
  const int type = typeOf(itemId);
  if (type < 0) return moved;
  TempEquip& rec = records_[static_cast<size_t>(type)];
  if (rec.equip == 0) {
    rec.equip = slotsOf(cardId_)[static_cast<size_t>(type)];
    rec.oldOwnerId = rec.newOwnerId = cardId_;
  } else {
    giveBack(rec.equip, rec.oldOwnerId);
  }
  if (isMine) {
    moved.takenOff = true;
    moved.oldId = itemId;
    if (wears(cardId_, itemId)) {
      rec.oldOwnerId = cardId_;
      takeOff(itemId);
      rec.newOwnerId = 0;
    } else {
      rec.oldOwnerId = rec.newOwnerId = wearerOf(itemId);
    }
  } else {
    moved.targetId = itemId;
    moved.oldId = rec.equip;
    // Read before putOn, which makes cardId_ the owner.
    rec.oldOwnerId = wearerOf(itemId);
    putOn(itemId, cardId_);
    rec.newOwnerId = cardId_;
  }
  rec.equip = itemId;
  return moved;
}

std::vector<uint32_t> EquipChange::currentList() const { return slotsOf(cardId_); }

bool EquipChange::unchanged() const { return currentList() == old_; }

void EquipChange::rollBack() const {
  // Borrowed items return to their owners first, then the starting items go back on; empty slots
  // have no item and are skipped.
  for (const auto& rec : records_)
    if (rec.equip != 0) giveBack(rec.equip, rec.oldOwnerId);
  for (uint32_t id : old_)
    if (item(id)) putOn(id, cardId_);
}

}  // namespace view::changeEquip
