#pragma once
// The orders of the strengthening hub's two lists, headed by the card last strengthened, over the cards in
// the order the card sorts give them. A head that is no longer listed is to be reset to 0 in the scratch record.

#include <cstdint>
#include <utility>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"

namespace model::rules {

struct HubOrder {
  std::vector<uint32_t> ids;
  bool headGone = false;  ///< a last strengthened card that is no longer held (or listed): reset it
};

// Role cards: `last` first while it is held (whatever its quality), then every card of `sorted` (instance id,
// type id, in the line-up-first quality order) whose type has a row and no special material quality.
HubOrder roleHubOrder(uint32_t last, bool lastHeld, const std::vector<std::pair<uint32_t, uint32_t>>& sorted,
                      const ReadModel& read);
// Whether an item is a piece of equipment below its level cap (the hub lists only those).
bool belowCapEquip(const PropsModel& item, const ReadModel& read);
// Equipment: `last` first while it is among `sorted` (the pieces below their cap in the card sorts' order),
// then the others that are no special material quality.
HubOrder equipHubOrder(uint32_t last, const std::vector<PropsModel>& sorted, const ReadModel& read);

}  // namespace model::rules
