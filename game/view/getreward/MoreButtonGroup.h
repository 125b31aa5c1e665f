#pragma once
// MoreButtonGroup: the draw-again bar at the foot of the result screens: once more, ten more and return,
// with the notice line above. Set to the kind just drawn; a guild kind keeps only the return, and a kind
// without a ten-draw price offers no ten more.

#include <memory>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/getreward/LotteryLayout.h"

namespace ui {
class BitmapText;
}

namespace view::getreward {

class MoreButtonGroup : public rt::Sprite, public ViewObject {
  RT_CLASS(MoreButtonGroup, rt::Sprite, "view.getreward.MoreButtonGroup")

 public:
  static constexpr double kWidth = 620;
  static std::shared_ptr<MoreButtonGroup> create();

  void setTypeMode(int32_t kindId);
  const std::shared_ptr<components::DisplayButton>& back() const { return back_; }

 private:
  MoreButtonGroup() = default;
  void build();
  void again(int32_t times);
  void goBack();
  void setDraws(bool on);

  std::optional<Kind> kind_;
  std::shared_ptr<components::DisplayButton> once_, ten_, back_;
  std::shared_ptr<ui::BitmapText> notice_;
};

}  // namespace view::getreward
