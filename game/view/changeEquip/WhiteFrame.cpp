/*
 * Shows one picture and pulses its alpha with tweens that chain: a completed fade starts the
 * opposite one, and dropping the held subscription ends the chain.
 */
#include "game/view/changeEquip/WhiteFrame.h"

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/view/changeEquip/ChangeEquipKeys.h"
#include "game/view/components/Kit.h"
#include "ui/tween/TweenSubscription.h"

namespace view::changeEquip {

namespace {
constexpr double kInSeconds = 0.7, kOutSeconds = 0.3;
}  // namespace

std::shared_ptr<WhiteFrame> WhiteFrame::create() {
  auto f = std::shared_ptr<WhiteFrame>(new WhiteFrame());
  f->setName("whiteFrame");
  // The frame lies over the icon, so with itself and its children deaf to the mouse, presses reach
  // what is beneath.
  f->setMouseEnabled(false);
  f->setMouseChildren(false);
  kit::picture(*f, {.name = "art", .art = keys::kPicWhiteFrame});
  return f;
}

void WhiteFrame::pulse() {
  // Starting from 0 makes the first fade a full 0.7 s rise.
  setAlpha(0);
  fade(true);
}

void WhiteFrame::fade(bool in) {
  rt::TweenVars vars;
  vars.set("alpha", in ? 1.0 : 0.0);
  // The flipped flag is what keeps the pulse going: in, out, in.
  vars.onComplete = tap(&WhiteFrame::fade, !in);
  tween_ = ui::tweenSubscription(frame::g::tweens().to(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()),
                                                       in ? kInSeconds : kOutSeconds, std::move(vars)));
}

}  // namespace view::changeEquip
