/*
 * Starts unticked, and sends both taps and outside calls through one setter so that the flag and
 * the picture change together.
 */
#include "game/view/components/CheckBox.h"

#include "engine/value/Bind.h"
#include "engine/display/MouseEvent.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ComponentKeys.h"

namespace view::components {

// The tap listener lives on the box's own dispatcher.
CheckBox::CheckBox() : tap_(rt::makeFunction([this](rt::Args) { setChecked(!checked_); })) {}

void CheckBox::build() {
  picture_ = rt::Bitmap::create(services().picture(keys::kPicSelectFalse));
  addChild(picture_);
  addEventListener(rt::MouseEvent::CLICK, tap_);
}

void CheckBox::setChecked(bool value) {
  // An unchanged value stops here, so the picture is looked up only on a real flip.
  if (value == checked_) return;
  checked_ = value;
  picture_->setBitmapData(services().picture(value ? keys::kPicSelectTrue : keys::kPicSelectFalse));
}

}  // namespace view::components
