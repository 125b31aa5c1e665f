#pragma once
// PlayGameEffectItem: one playing effect or buff movie of the battle; it ends by its last loop, by its owner
// (a buff leaving its card) or when every movie stops. Ending twice does nothing more.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Point.h"
#include "engine/value/Function.h"
#include "ui/display/BitmapMovie.h"

namespace view::game {

class PlayGameEffectItem : public std::enable_shared_from_this<PlayGameEffectItem> {
 public:
  std::shared_ptr<ui::BitmapMovie> m;
  uint32_t id = 0;
  int fps = 0;  // the row's rate, cut to a whole number
  bool isbuff = false;
  int sort = 0;
  rt::Point point;
  int loop = 0;
  // Told when the item ends (the player takes it out of its set).
  std::function<void(PlayGameEffectItem&)> onOver;

  void show(rt::Point at, const std::shared_ptr<ui::BitmapMovie>& movie, int loops, double rotation, bool isBoss,
            rt::DisplayObjectContainer& layer);
  void buff(rt::DisplayObjectContainer& card, const std::shared_ptr<ui::BitmapMovie>& movie);
  void reSetFPS(double speed);
  void playOver();
  // Back to a fresh item's values, its end callbacks kept: the player fills in an ended item again.
  void reset();

 private:
  rt::Function over_;  // the movie's end callback, made once for the item's every showing
};

}  // namespace view::game
