#pragma once
// ButtonEffectSprite: the highlight that sits on the chosen role's selector: a glowing ring that pulses.

#include <memory>

#include "engine/display/Sprite.h"

namespace view::login {

class ButtonEffectSprite : public rt::Sprite {
  RT_CLASS(ButtonEffectSprite, rt::Sprite, "view.login.ButtonEffectSprite")

 public:
  static std::shared_ptr<ButtonEffectSprite> create();
  static constexpr double kRadius = 66;

 private:
  ButtonEffectSprite() = default;
};

}  // namespace view::login
