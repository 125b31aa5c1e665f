/*
 * Shows one movie on a layer or a card and ends it exactly once per showing. The pointer `m`
 * doubles as the "still playing" flag: show and buff set it, playOver empties it before telling
 * the owner through onOver, and reset readies the object for another showing.
 */
#include "game/view/game/PlayGameEffectItem.h"

#include <cmath>

#include "engine/value/Bind.h"
#include "game/model/rules/cards/BattleDisplayRules.h"

namespace view::game {

void PlayGameEffectItem::show(rt::Point at, const std::shared_ptr<ui::BitmapMovie>& movie, int loops, double rotation,
                              bool isBoss, rt::DisplayObjectContainer& layer) {
  m = movie;
  point = at;
  loop = loops;
  // Pooled movies come back with their last showing's turn and scale.
  m->setRotation(rotation);
  m->setScaleX(isBoss ? model::cards::kBossScale : 1);
  m->setScaleY(isBoss ? model::cards::kBossScale : 1);
  m->setX(at.x);
  m->setY(at.y);
  if (!over_) {
    std::weak_ptr<PlayGameEffectItem> weak = weak_from_this();
    // The item owns over_, so a strong pointer captured here would form a cycle and the item would
    // not be freed.
    over_ = rt::makeFunction([weak] {
      if (auto self = weak.lock()) self->playOver();
    });
  }
  m->gotoPlay(rt::Value(1), loops, over_);
  layer.addChild(m);
}

void PlayGameEffectItem::buff(rt::DisplayObjectContainer& card, const std::shared_ptr<ui::BitmapMovie>& movie) {
  m = movie;
  loop = 0;
  card.addChild(m);
  // No end callback is passed: a buff movie runs until playOver is called from outside.
  m->gotoPlay(rt::Value(1), 0);
}

void PlayGameEffectItem::reSetFPS(double speed) {
  // Rounded down: a rate of 10 at speed 1.25 gives 12.
  if (m) m->setFPS(int(std::floor(fps * speed)));
}

void PlayGameEffectItem::playOver() {
  if (!m) return;
  auto keep = shared_from_this();
  // `m` is emptied before dispose and onOver run, so a nested playOver returns at its first test.
  auto movie = std::move(m);
  m = nullptr;
  movie->dispose();
  if (onOver) onOver(*this);
}

void PlayGameEffectItem::reset() {
  m = nullptr;
  id = 0;
  fps = 0;
  isbuff = false;
  sort = 0;
  point = {};
  loop = 0;
}

}  // namespace view::game
