/*
 * Copies one effectDisplay row, getter by getter, into a plain EffectRow value;
 * StageRoundBoard::effectDisplay returns the result for a row it has found.
 */
#include "game/view/game/RoundRows.h"

namespace view::game {

// No value is checked or converted here. A field added to EffectRow needs its own line, or it
// keeps its initial value.
EffectRow effectRowOf(const model::EffectDisplayModel& row) {
  EffectRow e;
  e.id = row.id();
  e.zsSkillOpenType = row.zsSkillOpenType();
  e.zsSkillTime = row.zsSkillTime();
  e.locusId = row.locusId();
  e.locusTime = row.locusTime();
  e.attackMoveType = row.attackMoveType();
  e.attackMoveTime = row.attackMoveTime();
  e.attackSkillId = row.attackSkillId();
  e.attackSkillTime = row.attackSkillTime();
  e.attackSound = row.attackSound();
  e.attackSoundTime = row.attackSoundTime();
  e.showNumber = row.showNumber();
  e.enemyMoveTime = row.enemyMoveTime();
  e.enemySkillId = row.enemySkillId();
  e.enemySkillTime = row.enemySkillTime();
  e.enemySound = row.enemySound();
  e.enemySoundTime = row.enemySoundTime();
  e.screenEffect = row.screenEffect();
  e.screenEffectTime = row.screenEffectTime();
  return e;
}

}  // namespace view::game
