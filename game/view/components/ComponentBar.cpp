#include "game/view/components/ComponentBar.h"

#include "game/view/ScreenServices.h"

namespace view::components {

namespace {
// Where the right-hand picture stands. Kept out of the class: a row's own file names its columns with
// the same words, and a class member would win over them inside the row's methods.
constexpr double kRightX = 478, kRightY = 21;
}  // namespace

void ComponentBar::setRightImage(const std::string& normalUrl, const std::string& disabledUrl) {
  if (normalUrl.empty() && disabledUrl.empty()) {
    if (rightBmp_) rightBmp_->dispose();
    rightBmp_.reset();
    rightNormalBd_.reset();
    rightDisableBd_.reset();
    return;
  }
  rightNormalBd_ = services().picture(normalUrl);
  rightDisableBd_ = services().picture(disabledUrl);
  showRight();
}

void ComponentBar::showRight() {
  if (!rightBmp_) {
    rightBmp_ = frame::FBitmap::instance();
    rightBmp_->setX(kRightX);
    rightBmp_->setY(kRightY);
  }
  rightBmp_->setBitmapData(enabled_ ? rightNormalBd_ : rightDisableBd_);
  addChild(rightBmp_);  // on top
}

void ComponentBar::resetSkin() {
  BaseButton::resetSkin();
  if (rightNormalBd_ && rightDisableBd_) showRight();
}

void ComponentBar::tint(bool pressed) {
  BaseButton::tint(pressed);
  if (rightBmp_ && rightBmp_->bitmapData()) rightBmp_->setColorTransform(pressed ? pressTint() : rt::ColorTransform());
}

void ComponentBar::dispose() {
  BaseButton::dispose();
  if (rightBmp_) rightBmp_->dispose();
  rightBmp_.reset();
  rightNormalBd_.reset();
  rightDisableBd_.reset();
}

}  // namespace view::components
