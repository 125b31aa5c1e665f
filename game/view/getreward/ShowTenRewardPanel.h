#pragma once
// ShowTenRewardPanel ("view_showTenRewardPanel"): the ten-draw reveal. A red burst, one card back flies in
// and unfolds into a fan of ten about its pivot, the backs are dealt into two rows, the rows turn over
// under a yellow light (top left to right, bottom right to left), the cards move up and the fragments fade
// in below them; then the draw-again bar. At most ten big cards and ten fragments are shown (the rest is
// logged); currencies are one text line.

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/tween/TweenCallback.h"
#include "game/view/getreward/RewardResultPanel.h"

namespace view::getreward {

class ShowTenRewardPanel : public RewardResultPanel {
  RT_CLASS(ShowTenRewardPanel, RewardResultPanel, "view.getreward.ShowTenRewardPanel")

 public:
  static std::shared_ptr<ShowTenRewardPanel> create();
  static constexpr double kMoveUp = 460;

  // The card backs by index 0 to 9; a turned card's back is null.
  const std::vector<std::shared_ptr<rt::Bitmap>>& backs() const { return backs_; }

 protected:
  ShowTenRewardPanel() = default;
  void play(const std::vector<Entry>& award) override;
  void clearOwn() override;
  std::string_view otherItem() const override;

 private:
  void flyCard();
  // The tween end that goes on to `step` of this showing, while the screen lives.
  rt::TweenCallback stepOf(void (ShowTenRewardPanel::*step)(unsigned));
  void zhankai(unsigned run);
  void godown(unsigned run);
  void dealt(unsigned run);
  void turnOver();
  void turnRow(bool top);
  void moveUp();
  void showSmallico();
  void turn(size_t bigCard);

  std::vector<Entry> award_;
  Split split_;
  std::vector<std::shared_ptr<rt::Bitmap>> backs_;
  unsigned run_ = 0;
};

}  // namespace view::getreward
