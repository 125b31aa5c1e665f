#pragma once
// BgFrame: a horizontal frame of three pictures behind a row of goods: a left cap, a middle piece stretched
// to the total width less both caps (never below 1 pixel), and the left cap mirrored as the right cap.

#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace view::friends {

class BgFrame : public rt::Sprite, public ViewObject {
  RT_CLASS(BgFrame, rt::Sprite, "view.friend.BgFrame")

 public:
  static constexpr int32_t TYPE_HORIZON = 1;
  static constexpr int32_t SKIN_1 = 1;

  // Stores both and draws at once with a total width of 1.
  static std::shared_ptr<BgFrame> create(int32_t type, int32_t skin);

  int32_t type() const { return type_; }
  void setType(int32_t v) { type_ = v; }
  int32_t skin() const { return skin_; }
  void setSkin(int32_t v) { skin_ = v; }
  // Takes the value as the total width when it is above 1, then draws again.
  void setWidth(double value) override;
  double frameWidth() const { return width_; }
  void draw();
  void dispose();


 private:
  BgFrame(int32_t type, int32_t skin) : type_(type), skin_(skin) {}

  int32_t type_, skin_;
  double width_ = 1;
  Showing pieces_;  // the caps and the middle, drawn together
};

}  // namespace view::friends
