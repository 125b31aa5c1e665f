#pragma once
// BangPaiRewardCompoent: one row of the guild lottery: the kind's name, the guild-level gate, the
// description, the cool-down left, the draw button with its price in guild coins, and up to four prize
// icons. Its button calls the screen's draw function with the row's kind.

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/getreward/LotteryLayout.h"

namespace ui {
class BitmapText;
}

namespace view::getreward {

class BangPaiRewardCompoent : public rt::Sprite, public ViewObject {
  RT_CLASS(BangPaiRewardCompoent, rt::Sprite, "view.getreward.BangPaiRewardCompoent")

 public:
  static constexpr double kWidth = 588, kHeight = 175, kCellHeight = 184;
  static std::shared_ptr<BangPaiRewardCompoent> create();

  // Fills the row; `coolDownEnd` is the clock time its cool-down ends (0 for none), `now` the clock now.
  void setInfo(const Kind& k, int32_t guildLevel, double coolDownEnd, double now);
  void setCallBack(std::function<void(const Kind&)> draw) { draw_ = std::move(draw); }
  // Drops what the filling showed (the screen takes the row off).
  void removeHandler();

  const Kind& kind() const { return kind_; }
  const std::vector<std::shared_ptr<rt::DisplayObject>>& icons() const { return icons_; }

 private:
  BangPaiRewardCompoent() = default;
  void onDraw();
  void releaseIcons();

  Kind kind_;
  std::function<void(const Kind&)> draw_;
  std::shared_ptr<rt::Bitmap> bg_, coin_;
  std::shared_ptr<ui::BitmapText> name_, gate_, describe_, coolDown_, price_;
  std::shared_ptr<components::DisplayButton> button_;
  std::vector<std::shared_ptr<rt::DisplayObject>> icons_;
  std::vector<bool> iconIsRole_;
};

}  // namespace view::getreward
