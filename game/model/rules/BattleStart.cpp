/*
 * Turns decoded fight replies into a BattleModel, field by field. Two templates carry the shared
 * shapes: armyFight takes the opponents from the reply's nested army record, while waveFight
 * leaves them out, so its two callers add them from the reply's own list. Opponents and rounds are
 * cleared before they are filled and stay empty when the reply has no such list. The next-instance
 * ids are only appended.
 */
#include "game/model/rules/BattleStart.h"

#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/guild.h"

namespace model::rules {
namespace {

using game::model::BattleModel;
using game::model::OppositeInfo;

template <typename Opposite>
OppositeInfo opposite(const Opposite& o) {
  OppositeInfo out;
  out.miCardTypeID = o.miCardTypeID;
  out.miStatus = o.miStatus;
  out.miHP = o.miHP;
  out.miRage = o.miRage;
  return out;
}

// Null entries are dropped, so dest.opposites can be shorter than the reply's list and an index
// into one need not match the other. The clear stands before the null test so that a missing list
// also leaves no opponents behind.
template <typename List>
void setOpposites(const List& list, BattleModel& dest) {
  dest.opposites.clear();
  if (!list) return;
  for (const auto& o : *list)
    if (o) dest.opposites.push_back(opposite(*o));
}

template <typename Reply>
void setRounds(const Reply& source, BattleModel& dest) {
  dest.round.clear();
  if (!source.moRound) return;
  for (const auto& r : *source.moRound) dest.round.push_back(r);
}

// Unlike setRounds this clears nothing first: ids already in the record stay in front of the new
// ones, which is why the callers must pass an empty record.
template <typename Reply>
void appendNextInsts(const Reply& source, BattleModel& dest) {
  if (!source.moNextInstIDList) return;
  for (auto id : *source.moNextInstIDList) dest.nextInstIDList.push_back(id);
}

// The duel and the stronghold attack share their shape.
template <typename Reply>
void armyFight(const Reply& source, BattleModel& dest) {
  dest.result = source.miResult;
  dest.combatResult = source.miCombatResult;
  // A reply without an army record hands over a null list, which setOpposites turns into an empty
  // opponent list instead of reading through the null pointer.
  setOpposites(source.moDetailArmy ? source.moDetailArmy->moOpposites : nullptr, dest);
  dest.detailArmy = source.moDetailArmy;
  setRounds(source, dest);
  dest.award = source.moAward;
  dest.roundCount = source.miRoundCount;
  dest.curInstQuality = source.miCurInstQuality;
  dest.curEnergy = source.miCurEnergy;
}

// The instance fight and the world boss share their shape; only the opponents differ.
template <typename Reply>
void waveFight(const Reply& source, BattleModel& dest) {
  dest.result = source.miResult;
  dest.combatResult = source.miCombatResult;
  dest.oppositeCount = source.miOppositeCount;
  setRounds(source, dest);
  dest.award = source.moAward;
  dest.nextInstCount = source.miNextInstCount;
  appendNextInsts(source, dest);
  dest.combatIdx = source.miCombatIdx;
  dest.roundCount = source.miRoundCount;
  dest.totalRoundCount = source.miTotalRoundCount;
  dest.curInstQuality = source.miCurInstQuality;
  dest.curSpirit = source.miCurSpirit;
}

}  // namespace

void transCopyBattleData(const game::net::SC_PACK_PLAYER_START_COMBAT_RS1& source, BattleModel& dest) {
  waveFight(source, dest);
  setOpposites(source.moOpposites, dest);
  dest.assitPlayerInvalid = source.miAssitPlayerInvalid;
  dest.assitPlayerHP = source.miAssitPlayerHP;
  dest.assitPlayerRage = source.miAssitPlayerRage;
  dest.assitPlayerCardTypeID = source.miAssitPlayerCardTypeID;
}

void transPVPBattleData(const game::net::SC_PACK_PLAYER_PVP_DUEL_RS& source, BattleModel& dest) {
  armyFight(source, dest);
}

void transBangZhanBattleData(const game::net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& source,
                                                BattleModel& dest) {
  armyFight(source, dest);
}

void transWorldBossBattleData(const game::net::SC_PACK_PLAYER_BOSS_INST_START_RS& source,
                                                 BattleModel& dest) {
  waveFight(source, dest);
  dest.opposites.clear();
  if (!source.moOpposites) return;
  for (const auto& o : *source.moOpposites) {
    if (!o) continue;
    OppositeInfo info = opposite(*o);
    // Set here and not in opposite(), because that template would then demand a miMaxHP field of
    // every opponent type it is used with.
    info.maxHP = o->miMaxHP;
    dest.opposites.push_back(info);
  }
}

}  // namespace model::rules
