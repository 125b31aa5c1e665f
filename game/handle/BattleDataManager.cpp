/*
 * Forwards each battle-start reply to the rule of the same name, which fills the caller's record
 * in place.
 */
#include "game/handle/BattleDataManager.h"

#include "game/model/rules/BattleStart.h"

namespace handle {

using game::model::BattleModel;

void BattleDataManager::transCopyBattleData(const game::net::SC_PACK_PLAYER_START_COMBAT_RS1& source, BattleModel& dest) {
  // The qualification is needed: inside this class the bare name finds this very method, which
  // would then call itself without end. The same holds for the three below.
  model::rules::transCopyBattleData(source, dest);
}

void BattleDataManager::transPVPBattleData(const game::net::SC_PACK_PLAYER_PVP_DUEL_RS& source, BattleModel& dest) {
  model::rules::transPVPBattleData(source, dest);
}

void BattleDataManager::transBangZhanBattleData(const game::net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& source,
                                                BattleModel& dest) {
  model::rules::transBangZhanBattleData(source, dest);
}

void BattleDataManager::transWorldBossBattleData(const game::net::SC_PACK_PLAYER_BOSS_INST_START_RS& source,
                                                 BattleModel& dest) {
  model::rules::transWorldBossBattleData(source, dest);
}

}  // namespace handle
