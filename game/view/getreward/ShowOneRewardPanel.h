#pragma once
// ShowOneRewardPanel ("view_showOneRewardPanel"): the one-draw reveal. A red burst, the card back flies in,
// grows and gives way to the big card of the last entry that is no fragment under a yellow flash; the first
// fragment with a compose row fades in below it; then the draw-again bar. Currencies are one text line.

#include <memory>

#include "engine/display/Bitmap.h"
#include "game/view/getreward/RewardResultPanel.h"

namespace view::getreward {

class ShowOneRewardPanel : public RewardResultPanel {
  RT_CLASS(ShowOneRewardPanel, RewardResultPanel, "view.getreward.ShowOneRewardPanel")

 public:
  static std::shared_ptr<ShowOneRewardPanel> create();
  const std::shared_ptr<rt::Bitmap>& back() const { return back_; }

 protected:
  ShowOneRewardPanel() = default;
  void play(const std::vector<Entry>& award) override;
  void clearOwn() override;
  std::string_view otherItem() const override;

 private:
  void flyCard();
  void cardSmall(unsigned run);
  void showSpIco();

  std::vector<Entry> award_;
  std::shared_ptr<rt::Bitmap> back_;
  unsigned run_ = 0;
};

}  // namespace view::getreward
