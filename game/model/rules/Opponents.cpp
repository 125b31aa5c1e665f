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

double healthFraction(const game::model::OppositeInfo& o) {
  const double max = o.maxHP != 0 ? o.maxHP : o.miHP;
  if (max <= 0) return 0;
  return std::clamp(o.miHP / max, 0.0, 1.0);
}

std::vector<uint32_t> bossesOfRow(const std::vector<game::model::OppositeInfo>& opposites, bool backRow) {
  std::vector<uint32_t> out;
  const uint32_t first = kFirstEnemyPosition + (backRow ? 3 : 0);
  for (uint32_t p = first; p < first + 3; ++p) {
    auto o = opponentAt(opposites, p);
    if (o && o->miStatus == 1) out.push_back(p);
  }
  return out;
}

uint32_t occupiedPositions(const std::vector<game::model::OppositeInfo>& opposites) {
  uint32_t n = 0;
  for (uint32_t p = kFirstEnemyPosition; p < kFirstEnemyPosition + kEnemyPositions; ++p) {
    auto o = opponentAt(opposites, p);
    if (o && o->miCardTypeID != 0) ++n;
  }
  return n;
}

}  // namespace model::rules
