#pragma once
// Card-bag and equipment-bag capacities and the card-bag purchase terms, from the player record and the
// official, level and VIP tables. Every capacity first brings the official rank up to date from the
// prestige, so a rise in prestige shows on the next call. A level or VIP level without a row adds nothing.

#include <cstdint>
#include <vector>

namespace handle {

class BagNumCount {
 public:
  static uint32_t cardBagNumSum();
  static bool isCanBuyRoleCardBag();
  // [slots per purchase, price per purchase] of the player's VIP level; [0, 0] without a row.
  static std::vector<uint32_t> getCurBuyedRoleCardNum();
  static uint32_t equipBagNumSum();
  // Equipment items in the bag, each once whatever its count.
  static uint32_t equipNumSum();
};

}  // namespace handle
