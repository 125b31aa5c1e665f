#pragma once
// PlayGameEffectLocus: one projectile, a movie in a container that flies from a start point to an end point
// over 0.33 s of replay time, turned along its flight. It ends when its movie has played once, wherever it is.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Point.h"
#include "engine/display/Sprite.h"
#include "engine/tween/TweenVars.h"
#include "engine/value/Function.h"
#include "ui/display/BitmapMovie.h"

namespace rt {
class Tween;
}

namespace view::game {

// The rotation (degrees, clockwise; the art points up at 0) of a projectile flying from start to end.
int locusRotation(rt::Point start, rt::Point end);

class PlayGameEffectLocus : public std::enable_shared_from_this<PlayGameEffectLocus> {
 public:
  PlayGameEffectLocus();

  std::shared_ptr<rt::Sprite> container;
  std::shared_ptr<ui::BitmapMovie> m;
  uint32_t id = 0;
  int fps = 0;
  int sort = 0;
  std::function<void(PlayGameEffectLocus&)> onOver;

  void show(rt::Point start, rt::Point end, const std::shared_ptr<ui::BitmapMovie>& movie, double speed,
            rt::DisplayObjectContainer& layer);
  void reSetFPS(double speed);
  void playOver();
  // Back to a fresh projectile's values, its container and end callbacks kept: the player fills in an
  // ended projectile again.
  void reset();

 private:
  std::shared_ptr<rt::Tween> flight_;
  std::array<rt::TweenProperty, 2> flightEnd_{{{"x", 0}, {"y", 0}}};  // the names made once
  rt::Function over_;  // the movie's end callback, made once for the projectile's every flight
};

}  // namespace view::game
