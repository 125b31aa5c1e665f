#pragma once
// IconTip: an icon that shows a framed explanation above itself while it is pressed. It listens from its
// first addition to the stage until its first removal, once in its life: screens make a new one for each
// showing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "game/view/ViewObject.h"

namespace view::components {

class IconTip : public rt::Sprite, public ViewObject {
  RT_CLASS(IconTip, rt::Sprite, "view.components.IconTip")

 public:
  static constexpr int32_t CENTER = 0, LEFT = 1, RIGHT = 2;
  static constexpr uint32_t kBorderColour = 0x19889E;

  static std::shared_ptr<IconTip> create(std::shared_ptr<rt::DisplayObject> image, std::string tip = "",
                                         int32_t position = CENTER, int32_t padding = 0);
  ~IconTip() override;

  void setLeft(int32_t x) { left_ = x; }
  void setRight(int32_t x) { right_ = x; }
  void showTip();
  void hideTip();
  void dispose();

  // The box's x in the icon tip for a box of that width: by place and padding, then the right limit, then
  // the left one (which wins). Limits are in the parent's coordinates; -1 is none.
  static double boxX(double tipX, double iconWidth, double boxWidth, int32_t position, int32_t padding, int32_t left,
                     int32_t right);

 protected:
  IconTip(std::shared_ptr<rt::DisplayObject> image, std::string tip, int32_t position, int32_t padding);

 private:
  void onAdded();
  void onRemoved();

  std::shared_ptr<rt::DisplayObject> image_;
  std::string tip_;
  int32_t position_, padding_;
  int32_t left_ = -1, right_ = -1;
  std::shared_ptr<rt::Sprite> box_;
  std::shared_ptr<rt::TextField> field_;
  rt::Function added_, removed_, press_;
  rt::Subscription release_;  // a release anywhere on the stage
  bool everAdded_ = false, everRemoved_ = false;
};

}  // namespace view::components
