#pragma once
// The role of a card in the card team, which follows its slot: 1 the captain, 2 to 5 the members, 6 to 9
// the reserves.

#include <cstdint>

namespace enums {

struct TeamType {
  static constexpr int32_t TEAM_NONE = 0;
  static constexpr int32_t TEAM_LEADER = 1;
  static constexpr int32_t TEAM_DUIYUAN = 2;  ///< member, slots 2 to 5
  static constexpr int32_t TEAM_BACKUP = 3;   ///< reserve, slots 6 to 9
};

}  // namespace enums
