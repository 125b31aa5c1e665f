#pragma once
// EquipChange: one opening of the equipment slots window as data. It holds the edited card, its slots at
// opening and one change record per slot (TempEquip), applies each put-on and take-off to the models at once,
// tells whether the card ends as it began, and rolls every touched card back. Its own state is held by value
// and the models are handed in at each call, so a reply that comes after the window has gone (or has been
// opened again) rolls back exactly this opening, on the models that stand then.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"

namespace model::rules::equip {

inline constexpr size_t kSlots = 6;

// The player's items and cards and the tables a move reads (none before they are built: nothing moves).
struct Models {
  InfoModel info;
  const ReadModel* read = nullptr;
};

// The slots of a card, six entries at least (missing ones 0; a record carrying more keeps them all).
std::vector<uint32_t> slotsOf(const InfoModel& info, uint32_t cardId);
// The wearer of an item (0 when free or unknown) and its slot type (-1 without a row).
uint32_t wearerOf(const InfoModel& info, uint32_t itemId);
int typeOf(const Models& m, uint32_t itemId);

// The last move of one slot during an opening: the item moved, the card that wore it just before and just
// after (0 when free); `equip` 0 until the slot is first changed.
struct TempEquip {
  uint32_t equip = 0;
  uint32_t oldOwnerId = 0;
  uint32_t newOwnerId = 0;
};

class EquipChange {
 public:
  // Takes the card's slots as they stand; an unknown card has six empty slots.
  EquipChange(const InfoModel& info, uint32_t cardId);

  uint32_t cardId() const { return cardId_; }
  const std::array<TempEquip, kSlots>& records() const { return records_; }

  // What a change did, for the list update: the item put on (0 for a take-off) and the item that lost its
  // place on the edited card (the item taken off, or the slot's former item).
  struct Moved {
    uint32_t targetId = 0;
    uint32_t oldId = 0;
    bool takenOff = false;
  };
  // The tapped item `itemId`: taken off when the edited card wears it (`isMine`), else put on. The slot's
  // earlier move of this opening is undone first. Nothing happens for an item without an equipment row.
  Moved change(Models& m, uint32_t itemId, bool isMine);

  // The card's slots now, in slot order.
  std::vector<uint32_t> currentList(const InfoModel& info) const;
  // Same length and the same id at every position as at opening.
  bool unchanged(const InfoModel& info) const;
  // Every record's item back to the card it came from (free when that card is gone), then the card's items
  // at opening back on it.
  void rollBack(Models& m) const;

 private:
  uint32_t cardId_ = 0;
  std::vector<uint32_t> old_;
  std::array<TempEquip, kSlots> records_{};
};

}  // namespace model::rules::equip
