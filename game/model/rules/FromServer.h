#pragma once
// The protocol's player record as the player record (card and item records go to their rules as they are).

#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/net/card.h"
#include "game/net/player.h"

namespace model::rules {


// The player display record into the player record, in the order the watches expect: names, level, the
// level's limits, balances, the two countdowns ("powerCD" / "energyCD" minus the time since the server's
// last recovery), counters, then vip raised from the top-up total. The caller starts the recovery timers.
void copyPlayerDisplay(UserModel& user, const game::net::Stru_PLAYER_DISPLAY_INFO& d, const ReadModel& read);

}  // namespace model::rules
