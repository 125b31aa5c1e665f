/*
 * Tries equipment on one card directly in the local model and can undo it. An EquipChange
 * snapshots the card's slots when built, then keeps one record per slot: the item last handled and
 * the owner it goes back to. change() first undoes the slot's previous trial, then applies the new
 * one, and rollBack() returns to the snapshot. The local putOn and takeOff skip moves that are
 * already done and log failures of the shared item rules.
 */
#include "game/model/rules/EquipChange.h"

#include <optional>
#include <string>

#include "frame/g.h"
#include "game/model/rules/ItemRules.h"

namespace model::rules::equip {
namespace {

std::optional<PropsModel> item(const InfoModel& info, uint32_t id) {
  if (id == 0) return std::nullopt;
  return info.props().getItem("serverId", rt::Value(static_cast<double>(id)));
}
std::optional<InfoRoleCardModel> card(const InfoModel& info, uint32_t id) {
  if (id == 0) return std::nullopt;
  return info.roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
}
// True when `cardId` wears `itemId` in the slot of its type.
bool wears(const Models& m, uint32_t cardId, uint32_t itemId) {
  // typeOf gives -1 for an unknown item or a slot number out of range. This test must precede the
  // indexing below, which is then in bounds because slotsOf returns at least kSlots entries.
  const int type = typeOf(m, itemId);
  if (type < 0 || !card(m.info, cardId)) return false;
  const auto slots = slotsOf(m.info, cardId);
  // Both sides must agree, the card's slot and the item's owner. If only one does, putOn still
  // runs.
  return slots[static_cast<size_t>(type)] == itemId && wearerOf(m.info, itemId) == cardId;
}
void putOn(Models& m, uint32_t itemId, uint32_t cardId) {
  if (!m.read || wears(m, cardId, itemId)) return;  // already where it belongs
  if (!item(m.info, itemId) || !card(m.info, cardId)) return;
  const auto status = rules::putOn(m.info, itemId, cardId, *m.read);
  if (!status.ok()) frame::g::mlog("EquipCount.putOn 失败 : " + status.message());
}
void takeOff(Models& m, uint32_t itemId) {
  if (!m.read || wearerOf(m.info, itemId) == 0) return;  // already free
  if (!item(m.info, itemId)) return;
  const auto status = rules::takeOff(m.info, itemId, *m.read);
  if (!status.ok()) frame::g::mlog("EquipCount.takeOff 失败 : " + status.message());
}
// Back to `owner`, or free when `owner` names no owned card.
void giveBack(Models& m, uint32_t itemId, uint32_t owner) {
  if (card(m.info, owner)) putOn(m, itemId, owner);
  else takeOff(m, itemId);
}

}  // namespace

std::vector<uint32_t> slotsOf(const InfoModel& info, uint32_t cardId) {
  std::vector<uint32_t> out(kSlots, 0);
  const auto c = card(info, cardId);
  if (!c) return out;
  const auto list = c->equipIDList();
  if (!list) return out;
  // A card record may carry more entries; the request sends all of them, the slots are the first six.
  out.assign(list->size() > kSlots ? list->size() : kSlots, 0);
  for (size_t i = 0; i < list->size(); ++i) out[i] = list->get(i).toUint32();
  return out;
}

// 0 means either that nobody wears the item or that it is not owned.
uint32_t wearerOf(const InfoModel& info, uint32_t itemId) {
  const auto i = item(info, itemId);
  return i ? i->ownerId() : 0;
}

int typeOf(const Models& m, uint32_t itemId) {
  const auto i = item(m.info, itemId);
  if (!i || !m.read) return -1;
  const auto row = m.read->cardEquip().getItem("Id", rt::Value(static_cast<double>(i->planId())));
  if (!row || row->Type() >= kSlots) return -1;
  return static_cast<int>(row->Type());
}

EquipChange::EquipChange(const InfoModel& info, uint32_t cardId) : cardId_(cardId), old_(slotsOf(info, cardId)) {}

EquipChange::Moved EquipChange::change(Models& m, uint32_t itemId, bool isMine) {
  Moved moved;
  const int type = typeOf(m, itemId);
  if (type < 0) return moved;
  TempEquip& rec = records_[static_cast<size_t>(type)];
  // On the slot's first change the record takes what the card wears now. Later changes hand the
  // previous item back first, so at most one trial per slot is open.
  if (rec.equip == 0) {
    rec.equip = slotsOf(m.info, cardId_)[static_cast<size_t>(type)];
    rec.oldOwnerId = rec.newOwnerId = cardId_;
  } else {
    giveBack(m, rec.equip, rec.oldOwnerId);
  }
  if (isMine) {
    moved.takenOff = true;
    moved.oldId = itemId;
    if (wears(m, cardId_, itemId)) {
      rec.oldOwnerId = cardId_;
      takeOff(m, itemId);
      rec.newOwnerId = 0;
    } else {
      // Reached when the step above has already returned the item. If card 7 tried item 30 of card
      // 9, taking it off gives it back to 9, and both owners are recorded as 9.
      rec.oldOwnerId = rec.newOwnerId = wearerOf(m.info, itemId);
    }
  } else {
    moved.targetId = itemId;
    moved.oldId = rec.equip;
    // Must be read before putOn, which makes this card the wearer, or the owner to return the item
    // to would be lost.
    rec.oldOwnerId = wearerOf(m.info, itemId);
    putOn(m, itemId, cardId_);
    rec.newOwnerId = cardId_;
  }
  rec.equip = itemId;
  return moved;
}

std::vector<uint32_t> EquipChange::currentList(const InfoModel& info) const { return slotsOf(info, cardId_); }

bool EquipChange::unchanged(const InfoModel& info) const { return currentList(info) == old_; }

// Tried items go back to their owners first, then the card's original items return to it. Zeros in
// the snapshot name no item and are skipped.
void EquipChange::rollBack(Models& m) const {
  for (const auto& rec : records_)
    if (rec.equip != 0) giveBack(m, rec.equip, rec.oldOwnerId);
  for (uint32_t id : old_)
    if (item(m.info, id)) putOn(m, id, cardId_);
}

}  // namespace model::rules::equip
