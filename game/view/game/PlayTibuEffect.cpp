/*
 * Runs the movie and the card's appearance on separate clocks: the movie plays out and disposes
 * itself, while a timer leads from run() to enter(). run() needs an object already held by a
 * shared_ptr, since shared_from_this() feeds the timer.
 */
#include "game/view/game/PlayTibuEffect.h"

#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapMovie.h"

namespace view::battle {
namespace {

constexpr const char* kEntryMovie = "assets/movie/view.game.tibuEnter.as3Movie";

}  // namespace

PlayTibuEffect::PlayTibuEffect(std::weak_ptr<PlayGameHost> game, std::weak_ptr<PlayGameCard> card, int32_t p)
    : game(std::move(game)), card(std::move(card)), position(p) {}

int PlayTibuEffect::entryFps(double speed) { return static_cast<int>(std::trunc(kBaseFps * speed)); }

double PlayTibuEffect::entryDelayMs(double speed) {
  return std::trunc(1000 / (kBaseFps * speed) * kFrames * kShare);
}

void PlayTibuEffect::run(std::function<void()> method) {
  complete = std::move(method);
  auto host = game.lock();
  // Without a host, or with a speed of 0, this is 1, which keeps entryDelayMs() from dividing by
  // zero.
  const double speed = host && host->playSpeed() > 0 ? host->playSpeed() : 1;
  if (host) mp = host->sizePoint(position);
  auto entering = card.lock();
  auto shown = entering ? entering->cardDisplay() : nullptr;
  // The movie becomes a sibling of the card's display, so without a parent it is left out; the
  // card still enters.
  if (auto data = services().bitmapMovie(kEntryMovie); data && shown && shown->parent()) {
    effect = ui::BitmapMovie::create(data, entryFps(speed));
    effect->setName("tibuEnter");
    effect->setX(mp.x - kLeft);
    effect->setY(mp.y - kUp);
    shown->parent()->addChild(effect);
    std::weak_ptr<ui::BitmapMovie> weak = effect;
    // The animation disposes itself at its end, whatever became of this object.
    effect->gotoPlay(rt::Value(1), 1, rt::makeFunction([weak] {
      if (auto m = weak.lock()) m->dispose();
    }));
  }
  auto* loop = frame::g::loopOrNull();
  if (!loop) {
    // With no loop to wait on, the card shows and the callback runs before run() returns.
    enter();
    return;
  }
  // The entry keeps itself until its timer has fired.
  timer_ = loop->setTimeout(entryDelayMs(speed), [keep = shared_from_this()] { keep->enter(); });
}

void PlayTibuEffect::enter() {
  if (auto entering = card.lock()) {
    if (auto shown = entering->cardDisplay()) {
      shown->setX(mp.x);
      shown->setY(mp.y);
      shown->setVisible(true);
    }
    entering->stopRotate();
  }
  // Reached even when the card is gone, so the replay goes on. The members are emptied before the
  // callback runs.
  auto done = std::move(complete);
  complete = nullptr;
  game.reset();
  card.reset();
  effect.reset();
  auto timer = std::move(timer_);  // ends after this call returns; the timer has fired already
  if (done) done();
}

}  // namespace view::battle
