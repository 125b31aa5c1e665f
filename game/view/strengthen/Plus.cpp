/*
 * Builds the add sign and makes it pulse by chaining tweens: each one that ends starts the next in
 * the other direction, until pulse(false) or leaving the stage breaks the chain.
 */
#include "game/view/strengthen/Plus.h"

#include "engine/tween/TweenManager.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/tween/TweenSubscription.h"

namespace view::strengthen {

namespace {
constexpr double kPulseSeconds = 0.6, kPulseScale = 1.2;
}  // namespace

std::shared_ptr<Plus> Plus::create() {
  auto p = std::shared_ptr<Plus>(new Plus(1, kPulseScale));
  fill(*p);
  return p;
}

void Plus::fill(Plus& p) {
  p.setName("plus");
  if (auto bmp = services().picture(keys::kPicPlus)) {
    p.picture_ = rt::Bitmap::create(bmp);
    // Half the size to the left and up puts the centre on the origin, so the sign grows in place:
    // a picture 40 wide sits at -20.
    p.picture_->setX(-bmp->width() / 2.0);
    p.picture_->setY(-bmp->height() / 2.0);
    p.addChild(p.picture_);
  }
}

Plus::~Plus() = default;

void Plus::pulse(bool on) {
  on_ = on;
  // The running tween is released before the scale is reset, or it would go on writing the scale.
  tween_ = {};
  setScaleX(restScale_);
  setScaleY(restScale_);
  if (on) grow(true);
}

void Plus::grow(bool up) {
  if (!on_) return;
  rt::TweenVars vars;
  vars.set("scaleX", up ? pulseScale_ : restScale_);
  vars.set("scaleY", up ? pulseScale_ : restScale_);
  // From 1 the sign goes to 1.2 and back to 1, so a full beat takes 1.2 s.
  vars.onComplete = tap([this, up] {
    if (stage()) grow(!up);
  });
  tween_ = ui::tweenSubscription(frame::g::tweens().to(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()),
                                                       kPulseSeconds, std::move(vars)));
}

}  // namespace view::strengthen
