#pragma once
// GameAlertBg: a container for layout art that takes no touches; they fall through to what lies behind.
// The alert's box is one, drawn as a framed panel of any size.

#include <memory>

#include "engine/display/Sprite.h"
#include "ui/kit/SheetLook.h"

namespace view::components {

class GameAlertBg : public rt::Sprite {
  RT_CLASS(GameAlertBg, rt::Sprite, "view.components.GameAlertBg")

 public:
  static std::shared_ptr<GameAlertBg> create() { return std::shared_ptr<GameAlertBg>(new GameAlertBg()); }
  static constexpr uint32_t kFill = ui::sheet::kFill, kBorder = ui::sheet::kBorder;

  // Draws the box at that size.
  void drawBox(double width, double height);
  double boxWidth() const { return width_; }
  double boxHeight() const { return height_; }

 protected:
  GameAlertBg() {
    setMouseEnabled(false);
    setMouseChildren(false);
  }

 private:
  double width_ = 0, height_ = 0;
};

}  // namespace view::components
