#pragma once

#include "engine/display/text/TextField.h"
#include "ui/kit/SkinSprite.h"

namespace ui {

// A drawn button with a caption field `tx`; a touch runs its callback, then closes the nearest component.
class AlertButton : public rt::Sprite {
  RT_CLASS(AlertButton, rt::Sprite, "cn.zuv.muroframe.ui.skinlib.mobile.AlertButton")

 public:
  static std::shared_ptr<AlertButton> create(double width = 100, double height = 44);
  // The caption's size: the game's button labels once the alert is scaled to a 640-wide stage.
  static constexpr double kCaptionSize = 18;
  void setText(std::string_view text);
  void setMethod(rt::Function f) { method_ = std::move(f); }
  void destroy();
  const std::shared_ptr<rt::TextField>& tx() const { return tx_; }

 protected:
  AlertButton() = default;

 private:
  void onClick();
  std::shared_ptr<rt::TextField> tx_;
  double height_ = 44;
  rt::Function method_;
  rt::Function listener_;
};

}  // namespace ui
