#include "game/view/game/PlayGameDeath.h"

#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

rt::Point flyOutPoint(double cardY, double r, double visibleWidth, double stageHeight) {
  const double w = std::floor(visibleWidth);
  const double x = std::floor(r * w - w / 2);
  const double y = cardY > 0 ? std::floor(0.7 * stageHeight) : std::floor(-0.7 * stageHeight);
  return {x, y};
}

void PlayGameDeath::flyOut(RoundCard& card, StepDone done) {
  auto display = card.display();
  if (!display) {
    if (done) done();
    return;
  }
  card.rotateIng(true);
  const auto to = flyOutPoint(display->y(), game_.random(), game_.visibleWidth(), game_.stageHeight());
  auto info = ui::LiteInfo::create();
  info->set("x", to.x).set("y", to.y);
  if (done) info->onComplete = rt::makeFunction([done = std::move(done)] { done(); });
  ui::LiteManage::append(display, 0.5, info);
  // The spin stops after 3 s of real time, whatever the play speed (the tween service's own clock).
  RoundBoard* game = &game_;
  RoundCard* spun = &card;
  std::weak_ptr<rt::DisplayObject> weak = display;
  // The call is keyed by a token of its own (it holds it), so a card's tween kills leave it alone.
  auto token = std::make_shared<int>(0);
  frame::g::tweens().delayedCall(
      3.0,
      [weak, spun, game, token] {
        if (weak.lock() && game->card(spun->sizeId()) == spun) spun->rotateIng(false);
      },
      rt::TweenTargetKey(token));
}

void PlayGameDeath::feign(RoundCard&, StepDone done) {
  if (done) done();
}

}  // namespace view::game
