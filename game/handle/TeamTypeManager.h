#pragma once
// The role a card plays in the card team, by the slot that holds it.

#include <cstdint>

namespace handle {

class TeamTypeManager {
 public:
  // TEAM_LEADER for slot 1, TEAM_DUIYUAN for 2 to 5, TEAM_BACKUP for 6 to 9, TEAM_NONE otherwise (also
  // for id 0, which names no card even where slots are empty).
  static int32_t getTeamTypeByID(int32_t serverId);
};

}  // namespace handle
