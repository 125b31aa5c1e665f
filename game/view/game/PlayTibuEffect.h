#pragma once
// PlayTibuEffect: the entry of a substitute into an empty field slot. The replay has already filled the
// slot's battle card, placed and hidden it; run() plays the entry animation over the card layer and, after
// 60 % of its first 15 frames, shows the card at its slot, stops its spin and calls back. One object serves
// one entry; it lets go of the stage, the card and the callback once it has called back.
//
// EXAMPLE:
//   auto entry = std::make_shared<PlayTibuEffect>(host, card, slot);
//   entry->run(next);   // `next` goes on with the replay's actions
//
// The animation runs at trunc(8 × battle speed) frames a second and the timer at
// trunc(1000 / (8 × speed) × 15 × 0.6) ms: 1,125 ms at speed 1, 562 at 2, 375 at 3.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Subscription.h"
#include "engine/display/Point.h"
#include "game/view/game/PlayGameHost.h"

namespace ui {
class BitmapMovie;
}

namespace view::battle {

class PlayTibuEffect : public std::enable_shared_from_this<PlayTibuEffect> {
 public:
  PlayTibuEffect(std::weak_ptr<PlayGameHost> game, std::weak_ptr<PlayGameCard> card, int32_t p);

  static constexpr double kBaseFps = 8, kFrames = 15, kShare = 0.6, kLeft = 151, kUp = 171;
  static int entryFps(double speed);
  static double entryDelayMs(double speed);

  void run(std::function<void()> method);

  std::weak_ptr<PlayGameHost> game;
  std::weak_ptr<PlayGameCard> card;
  int32_t position = 0;
  std::function<void()> complete;
  std::shared_ptr<ui::BitmapMovie> effect;
  rt::Point mp;

 private:
  void enter();
  rt::Subscription timer_;
};

}  // namespace view::battle
