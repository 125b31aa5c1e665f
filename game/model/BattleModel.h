#pragma once
// One fight as the server resolved it: filled by the battle controllers from a start reply, extended by the
// round replies, and published as the named object "PlayGameInfo" for the battle screen. A plain record,
// not a bound view.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/value/Value.h"
#include "game/net/card.h"
#include "game/net/combat.h"

namespace game::model {

// One enemy slot of a fight.
struct OppositeInfo {
  uint32_t miCardTypeID = 0;
  uint32_t miStatus = 0;  ///< 1: a boss
  uint32_t miHP = 0;
  uint32_t maxHP = 0;
  uint32_t miRage = 0;
};

class BattleModel {
 public:
  uint32_t result = 0;
  uint32_t combatResult = 0;  ///< 0 won with a wave to follow, 1 defeat, 2 defeat at the round limit, 3 victory
  uint32_t oppositeCount = 0;
  std::shared_ptr<net::Stru_AWARD_INFO> award;
  uint32_t nextInstCount = 0;
  uint32_t assitPlayerInvalid = 0;
  uint32_t combatIdx = 0;
  uint32_t roundCount = 0;
  uint32_t totalRoundCount = 0;
  uint32_t curInstQuality = 0;
  uint32_t assitPlayerHP = 0;
  uint32_t assitPlayerRage = 0;
  uint32_t assitPlayerCardTypeID = 0;
  uint32_t curSpirit = 0;
  uint32_t curEnergy = 0;
  std::vector<OppositeInfo> opposites;
  std::shared_ptr<net::Stru_PLAYER_DETAIL_ARMY> detailArmy = std::make_shared<net::Stru_PLAYER_DETAIL_ARMY>();
  std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>> round;
  std::vector<uint32_t> nextInstIDList;

  // For the log: miResult, miTotalRoundCount, miRoundCount (rounds held), moRound, miCombatIdx.
  rt::Value getObj() const;
};

}  // namespace game::model
