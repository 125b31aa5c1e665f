#pragma once
// StrengthenLists: the orders of the strengthening hub's two lists, headed by the card last strengthened.
// A head that no longer exists (or, for equipment, reached its cap) is reset to 0 in the scratch record.

#include <cstdint>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_temp.h"

namespace view::strengthen {

class StrengthenLists {
 public:
  // Role cards: the last strengthened first (whatever its quality), then every card with a type row in the
  // line-up-first quality order, special material qualities left out.
  static std::vector<uint32_t> roleOrder(const model::InfoModel& info, const model::ReadModel& read,
                                         model::AS3TempModel temp);
  // Equipment below its cap: the last strengthened first, then by quality, slot and power with the line-up's
  // worn pieces moved to the front.
  static std::vector<uint32_t> equipOrder(const model::InfoModel& info, const model::ReadModel& read,
                                          model::AS3TempModel temp);
};

}  // namespace view::strengthen
