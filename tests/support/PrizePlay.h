#pragma once
// One play of the gains panel as a test's recording stand-in was asked for it: the gains record and the
// panel's record whole, so a test reads the fields by the names the program gives them.

#include "engine/value/Value.h"
#include "game/control/ITips.h"

namespace game::control::testing {

struct PrizePlay {
  rt::Value gains;
  game::control::GainsPanel panel;
};

}  // namespace game::control::testing
