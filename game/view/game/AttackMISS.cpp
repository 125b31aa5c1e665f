/*
 * Shows the board's miss image as a floating label and recycles the label afterwards. addMISS
 * takes an idle label or makes one, puts its bitmap in the number layer and queues the tweens; the
 * last tween's callback runs remove, which resets the view and offers the label to the idle list.
 * The live list keeps a label alive while it shows, because the callback holds only a weak
 * reference.
 */
#include "game/view/game/AttackMISS.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/display/BitmapData.h"
#include "engine/value/Bind.h"
#include "ui/tween/LiteManage.h"

namespace view::game {

namespace {
struct Labels {
  std::vector<std::shared_ptr<AttackMISS>> live;
  std::vector<std::shared_ptr<AttackMISS>> idle;
};
Labels& labels() {
  static Labels state;
  return state;
}
RT_CLASS_WIDE_STATE([] {
  labels().live.clear();
  labels().idle.clear();
});

std::shared_ptr<ui::LiteInfo> scaleTo(double s) {
  auto info = ui::LiteInfo::create();
  info->set("scaleX", s).set("scaleY", s);
  return info;
}
}  // namespace

size_t AttackMISS::idleCount() { return labels().idle.size(); }
size_t AttackMISS::liveCount() { return labels().live.size(); }

AttackMISS::AttackMISS() : view_(rt::Bitmap::create()) {}

void AttackMISS::addMISS(RoundBoard& game, rt::Point p) {
  auto& state = labels();
  std::shared_ptr<AttackMISS> label;
  if (!state.idle.empty()) {
    label = std::move(state.idle.back());
    state.idle.pop_back();
  } else {
    label = std::make_shared<AttackMISS>();
  }
  state.live.push_back(label);
  auto& v = label->view_;
  auto image = game.missImage();
  v->setBitmapData(image);
  // Centred on its point.
  const double ox = image ? -std::floor(image->width() / 2.0) : 0;
  const double oy = image ? -std::floor(image->height() / 2.0) : 0;
  v->setX(p.x + ox);
  v->setY(p.y + oy);
  if (auto layer = game.numberLayer()) layer->addChild(v);
  std::weak_ptr<AttackMISS> weak = label;
  // remove() raises generation_, so a callback left over from an earlier showing finds another
  // number and leaves the reused label alone.
  const uint64_t generation = label->generation_;
  auto done = rt::makeFunction([weak, generation] {
    auto self = weak.lock();
    if (self && self->generation_ == generation) self->remove();
  });
  if (game.simpleDisplay()) {
    auto wait = ui::LiteInfo::create();
    wait->onComplete = done;
    // The plain wait lasts as long as the animation below: 0.3 + 0.17 + 0.09 + 0.5 of delay + 0.21
    // = 1.27.
    ui::LiteManage::append(v, 1.27, wait);
    return;
  }
  v->setScaleX(0.1);
  v->setScaleY(0.1);
  v->setX(v->x() - 10);
  auto rise = scaleTo(1.4);
  rise->set("x", p.x + ox).set("y", p.y + oy - 30);
  ui::LiteManage::append(v, 0.3, rise);
  ui::LiteManage::append(v, 0.17, scaleTo(0.65));
  ui::LiteManage::append(v, 0.09, scaleTo(1));
  auto out = scaleTo(0.85);
  out->set("y", p.y + oy + 20).set("alpha", 0);
  out->delay = 0.5;
  out->onComplete = done;
  ui::LiteManage::append(v, 0.21, out);
}

void AttackMISS::remove() {
  // Erasing the live entry may drop the last other reference, so this one carries the label over
  // to the idle list; with six already idle, the label is released when the function returns.
  auto keep = shared_from_this();
  ++generation_;
  ui::LiteManage::killTweensOf(view_);
  if (auto parent = view_->parent()) parent->removeChild(view_);
  view_->setScaleX(1);
  view_->setScaleY(1);
  view_->setAlpha(1);
  auto& state = labels();
  auto it = std::find(state.live.begin(), state.live.end(), keep);
  if (it != state.live.end()) state.live.erase(it);
  if (state.idle.size() < kIdleKept) state.idle.push_back(keep);
}

}  // namespace view::game
