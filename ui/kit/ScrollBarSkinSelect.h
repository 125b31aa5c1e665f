#pragma once

#include "ui/kit/SkinSprite.h"

namespace ui {

// The default art under the selected item, drawn around its origin; its size is the default cell size.
class ScrollBarSkinSelect : public rt::Sprite {
  RT_CLASS(ScrollBarSkinSelect, rt::Sprite, "cn.zuv.muroframe.ui.skinlib.mobile.ScrollBarSkinSelect")

 public:
  static constexpr double kWidth = 100;
  static constexpr double kHeight = 100;
  static std::shared_ptr<ScrollBarSkinSelect> create();

 protected:
  ScrollBarSkinSelect() = default;
};

}  // namespace ui
