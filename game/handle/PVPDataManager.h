#pragma once
// Other players: their arena entries and card records into the player models, and the one cache of their
// armies shared by the arena, the line-up comparison, the friend and assist lists and the friend's card
// pop-up. The cache lives as long as the program (clearing the player's data leaves it), has at most one
// entry per user as long as entries go in through addArmyData, and keeps the latest addition last.
//
// EXAMPLE:
//   auto entry = std::make_shared<ArmyData>();
//   entry->userID = id;
//   entry->army = reply.moDetailArmy;
//   PVPDataManager::addArmyData(entry);

#include <cstdint>
#include <memory>
#include <vector>

#include "game/handle/ArmyData.h"
#include "game/model/info_arena.h"
#include "game/model/info_user.h"

namespace game::net {
class Stru_PLAYER_PVP_INFO_CL;
class Stru_CARD_DISPLAY_INFO;
}  // namespace game::net

namespace handle {

class PVPDataManager {
 public:
  // One arena entry into the model; ranks counted from 1 (the server counts from 0).
  static void transData(const game::net::Stru_PLAYER_PVP_INFO_CL& info, model::InfoPlayerPVPModel& data);
  // A new card over its own object: id, type, level and army skill; nothing else.
  static model::InfoRoleCardModel transRoleData(const game::net::Stru_CARD_DISPLAY_INFO& data);

  // The first entry of that user, or null.
  static std::shared_ptr<ArmyData> getArmyDataByID(uint32_t userID);
  // Removes the first entry of that user; none is no error.
  static void delArmyDataByID(uint32_t userID);
  // Replaces any entry of that user whole and puts the new one last. A null entry is ignored.
  static void addArmyData(std::shared_ptr<ArmyData> data);
  static const std::vector<std::shared_ptr<ArmyData>>& otherPlayerData();
};

}  // namespace handle
