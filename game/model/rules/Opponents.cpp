/*
 * Maps battle positions from 128 up onto the opposing side's list and returns a copy of the entry,
 * or nothing outside it.
 */
#include "game/model/rules/Opponents.h"

#include <algorithm>

namespace model::rules {

std::optional<game::model::OppositeInfo> opponentAt(const std::vector<game::model::OppositeInfo>& opposites,
                                                    uint32_t position) {
  if (position < kFirstEnemyPosition) return std::nullopt;
  const uint32_t i = position - kFirstEnemyPosition;
  if (i >= opposites.size()) return std::nullopt;
  return opposites[i];
}

}  // namespace model::rules
