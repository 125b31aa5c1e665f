/*
 * Flies a movie inside a container along a linear tween while the movie plays once. The container
 * carries position and rotation, and the movie's end, not the tween's, leads to playOver, which
 * detaches the container, kills the tween and reports to the owner. As `m` is empty after that,
 * further calls do nothing until the next show.
 */
#include "game/view/game/PlayGameEffectLocus.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"

namespace view::game {

int locusRotation(rt::Point start, rt::Point end) {
  const bool down = start.y < end.y;
  // Vertical flights are settled here, as is a flight with equal start and end, which gives 0.
  if (start.x == end.x) return down ? -180 : 0;
  const double dy = std::fabs(start.y - end.y);
  const double dx = std::fabs(start.x - end.x);
  // `a` is the whole-degree angle away from the vertical, and the test for 0 avoids dividing by
  // it. From (0,0) to (100,-100) it is 45 and the result is 45; to (100,100) the result is -180 -
  // 45 = -225, the same direction as 135.
  const int a = dy == 0 ? 90 : int(std::trunc(std::atan(dx / dy) * 180 / M_PI));
  const bool left = start.x > end.x;
  if (down) return left ? -180 + a : -180 - a;
  return left ? -a : a;
}

PlayGameEffectLocus::PlayGameEffectLocus() : container(rt::Sprite::create()) {
  container->setMouseEnabled(false);
  container->setMouseChildren(false);
}

void PlayGameEffectLocus::show(rt::Point start, rt::Point end, const std::shared_ptr<ui::BitmapMovie>& movie,
                               double speed, rt::DisplayObjectContainer& layer) {
  m = movie;
  container->setX(start.x);
  container->setY(start.y);
  container->setRotation(0);
  container->setRotation(locusRotation(start, end));
  flightEnd_[0].value = end.x;
  flightEnd_[1].value = end.y;
  rt::TweenVars vars;
  vars.ease = rt::Ease::linear();
  // At speed 2 the flight takes 0.165 s. The duration is fixed at launch; reSetFPS later changes
  // the movie's rate but not this tween.
  flight_ = frame::g::tweens().to(container, 0.33 / (speed > 0 ? speed : 1), flightEnd_, std::move(vars));
  if (!over_) {
    std::weak_ptr<PlayGameEffectLocus> weak = weak_from_this();
    over_ = rt::makeFunction([weak] {
      if (auto self = weak.lock()) self->playOver();
    });
  }
  m->gotoPlay(rt::Value(1), 1, over_);
  container->addChild(m);
  layer.addChild(container);
}

void PlayGameEffectLocus::reSetFPS(double speed) {
  if (m) m->setFPS(int(std::floor(fps * speed)));
}

void PlayGameEffectLocus::playOver() {
  if (!m) return;
  auto keep = shared_from_this();
  if (auto parent = container->parent()) parent->removeChild(container);
  // The movie can end before the flight does; a tween left running would go on moving the
  // container, which the next show uses again.
  if (flight_) flight_->kill();
  flight_.reset();
  auto movie = std::move(m);
  m = nullptr;
  movie->dispose();
  if (onOver) onOver(*this);
}

void PlayGameEffectLocus::reset() {
  m = nullptr;
  id = 0;
  fps = 0;
  sort = 0;
  flight_.reset();
}

}  // namespace view::game
