#pragma once
// Reading the opposing side of a fetched battle: the slot of a battle position, its health bar and the
// bosses of each row.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/BattleModel.h"

namespace model::rules {

inline constexpr uint32_t kFirstEnemyPosition = 128;
inline constexpr uint32_t kEnemyPositions = 6;

// The entry of battle position 128 + i; none for other positions or a position past the sequence.
std::optional<game::model::OppositeInfo> opponentAt(const std::vector<game::model::OppositeInfo>& opposites,
                                                    uint32_t position);

}  // namespace model::rules
