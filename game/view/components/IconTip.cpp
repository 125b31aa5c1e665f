/*
 * Wraps an image in a sprite that opens a text box on a press and closes it on the release. Being
 * added to the stage swaps the first listener for the press and release ones; being removed takes
 * these away again. The box and its text field exist only between showTip and hideTip, so a null
 * box_ means that no tip is open.
 */
#include "game/view/components/IconTip.h"

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/view/components/ComponentKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

// Listeners on the icon tip itself capture `this`; the stage-wide release is bound weakly in onAdded.
IconTip::IconTip(std::shared_ptr<rt::DisplayObject> image, std::string tip, int32_t position, int32_t padding)
    : image_(std::move(image)),
      tip_(std::move(tip)),
      position_(position),
      padding_(padding),
      added_(rt::makeFunction([this](rt::Args) { onAdded(); })),
      removed_(rt::makeFunction([this](rt::Args) { onRemoved(); })),
      press_(rt::makeFunction([this](rt::Args) {
        // An icon without a tip text still takes the press but opens no box.
        if (!tip_.empty()) showTip();
      })) {
  addEventListener(rt::Event::ADDED_TO_STAGE, added_);
  addEventListener(rt::Event::REMOVED_FROM_STAGE, removed_);
}

std::shared_ptr<IconTip> IconTip::create(std::shared_ptr<rt::DisplayObject> image, std::string tip, int32_t position,
                                         int32_t padding) {
  auto t = std::shared_ptr<IconTip>(new IconTip(std::move(image), std::move(tip), position, padding));
  if (t->image_) t->addChild(t->image_);
  return t;
}

IconTip::~IconTip() = default;

// The flag and the removal of the listener both hold this to one run; a second run would replace
// release_ and register the press again.
void IconTip::onAdded() {
  if (everAdded_) return;
  everAdded_ = true;
  removeEventListener(rt::Event::ADDED_TO_STAGE, added_);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, press_);
  // The release is heard on the stage because the pointer may have left the icon before it is let
  // go.
  if (auto s = stage())
    release_ = frame::g::event().addListener(rt::Value(s), rt::MouseEvent::MOUSE_UP,
                                             tap(&IconTip::hideTip));
}

void IconTip::onRemoved() {
  if (everRemoved_ || !everAdded_) return;
  everRemoved_ = true;
  removeEventListener(rt::Event::REMOVED_FROM_STAGE, removed_);
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, press_);
  release_.reset();
}

// With tipX 550, an icon 60 wide, a box 200 wide, CENTER, no padding and right 640, x starts at
// (60 - 200) / 2 = -70. The box would end at 680, so x becomes 640 - 200 - 550 = -110 and it ends
// at 640.
double IconTip::boxX(double tipX, double iconWidth, double boxWidth, int32_t position, int32_t padding, int32_t left,
                     int32_t right) {
  double x = position == LEFT ? padding : position == RIGHT ? iconWidth - boxWidth + padding
                                                            : (iconWidth - boxWidth) / 2 + padding;
  if (right != -1 && tipX + x + boxWidth > right) x = right - boxWidth - tipX;
  // Tested last, so a box wider than the room between both limits keeps its left edge in view and
  // runs over on the right.
  if (left != -1 && tipX + x < left) x = left - tipX;
  return x;
}

// Closes an open box first, so that two presses without a release between them leave one box and
// not two.
void IconTip::showTip() {
  hideTip();
  field_ = rt::TextField::create();
  field_->setWidth(400);
  field_->setMultiline(true);
  field_->setWordWrap(true);
  box_ = rt::Sprite::create();
  box_->setName("tipBox");
  box_->addChild(field_);
  auto text = ui::language().setBitmapField(field_, std::string(keys::kTextIconTip), {rt::Value(tip_)});
  double tw = text ? text->width() : 0, th = text ? text->height() : 0;
  if (text) {
    text->setX(0);
    text->setY(0);
  }
  // The frame starts at -8 while the text sits at 0, so the 20 extra units split into 8 before the
  // text and 12 after it.
  const double bw = tw + 20, bh = th + 20;
  auto& g = box_->graphics();
  g.lineStyle(4, kBorderColour, 1);
  g.beginFill(0xFFFFFF, 1);
  g.drawRoundRect(-8, -8, bw, bh, 10, 10);
  g.endFill();
  double iconWidth = image_ ? image_->width() : 0;
  box_->setX(boxX(x(), iconWidth, bw, position_, padding_, left_, right_));
  // With the frame drawn from -8, its bottom edge lands at -bh - 8 + bh = -8, just above the
  // icon's top.
  box_->setY(-bh);
  addChild(box_);
}

// Does nothing without an open box, so a release anywhere on the stage may call it freely. The
// language manager gets the box while its children are still in it; they are removed afterwards.
void IconTip::hideTip() {
  if (!box_) return;
  ui::language().bitmapFieldClear(box_);
  field_.reset();
  box_->graphics().clear();
  box_->removeChildren();
  if (box_->parent()) removeChild(box_);
  box_.reset();
}

void IconTip::dispose() {
  if (image_ && image_->parent()) removeChild(image_);
  image_.reset();
  // Leaving the parent also leaves the stage, and that event runs onRemoved, which takes off the
  // press and release listeners.
  if (parent()) parent()->removeChild(sharedAs(this));
}

}  // namespace view::components
