/*
 * Decides which movies a card's buffs start, stop or keep running. addBuff and removeBuff resolve
 * a buff id through the same two tables and change the counts in the BuffCard passed to them. The
 * result tells the caller whether the movie itself must change. Two further functions judge an
 * effect movie by its rate and name.
 */
#include "game/model/rules/cards/BattleDisplayRules.h"

#include <cmath>

#include "game/model/rules/cards/CardRules.h"

namespace model::cards {

namespace {

struct BuffRows {
  std::optional<EffectBuffInfoModel> info;
  std::optional<EffectBuffDisplayModel> display;
};

BuffRows find(const EffectBuffInfoModel_ArrayLib& infos, const EffectBuffDisplayModel_ArrayLib& displays,
              int32_t buffId) {
  BuffRows rows;
  rows.info = infos.getItem("id", buffId);
  // The display row is found through the info row's Effectid, so a missing info row leaves both
  // empty. Callers therefore test info first.
  if (rows.info) rows.display = displays.getItem("id", rows.info->Effectid());
  return rows;
}

}  // namespace

BuffResult addBuff(BuffCard& card, const EffectBuffInfoModel_ArrayLib& infos,
                   const EffectBuffDisplayModel_ArrayLib& displays, int32_t buffId) {
  auto rows = find(infos, displays, buffId);
  if (!rows.info) return {BuffChange::MissingInfo};
  if (!rows.display) return {BuffChange::MissingDisplay};
  const uint32_t movie = rows.display->skillId();
  // Indexing creates a 0 entry for a new movie. Two buffs sharing a skillId give StartMovie with
  // count 1, then Counted with count 2.
  int32_t& count = card.movieCounts[movie];
  const bool running = count >= 1;
  count = running ? count + 1 : 1;
  if (rows.display->ys() == 1) ++card.halfOpacity;
  return {running ? BuffChange::Counted : BuffChange::StartMovie, movie, rows.display->sort()};
}

BuffResult removeBuff(BuffCard& card, const EffectBuffInfoModel_ArrayLib& infos,
                      const EffectBuffDisplayModel_ArrayLib& displays, int32_t buffId) {
  auto rows = find(infos, displays, buffId);
  if (!rows.info) return {BuffChange::MissingInfo};
  if (!rows.display) return {BuffChange::MissingDisplay};
  const uint32_t movie = rows.display->skillId();
  auto it = card.movieCounts.find(movie);
  if (it == card.movieCounts.end() || it->second < 1) return {BuffChange::NotRunning, movie};
  --it->second;
  if (rows.display->ys() == 1 && card.halfOpacity > 0) --card.halfOpacity;
  if (it->second == 0) {
    card.movieCounts.erase(it);
    return {BuffChange::StopMovie, movie, rows.display->sort()};
  }
  return {BuffChange::Counted, movie, rows.display->sort()};
}

int32_t movieRate(const EffectFPSModel& movie, double replaySpeed) {
  // 25 fps at speed 1.5 gives 37.5, cut to 37.
  return static_cast<int32_t>(std::floor(movie.fps() * replaySpeed));
}

bool moviePlayable(const EffectFPSModel& movie) { return movie.info().find(',') == std::string::npos; }

}  // namespace model::cards
