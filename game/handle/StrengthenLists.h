#pragma once
// StrengthenLists: the strengthening hub's two lists in the card sorts' order, headed by the card last
// strengthened (model::rules::roleHubOrder, equipHubOrder). A head that is no longer listed is reset to 0 in
// the scratch record.

#include <cstdint>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_temp.h"

namespace handle {

class StrengthenLists {
 public:
  // Role cards: the last strengthened first, then the line-up-first quality order.
  static std::vector<uint32_t> roleOrder(const model::InfoModel& info, const model::ReadModel& read,
                                         model::AS3TempModel temp);
  // Equipment below its cap: the last strengthened first, then by quality, slot and power with the line-up's
  // worn pieces moved to the front.
  static std::vector<uint32_t> equipOrder(const model::InfoModel& info, const model::ReadModel& read,
                                          model::AS3TempModel temp);
};

}  // namespace handle
