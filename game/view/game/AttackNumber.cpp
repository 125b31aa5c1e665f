/*
 * Floats a signed number over a battle card and changes the card's bar at the moment the number
 * appears. addNumber fills a pooled or new object and draws its glyphs at once, then runs begin
 * directly or after the delay. begin applies the HP and rage changes, adds the view to the number
 * layer and queues the tweens, whose last callback runs remove. remove ends the showing by raising
 * generation_, which silences callbacks made for it, and returns the object to the pool.
 */
#include "game/view/game/AttackNumber.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/tween/TweenCallback.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/game/CardBlood.h"
#include "lib/time/TimePointRun.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

namespace {

struct Numbers {
  std::vector<std::shared_ptr<AttackNumber>> live;
  std::vector<std::shared_ptr<AttackNumber>> idle;
};
Numbers& numbers() {
  static Numbers state;
  return state;
}
RT_CLASS_WIDE_STATE([] {
  numbers().live.clear();
  numbers().idle.clear();
});

std::shared_ptr<ui::LiteInfo> step(std::initializer_list<std::pair<const char*, double>> props) {
  auto info = ui::LiteInfo::create();
  for (const auto& [name, value] : props) info->set(name, value);
  return info;
}

}  // namespace

std::string AttackNumber::numberText(int32_t num) {
  // Widened first because the lowest int32_t has no positive counterpart in 32 bits. Zero counts
  // as positive and reads "+0".
  const int64_t n = num;
  return std::string(n < 0 ? "-" : "+").append(std::to_string(n < 0 ? -n : n));
}

std::string AttackNumber::numberFormat(int32_t num, bool crit) {
  // The critical flag matters only for negative numbers; zero and heals share one format.
  if (num < 0) return crit ? kCritFormat : kDamageFormat;
  return kHealFormat;
}

size_t AttackNumber::idleCount() { return numbers().idle.size(); }
size_t AttackNumber::liveCount() { return numbers().live.size(); }

// A card without a display is placed by its home point instead.
rt::Point AttackNumber::startPoint(RoundCard& card) {
  auto display = card.display();
  const double x = display ? display->x() : card.home().x;
  const double y = display ? display->y() : card.home().y;
  return {x, std::trunc(y + 110 * card.pictureScaleY())};
}

rt::Point AttackNumber::cardCenter(RoundCard& card) {
  auto display = card.display();
  return display ? rt::Point(display->x(), display->y()) : card.home();
}

rt::Point AttackNumber::randomPoint(RoundCard& card, double r1, double r2) {
  const auto at = cardCenter(card);
  // At picture scale 1, r1 from 0 towards 1 moves x from 50 right of the centre to 50 left of it,
  // and r2 moves y from 140 below to 20 above.
  return {std::floor(at.x - (r1 * 100 - 50) * card.pictureScaleX()),
          std::floor(at.y - (r2 * 160 - 140) * card.pictureScaleY())};
}

AttackNumber::AttackNumber() : view_(rt::Sprite::create()) {
  view_->setMouseEnabled(false);
  view_->setMouseChildren(false);
}

void AttackNumber::addNumber(RoundBoard& game, int32_t num, bool crit, rt::Point start, rt::Point end,
                             RoundCard* affect, double offset, int32_t lq) {
  auto& state = numbers();
  std::shared_ptr<AttackNumber> n;
  if (!state.idle.empty()) {
    n = std::move(state.idle.back());
    state.idle.pop_back();
  } else {
    n = std::make_shared<AttackNumber>();
  }
  state.live.push_back(n);
  n->game_ = &game;
  n->num_ = num;
  n->crit_ = crit;
  n->lq_ = lq;
  n->affect_ = affect;
  n->end_ = end;
  n->view_->setX(start.x);
  n->view_->setY(start.y);
  game.drawNumber(*n->view_, numberText(num), numberFormat(num, crit));
  if (offset == 0) {
    n->begin();
    return;
  }
  // The offset is replay time, so it shrinks with the play speed: 600 at speed 2 waits 300. The
  // live list keeps the number alive meanwhile.
  lib::TimePointRun::addOffset(offset / game.playSpeed(), n->thisShowing([](AttackNumber& self) { self.begin(); }));
}

void AttackNumber::begin() {
  // Play may have stopped during the delay; the number then goes back to the pool without touching
  // the bar.
  if (!game_ || !game_->isPlay()) {
    remove();
    return;
  }
  // The bar is read now, not when the number was made, so several delayed hits add up. setHp
  // clamps the sum: 30 HP with a hit of -50 ends at 0.
  if (affect_) {
    if (num_ != 0) affect_->blood().setHp(affect_->blood().hp() + num_);
    if (lq_ != 0) affect_->blood().setRage(affect_->blood().rage() + lq_);
  }
  if (auto layer = game_->numberLayer()) layer->addChild(view_);
  const rt::TweenCallback done = thisShowing([](AttackNumber& self) { self.remove(); });
  const auto& v = view_;
  if (game_->simpleDisplay()) {
    v->setX(end_.x);
    v->setY(end_.y);
    auto wait = ui::LiteInfo::create();
    wait->onComplete = done;
    // Each wait matches its animation below: 0.2 + 0.13 + 0.042 + 0.5 + 0.17 = 1.042 for damage,
    // and 0.3 + 0.17 + 0.09 + 0.5 + 0.21 = 1.27 otherwise.
    ui::LiteManage::append(v, num_ < 0 ? 1.042 : 1.27, wait);
    return;
  }
  v->setScaleX(0.1);
  v->setScaleY(0.1);
  if (num_ < 0) {
    ui::LiteManage::append(v, 0.2, step({{"x", end_.x}, {"y", end_.y - 15}, {"scaleX", 1.3}, {"scaleY", 1.3}}));
    ui::LiteManage::append(v, 0.13, step({{"y", end_.y}, {"scaleX", 0.5}, {"scaleY", 0.5}}));
    ui::LiteManage::append(v, 0.042, step({{"scaleX", 1}, {"scaleY", 1}}));
    auto out = step({{"y", end_.y + 20}, {"alpha", 0}});
    out->delay = 0.5;
    out->onComplete = done;
    ui::LiteManage::append(v, 0.17, out);
    return;
  }
  rt::Point to = end_;
  if (affect_) {
    // A heal rises from where the card stands now, which after a delay may differ from the end
    // point given to addNumber.
    to = cardCenter(*affect_);
    to.x -= 10;
  }
  ui::LiteManage::append(v, 0.3, step({{"x", to.x}, {"y", to.y - 30}, {"scaleX", 1.4}, {"scaleY", 1.4}}));
  ui::LiteManage::append(v, 0.17, step({{"scaleX", 0.65}, {"scaleY", 0.65}}));
  ui::LiteManage::append(v, 0.09, step({{"scaleX", 1}, {"scaleY", 1}}));
  auto out = step({{"y", to.y + 20}, {"alpha", 0}, {"scaleX", 0.85}, {"scaleY", 0.85}});
  out->delay = 0.5;
  out->onComplete = done;
  ui::LiteManage::append(v, 0.21, out);
}

void AttackNumber::remove() {
  auto keep = shared_from_this();
  ++generation_;
  if (auto parent = view_->parent()) parent->removeChild(view_);
  view_->setScaleX(1);
  view_->setScaleY(1);
  view_->setAlpha(1);
  // The glyph bitmaps go back to their pool.
  while (view_->numChildren() > 0) {
    auto glyph = view_->removeChildAt(view_->numChildren() - 1);
    if (auto pooled = std::dynamic_pointer_cast<frame::FBitmap>(glyph)) frame::FBitmap::recover(pooled);
  }
  // Both pointers are borrowed, so an idle number must not hold on to a board or card.
  game_ = nullptr;
  affect_ = nullptr;
  auto& state = numbers();
  auto it = std::find(state.live.begin(), state.live.end(), keep);
  if (it != state.live.end()) state.live.erase(it);
  if (state.idle.size() < kIdleKept) state.idle.push_back(keep);
}

}  // namespace view::game
