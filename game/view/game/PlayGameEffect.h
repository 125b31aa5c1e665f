#pragma once
// PlayGameEffect: the battle's effect player: effect movies at a point, buff movies looping on a card, and
// projectiles, each one effectFPS row. It keeps what plays, re-times it all when the play speed changes
// (⌊row rate × speed⌋ frames per second), stops it all when the replay stops, and answers whether a one-shot
// effect movie still plays. One per battle stage, owned by the replay driver.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/display/Point.h"
#include "game/view/game/PlayGameEffectItem.h"
#include "game/view/game/PlayGameEffectLocus.h"
#include "game/view/game/RoundBoard.h"

namespace view::game {

class PlayGameEffect {
 public:
  explicit PlayGameEffect(RoundBoard& game) : game_(game) {}
  ~PlayGameEffect();

  std::shared_ptr<PlayGameEffectItem> playEffect(uint32_t id, rt::Point point, int loop = 0, bool forward = true,
                                                 bool isBoss = false);
  std::shared_ptr<PlayGameEffectLocus> playLocus(uint32_t id, rt::Point start, rt::Point end);
  std::shared_ptr<PlayGameEffectItem> playBuff(uint32_t id, rt::DisplayObjectContainer& card);
  // Reads effect movie `id` from the data pack ahead of its first showing and holds it until stopAll;
  // false when it has none.
  bool prepare(uint32_t id);
  void reSetAllFPS();
  void stopAll();
  bool hasLib1Play() const;

  const std::vector<std::shared_ptr<PlayGameEffectItem>>& effectLib() const { return effectLib_; }
  const std::vector<std::shared_ptr<PlayGameEffectLocus>>& effectLib2() const { return effectLib2_; }

 private:
  std::optional<model::EffectFPSModel> row(uint32_t id, const char* missing);
  std::shared_ptr<ui::BitmapMovie> movieOf(const model::EffectFPSModel& row);
  // The row's movie data, found once while something holds it; a missing one is reported when `report`.
  std::shared_ptr<lib::BitmapMovieData> dataOf(const model::EffectFPSModel& row, bool report);
  std::shared_ptr<PlayGameEffectItem> freshItem();
  std::shared_ptr<PlayGameEffectLocus> freshLocus();

  static constexpr size_t kSpare = 30;

  RoundBoard& game_;
  std::vector<std::shared_ptr<PlayGameEffectItem>> effectLib_;
  std::vector<std::shared_ptr<PlayGameEffectLocus>> effectLib2_;
  // Ended items and projectiles, filled in again once nobody else holds them.
  std::vector<std::shared_ptr<PlayGameEffectItem>> spareItems_;
  std::vector<std::shared_ptr<PlayGameEffectLocus>> spareLoci_;
  // The movie of each row as last found, while its pack keeps it: a hit costs no path and no lookup.
  std::unordered_map<uint32_t, std::weak_ptr<lib::BitmapMovieData>> movies_;
  // The movies readied for the wave, held until the replay stops.
  std::vector<std::shared_ptr<lib::BitmapMovieData>> prepared_;
};

}  // namespace view::game
