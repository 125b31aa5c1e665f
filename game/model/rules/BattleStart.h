#pragma once
// Battle-start replies into the battle record the battle screens replay: the instance fight (219), the
// arena duel (84), the guild-stronghold attack (195) and the world-boss fight (217). Each takes the
// decoded reply and a new, empty record; nothing is checked and nothing deep-copied (the record holds the
// reply's round, award and army records themselves). The battle fetchers call them for a reply whose
// result is 0 (for a stronghold attack also whose combat result is not 4).

#include "game/model/BattleModel.h"

namespace game::net {
class SC_PACK_PLAYER_START_COMBAT_RS1;
class SC_PACK_PLAYER_PVP_DUEL_RS;
class SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS;
class SC_PACK_PLAYER_BOSS_INST_START_RS;
}  // namespace game::net

namespace model::rules {

void transCopyBattleData(const game::net::SC_PACK_PLAYER_START_COMBAT_RS1& source, game::model::BattleModel& dest);
// Opponents from the army record; oppositeCount and totalRoundCount stay 0.
void transPVPBattleData(const game::net::SC_PACK_PLAYER_PVP_DUEL_RS& source, game::model::BattleModel& dest);
// As the duel; the target user id is not copied.
void transBangZhanBattleData(const game::net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& source,
                             game::model::BattleModel& dest);
// The only one that fills each opponent's maximum health.
void transWorldBossBattleData(const game::net::SC_PACK_PLAYER_BOSS_INST_START_RS& source,
                              game::model::BattleModel& dest);

}  // namespace model::rules
