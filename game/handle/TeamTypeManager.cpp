/*
 * Translates the role number that the line-up rules give a card in the player's current team into
 * a TeamType constant; numbers outside 1 to 3 give TEAM_NONE.
 */
#include "game/handle/TeamTypeManager.h"

#include "game/app/AllData.h"
#include "game/enums/TeamType.h"
#include "game/model/info_root.h"
#include "game/model/rules/LineUp.h"

namespace handle {

int32_t TeamTypeManager::getTeamTypeByID(int32_t serverId) {
  using enums::TeamType;
  switch (model::rules::lineUpRole(app::AllData::getInstance().info().team(), static_cast<uint32_t>(serverId))) {
    case 1: return TeamType::TEAM_LEADER;
    case 2: return TeamType::TEAM_DUIYUAN;
    case 3: return TeamType::TEAM_BACKUP;
    default: return TeamType::TEAM_NONE;
  }
}

}  // namespace handle
