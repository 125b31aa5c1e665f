#pragma once
// One cached army of another player: the arena entry, the army as the server sent it, or both. Either part
// may be empty; the user id is the cache key.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/model/info_arena.h"

namespace game::net {
class Stru_PLAYER_DETAIL_ARMY;
}

namespace handle {

class ArmyData {
 public:
  uint32_t userID = 0;
  std::optional<model::InfoPlayerPVPModel> pvpdata;
  std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army;
  // Clock milliseconds when this player's army was fetched; 0 when it never was.
  double fetchedMs = 0;
};

}  // namespace handle
