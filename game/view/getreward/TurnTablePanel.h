#pragma once
// TurnTablePanel ("view_showTurnTable"): the level-up prize wheel, a pop-up over a dark layer. Ten sectors
// of the prize table sit on a circle about the wheel's centre; a press on the start button asks the server
// for a spin through the lottery handler, and the wheel, cached as one bitmap, turns five to nine whole
// times in ten seconds, slowing down, to come to rest with the won prize under the pointer. With spins
// left the start button comes back; after the last one the next press anywhere closes the wheel, as does
// a spin that fails.

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/getreward/LotteryLayout.h"

namespace ui {
class BitmapText;
}

namespace view::getreward {

class TurnTablePanel : public ViewSprite {
  RT_CLASS(TurnTablePanel, ViewSprite, "view.getreward.TurnTablePanel")

 public:
  static std::shared_ptr<TurnTablePanel> create();
  static constexpr double kLayoutHeight = 900;
  static constexpr double kSpinSeconds = 10;

  enum class State { Ready, Waiting, Spinning, Shown, Closing };
  State state() const { return state_; }
  std::optional<size_t> stop() const { return stop_; }
  double target() const { return target_; }

 protected:
  TurnTablePanel();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void buildWheel();
  std::shared_ptr<rt::Sprite> sectorIcon(const Sector& s);
  void showTip(int32_t tipsId, bool won);
  void hideTip();
  void spin();
  void onSpun();
  void onSpinEnded();
  void closeSelf();

  State state_ = State::Ready;
  std::mt19937 random_{20140718};
  std::vector<Sector> sectors_;
  std::optional<size_t> stop_;
  double target_ = 0;
  int32_t topTips_ = 0;
  std::shared_ptr<rt::Shape> dark_, band_;
  std::shared_ptr<rt::Sprite> wheel_, start_;
  std::shared_ptr<components::DisplayButton> close_;
  std::shared_ptr<rt::Bitmap> heading_;
  std::shared_ptr<ui::BitmapText> tip_;
  std::vector<std::shared_ptr<rt::DisplayObject>> cardIcons_;
  rt::Function startTap_, closeTap_;
};

}  // namespace view::getreward
