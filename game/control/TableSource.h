#pragma once
// How the player-state controllers reach the configuration tables: a function that answers the registry in
// use now, so a registry rebuilt later (new data packs, a test's new rows) is the one read at the next call.

#include <functional>

#include "game/model/read/ReadModel.h"

namespace game::control {

using TableSource = std::function<const ::model::ReadModel&()>;

}  // namespace game::control
