#pragma once
// The converters from a battle-start reply to the battle record the battle screens replay, as the screens
// and handlers name them; the battle fetchers of the connection layer call the same rules
// (game/model/rules/BattleStart.h) directly. Each takes the decoded reply and a new, empty record.
//
// EXAMPLE:
//   game::model::BattleModel battle;
//   BattleDataManager::transCopyBattleData(reply, battle);

#include <stdexcept>

#include "game/model/BattleModel.h"
#include "game/model/rules/BattleStart.h"

namespace handle {

class BattleDataManager {
 public:
  // Only static operations: constructing one raises std::logic_error("can not construct").
  BattleDataManager() { throw std::logic_error("can not construct"); }

  // Instance fight (219).
  static void transCopyBattleData(const game::net::SC_PACK_PLAYER_START_COMBAT_RS1& source,
                                  game::model::BattleModel& dest);
  // Arena duel (84): opponents from the army record; oppositeCount and totalRoundCount stay 0.
  static void transPVPBattleData(const game::net::SC_PACK_PLAYER_PVP_DUEL_RS& source, game::model::BattleModel& dest);
  // Guild-stronghold attack (195): as the duel; the target user id is not copied.
  static void transBangZhanBattleData(const game::net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& source,
                                      game::model::BattleModel& dest);
  // World-boss fight (217): the only one that fills each opponent's maximum health.
  static void transWorldBossBattleData(const game::net::SC_PACK_PLAYER_BOSS_INST_START_RS& source,
                                       game::model::BattleModel& dest);
};

}  // namespace handle
