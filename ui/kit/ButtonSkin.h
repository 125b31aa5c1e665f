#pragma once

#include "ui/kit/SkinSprite.h"

namespace ui {

// The "Button" skin: keeps the options handed to it and draws nothing.
class ButtonSkin : public SkinSprite {
  RT_CLASS(ButtonSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Button")

 public:
  static std::shared_ptr<ButtonSkin> create() { return std::shared_ptr<ButtonSkin>(new ButtonSkin()); }

 protected:
  ButtonSkin() = default;
};

}  // namespace ui
