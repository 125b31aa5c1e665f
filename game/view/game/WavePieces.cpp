/*
 * Walks every round, action and target of a wave and cuts each target's property changes into hits
 * with cutTarget, the way the replay does. The display rows of those hits give the movie ids and
 * sound names, gathered in order of first appearance.
 */
#include "game/view/game/WavePieces.h"

#include <algorithm>
#include <unordered_set>

#include "game/net/combat.h"
#include "game/view/game/ActionCut.h"
#include "game/view/game/PlayGameSoundItem.h"

namespace view::game {

WavePieces wavePieces(const std::vector<std::shared_ptr<::game::net::Stru_COMBAT_ROUND>>& rounds,
                      const RoundBoard& board) {
  WavePieces out;
  std::unordered_set<uint32_t> movies;
  std::unordered_set<std::string> sounds;
  auto movie = [&](uint32_t id) {
    // The set decides whether an id is new and the vector keeps the order, so ids 7, 3, 7 come out
    // as 7, 3. Id 0 adds nothing.
    if (id != 0 && movies.insert(id).second) out.movies.push_back(id);
  };
  auto sound = [&](const std::string& name) {
    if (battle::PlayGameSoundItem::playable(name) && sounds.insert(name).second) out.sounds.push_back(name);
  };
  // The rows the hits take, each looked up once.
  std::unordered_set<uint32_t> rows;
  // Both lookups hold the board by reference, so the tables must not outlive this call.
  const CutTables tables{[&board](uint32_t id) { return board.effectDisplay(id).has_value(); },
                         [&board](uint32_t skill) { return board.skillEffectId(skill); }};
  std::vector<PropertyChange> changes;
  CutResult cut;
  for (const auto& round : rounds) {
    if (!round || !round->moActions) continue;
    for (const auto& action : *round->moActions) {
      if (!action || !action->moTargets) continue;
      const auto& targets = *action->moTargets;
      const int count = static_cast<int>(targets.size());
      for (int t = 0; t < count; ++t) {
        const auto& target = targets[static_cast<size_t>(t)];
        if (!target || !target->moChgPropertyList) continue;
        changes.clear();
        // A null entry becomes a placeholder of type 99 instead of being skipped, so later changes
        // keep their positions.
        for (const auto& c : *target->moChgPropertyList)
          changes.push_back(c ? PropertyChange{c->miChgPropertyType, c->miTargetValue} : PropertyChange{99, 0});
        // A leading marker is dropped before the hits are cut, as the replay drops it.
        if (leadingMarkerFault({changes.data(), std::min<size_t>(changes.size(), 1)})) changes.erase(changes.begin());
        cutTarget({&changes, action->miSkillID, t, count, true, true}, tables, cut);
        for (const auto& effect : cut.effects) {
          // The row is marked before its lookup, so one the board does not have is not asked for
          // again.
          if (!rows.insert(effect.row).second) continue;
          const auto row = board.effectDisplay(effect.row);
          if (!row) continue;
          movie(row->attackSkillId);
          sound(row->attackSound);
          movie(row->locusId);
          movie(row->enemySkillId);
          sound(row->enemySound);
        }
      }
    }
  }
  return out;
}

}  // namespace view::game
