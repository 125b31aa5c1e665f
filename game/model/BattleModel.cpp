/*
 * Builds the plain object form of a fight from its stored fields and rounds.
 */
#include "game/model/BattleModel.h"

#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace game::model {

rt::Value BattleModel::getObj() const {
  auto rounds = rt::Array::create();
  // An empty round pointer becomes a null entry instead of being skipped, so moRound stays as long
  // as miRoundCount says.
  for (const auto& r : round) rounds->push(r ? r->getObj() : rt::Value::null());
  return rt::Object::create({{"miResult", result},
                             {"miTotalRoundCount", totalRoundCount},
                             {"miRoundCount", static_cast<uint32_t>(round.size())},
                             {"moRound", rounds},
                             {"miCombatIdx", combatIdx}});
}

}  // namespace game::model
