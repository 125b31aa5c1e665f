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
// The health bar's fill from 0 to 1: miHP out of maxHP, or full when maxHP is 0.
double healthFraction(const game::model::OppositeInfo& o);
// Positions of the row (128 to 130, or 131 to 133) whose entries are bosses.
std::vector<uint32_t> bossesOfRow(const std::vector<game::model::OppositeInfo>& opposites, bool backRow);
// Positions 128 to 133 whose card type is not 0.
uint32_t occupiedPositions(const std::vector<game::model::OppositeInfo>& opposites);

}  // namespace model::rules
