/*
 * Gives a button its background picture, press feedback and tap sound. Four mouse listeners are
 * created with the object and attached together by listen(); each tests the enabled flag when the
 * event arrives, then calls a virtual hook that subclasses can replace. resetSkin() draws the art
 * for the current state, and dispose() hands the picture back and detaches the listeners.
 */
#include "game/view/components/BaseButton.h"

#include <cmath>

#include "engine/value/Bind.h"
#include "engine/display/MouseEvent.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ComponentKeys.h"

namespace view::components {

// Dark channels rise and bright ones barely move: 0 becomes 63, 200 becomes 213 and 255 about 254.
rt::ColorTransform BaseButton::pressTint() {
  rt::ColorTransform t;
  t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0.75;
  t.redOffset = t.greenOffset = t.blueOffset = 63;
  return t;
}

// The listeners live on the button's own dispatcher, so capturing `this` is safe.
BaseButton::BaseButton()
    : click_(rt::makeFunction([this](rt::Args) {
        if (enabled_) onClick();
      })),
      down_(rt::makeFunction([this](rt::Args) {
        if (!enabled_) return;
        tint(true);
        onDown();
      })),
      up_(rt::makeFunction([this](rt::Args) {
        if (!enabled_) return;
        tint(false);
        onUp();
      })),
      out_(rt::makeFunction([this](rt::Args) {
        if (!enabled_) return;
        tint(false);
        onRollout();
      })) {}

void BaseButton::onCreated() {
  bgBmp_ = frame::FBitmap::instance();
  bgBmp_->setScaleX(2);
  bgBmp_->setScaleY(2);
  bgBmp_->setSmoothing(services().settings().stageScale() != 1);
  addChildAt(bgBmp_, 0);
  listen(true);
}

BaseButton::~BaseButton() = default;

void BaseButton::listen(bool on) {
  // Repeated calls with the same state do nothing, so no listener is attached twice.
  if (on == listening_) return;
  listening_ = on;
  const std::pair<std::string_view, rt::Function*> all[] = {{rt::MouseEvent::CLICK, &click_},
                                                            {rt::MouseEvent::MOUSE_DOWN, &down_},
                                                            {rt::MouseEvent::MOUSE_UP, &up_},
                                                            {rt::MouseEvent::ROLL_OUT, &out_}};
  for (const auto& [type, fn] : all) {
    if (on)
      addEventListener(type, *fn);
    else
      removeEventListener(type, *fn);
  }
}

void BaseButton::onClick() { services().playSound(keys::kSoundTap, keys::kSoundTeamEffects); }

void BaseButton::tint(bool pressed) {
  if (bgBmp_) bgBmp_->setColorTransform(pressed ? pressTint() : rt::ColorTransform());
}

void BaseButton::setEnabled(bool value) {
  enabled_ = value;
  // Needed when a button is disabled while held down: the release and roll-out listeners return
  // early from then on and would leave the tint in place.
  if (!value) tint(false);
  resetSkin();
}

void BaseButton::setSkinbyPath(const std::string& up, const std::string& down, const std::string& disabled) {
  upSkin_ = up;
  downSkin_ = down.empty() ? up : down;
  disableSkin_ = disabled.empty() ? up : disabled;
  resetSkin();
}

void BaseButton::resetSkin() {
  if (!bgBmp_) {
    bgBmp_ = frame::FBitmap::instance();
    bgBmp_->setScaleX(2);
    bgBmp_->setScaleY(2);
    addChildAt(bgBmp_, 0);
  }
  // The down art is not drawn here; a press shows only as the tint.
  auto pic = services().picture(enabled_ ? upSkin_ : disableSkin_);
  bgBmp_->setBitmapData(pic);
  bgBmp_->setSmoothing(services().settings().stageScale() != 1);
  if (skinAlignCenter && pic) {
    // The picture is drawn at scale 2, so half its drawn size equals its own size: art 100 wide
    // covers 200 and starts at -100.
    bgBmp_->setX(-pic->width());
    bgBmp_->setY(-pic->height());
  }
}

void BaseButton::dispose() {
  enabled_ = true;
  if (bgBmp_) {
    frame::FBitmap::recover(bgBmp_);
    if (bgBmp_->parent()) removeChild(bgBmp_);
    bgBmp_.reset();
  }
  listen(false);
}

}  // namespace view::components
