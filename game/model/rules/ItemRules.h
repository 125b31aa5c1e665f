#pragma once
// Owned items: filling from the server's item records, stacking awards, spending units, and putting
// equipment on and taking it off a card. Wearing changes the card's slot and the item's owner together and
// is all or nothing: a refused change leaves both as they were.

#include <cstdint>
#include <vector>

#include "engine/base/Status.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/net/card.h"

namespace model::rules {

inline constexpr uint32_t kGoodsCard = 1;
inline constexpr uint32_t kGoodsEquipment = 2;
inline constexpr uint32_t kUniversalFragment = 1;

using ItemRecord = game::net::Stru_PROPS_INST_INFO;

// The server's item records (Stru_PROPS_INST_INFO) into owned items.
// The item list at login: empties `props`, then one record per item, not worn, locked when protect != 0.
void loadItems(PropsModel_ArrayLib& props, const std::vector<ItemRecord>& items);
// One item changed by a reply: copies the fields (owner kept; locked only when protect is exactly 1), or
// appends a new record when the id is not held.
void updateItem(PropsModel_ArrayLib& props, const ItemRecord& item);
// One item filled from a record: the record's fields, locked only when protect is exactly 1; the owner
// is kept.
void copyItemRecord(PropsModel& item, const ItemRecord& record);
// A drawn item: a stackable kind (not card or equipment) already held under that id grows that stack;
// anything else is appended, locked when protect != 0. True when appended.
bool addDrawnItem(PropsModel_ArrayLib& props, const ItemRecord& record);
// Items of an award: entries of one kind and type are added together first (not cards or equipment, whose
// entries stay one each); a merged entry whose id is held grows that stack (not cards or equipment), any
// other is appended. Returns the merged entries in order, each telling whether it was appended.
// Whether items of that kind stack (everything but cards and equipment).
inline bool stacksItems(uint32_t kind) { return kind != kGoodsCard && kind != kGoodsEquipment; }
// The merge alone: stackable entries of one kind and type added together, in first-seen order.
std::vector<ItemRecord> mergeAwardItems(const std::vector<ItemRecord>& items);
struct AwardItem {
  ItemRecord record;
  bool appended = false;
};
std::vector<AwardItem> addAwardItems(PropsModel_ArrayLib& props, const std::vector<ItemRecord>& items);
// Number of equipment instances, for the bag limit.
size_t equipmentCount(const PropsModel_ArrayLib& props);

// The card type a card fragment (item id of the fragment recipes) composes into; 0 when the item is no
// card fragment. A fragment's icon and its card view show that card, not the fragment's own id.
int32_t roleFragmentCard(const ReadModel& read, uint32_t itemId);

// Takes `itemId` off its wearer: clears the wearer's slot and the owner, then recomputes the wearer. Fails,
// changing nothing, when the item is not held or not worn, its wearer is not owned, or the wearer's slot
// holds another piece.
rt::Status takeOff(InfoModel& info, uint32_t itemId, const ReadModel& read);
// Puts `itemId` on card `cardId`: off its previous wearer, the slot's current piece off, then slot and
// owner written and the cards recomputed. Every step is checked before the first write, so a failure
// leaves every card and item as it was.
rt::Status putOn(InfoModel& info, uint32_t itemId, uint32_t cardId, const ReadModel& read);

}  // namespace model::rules
