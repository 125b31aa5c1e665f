#pragma once
// An effectDisplay row of the configuration tables as the hit effect reads it, for the stage's side of
// RoundBoard.

#include "game/model/read_skill.h"
#include "game/view/game/RoundBoard.h"

namespace view::game {

EffectRow effectRowOf(const model::EffectDisplayModel& row);

}  // namespace view::game
