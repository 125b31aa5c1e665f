/*
 * Builds a tab from a highlight with the icon above it and switches its look by showing the
 * highlight and scaling the icon.
 */
#include "game/view/mainstage/MenuEndButton.h"

#include <string>

#include "engine/display/BitmapData.h"
#include "game/view/ScreenServices.h"

namespace view {

namespace {
constexpr double kLightX = -20;
constexpr double kLightY = -29;
constexpr double kPressedScale = 0.8;
}  // namespace

std::shared_ptr<MenuEndButton> MenuEndButton::create(int index) {
  auto b = std::shared_ptr<MenuEndButton>(new MenuEndButton(index));
  b->build();
  return b;
}

void MenuEndButton::build() {
  setName("tab" + std::to_string(index_));
  light_ = rt::Bitmap::create(services().picture("art/main_btn_light.png"));
  light_->setName("light");
  light_->setX(kLightX);
  light_->setY(kLightY);
  light_->setVisible(false);
  addChild(light_);
  icon_ = rt::Bitmap::create(services().picture("art/main_btn0" + std::to_string(index_ + 1) + ".png"));
  icon_->setName("icon");
  addChild(icon_);
  // Measured once at full scale. setState works out the position from these sizes, so repeated
  // presses do not add up: a 100 wide icon at 0.8 moves 10 to the right and returns to its place
  // at scale 1.
  iconW_ = icon_->width();
  iconH_ = icon_->height();
}

// The pressed icon shrinks about its centre, so the tab does not seem to move.
void MenuEndButton::setState(int32_t state) {
  state_ = state;
  light_->setVisible(state != kNormal);
  const double scale = state == kPressed ? kPressedScale : 1;
  icon_->setScaleX(scale);
  icon_->setScaleY(scale);
  icon_->setX(iconX_ + iconW_ * (1 - scale) / 2);
  icon_->setY(iconY_ + iconH_ * (1 - scale) / 2);
}

}  // namespace view
