#pragma once
// One tab of the bottom bar: its icon and the shared highlight, in three states.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"

namespace view {

class MenuEndButton : public rt::Sprite {
  RT_CLASS(MenuEndButton, rt::Sprite, "view.mainstage.MenuEndButton")

 public:
  static constexpr int32_t kNormal = 0;
  static constexpr int32_t kPressed = 1;
  static constexpr int32_t kSelected = 2;

  // Icon "art/main_btn0<index + 1>.png".
  static std::shared_ptr<MenuEndButton> create(int index);

  int index() const { return index_; }
  int32_t state() const { return state_; }
  void setState(int32_t state);
  const std::shared_ptr<rt::Bitmap>& icon() const { return icon_; }

 protected:
  explicit MenuEndButton(int index) : index_(index) {}

 private:
  void build();

  int index_;
  int32_t state_ = kNormal;
  std::shared_ptr<rt::Bitmap> icon_;
  std::shared_ptr<rt::Bitmap> light_;
  double iconX_ = 0, iconY_ = 0, iconW_ = 0, iconH_ = 0;
};

}  // namespace view
