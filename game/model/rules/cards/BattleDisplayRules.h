#pragma once
// Pure rules of the stat bonuses that worn equipment and passive skills add to a card's estimate, of the
// buff movies on a card, and of the effect movies' rates.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/read_card.h"
#include "game/model/read_skill.h"

namespace model::cards {

// What equipment and passive skills add to a card; health is multiplied by (10000 + hpX) ÷ 10000 after `hp`
// is added to its base.
struct StatBonus {
  int64_t attack = 0, mAttack = 0, hp = 0, speed = 0, hit = 0, dodge = 0, sealHit = 0, sealDodge = 0;
  int64_t hpX = 0;
};

// The buff movies of one card.
struct BuffCard {
  std::map<uint32_t, int32_t> movieCounts;  // by the display's skillId
  int32_t halfOpacity = 0;
};
enum class BuffChange {
  MissingInfo,     // no effectBuffInfo row (logged by the caller)
  MissingDisplay,  // no effectBuffDisplay row
  StartMovie,      // the movie starts now
  Counted,         // the movie already runs, or still runs after a removal
  StopMovie,       // the last count went: stop the movie
  NotRunning,      // a removal of a buff whose movie does not run
};
struct BuffResult {
  BuffChange change = BuffChange::MissingInfo;
  uint32_t movie = 0;
  uint32_t sort = 0;
};
BuffResult addBuff(BuffCard& card, const EffectBuffInfoModel_ArrayLib& infos,
                   const EffectBuffDisplayModel_ArrayLib& displays, int32_t buffId);
BuffResult removeBuff(BuffCard& card, const EffectBuffInfoModel_ArrayLib& infos,
                      const EffectBuffDisplayModel_ArrayLib& displays, int32_t buffId);
inline bool drawnHalfTransparent(const BuffCard& card) { return card.halfOpacity > 0; }

// Frames per second of an effect movie at a replay speed, cut to whole frames.
int32_t movieRate(const EffectFPSModel& movie, double replaySpeed);
// A movie name holding a comma plays nothing.
bool moviePlayable(const EffectFPSModel& movie);
inline constexpr double kBossScale = 1.33;


}  // namespace model::cards
