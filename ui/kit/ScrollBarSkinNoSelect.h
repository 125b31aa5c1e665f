#pragma once

#include "ui/kit/SkinSprite.h"

namespace ui {

// The default art under every other item, drawn around its origin.
class ScrollBarSkinNoSelect : public rt::Sprite {
  RT_CLASS(ScrollBarSkinNoSelect, rt::Sprite, "cn.zuv.muroframe.ui.skinlib.mobile.ScrollBarSkinNoSelect")

 public:
  static std::shared_ptr<ScrollBarSkinNoSelect> create();

 protected:
  ScrollBarSkinNoSelect() = default;
};

}  // namespace ui
