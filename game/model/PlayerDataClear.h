#pragma once
// The model side of clearing the player's data (log-out, account switch, a login found invalid): every
// player-scoped member of the root goes back to its defaults and every list is emptied, so the next account
// never sees the previous player's guild, arena, inheritance, cards or mail. Only the values that belong to
// the device and the session stay: accountID (the login paths set it), FightType and the two "don't ask
// again" ticks. Each step is guarded: a failure is logged and the next step runs.

#include "game/model/info_root.h"

namespace model {

class PlayerDataClear {
 public:
  static void clear(InfoModel& info);
};

}  // namespace model
