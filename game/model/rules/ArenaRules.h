#pragma once
// The arena ladder: which rows the list shows and in what order, and when the duel cool-down ends. Pure
// rules over the arena entries; the arena screen draws what these answer.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/info_arena.h"

namespace model::rules {

// A paid duel's price in ingots, taken off down to 0.
inline constexpr int64_t kPaidDuelIngots = 10;

// Row kinds of the arena list.
inline constexpr uint32_t kArenaSelf = 0;
inline constexpr uint32_t kArenaTop = 1;
inline constexpr uint32_t kArenaFight = 2;

struct ArenaRow {
  uint32_t kind = kArenaTop;
  uint32_t userID = 0;
  bool operator==(const ArenaRow&) const = default;
};

// The top list by rank, then the duel list by rank, the player's own duel entry as a SELF row; entries of
// user 0 are left out.
std::vector<ArenaRow> arenaRows(const std::vector<InfoPlayerPVPModel>& top,
                                const std::vector<InfoPlayerPVPModel>& fight, uint32_t selfId);

// The end of the duel cool-down (ms since 1970) for a cool-down that began `elapsedSeconds` before `nowMs`
// and lasts `coolDownSeconds`; 0 (no cool-down) when the length is unknown.
double arenaCoolDownEnd(double nowMs, double elapsedSeconds, std::optional<int64_t> coolDownSeconds);

}  // namespace model::rules
