#pragma once
// GetRewardPanel: the shop's draw counter ("view_getRewardPanel"): the lottery kinds the player may see,
// as rows under two tabs (card draws, other draws), each row with its prices and draw buttons; the count
// of universal fragments at the bottom. An activation rebuilds the rows from the player state and, when
// more than five minutes passed since the last one, refreshes the player's base data from the server.
//
// One object serves the run: the tabs, the return button and the tutorial anchors live as long as it; the
// rows are made on each activation and tab press and released at each departure.

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::getreward {

class RewardComponent;

class GetRewardPanel : public BgViewSprite {
  RT_CLASS(GetRewardPanel, BgViewSprite, "view.getreward.GetRewardPanel")

 public:
  static std::shared_ptr<GetRewardPanel> create();

  static constexpr double kListX = 20, kListY = 80, kListWidth = 600, kRowGap = 10;
  static constexpr double kTabY = 38, kCardTabX = 120, kOtherTabX = 260;

  int32_t curTab() const { return curTab_; }
  double lastTime() const { return lastTime_; }

 protected:
  GetRewardPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  std::shared_ptr<components::TabBtnComponent> makeTab(double x, std::string_view text, int32_t tab);
  void onTab(int32_t tab);
  void showList();
  void setContent();
  void releaseRows();
  void refreshBaseData();
  void drawStrip();
  void doReturn();
  double centreHeight() const;

  int32_t curTab_ = 1;
  double lastTime_ = 0;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<components::TabBtnComponent> cardTab_, otherTab_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::Sprite> content_;
  std::vector<std::shared_ptr<RewardComponent>> rows_;
  std::shared_ptr<rt::Bitmap> strip_;
  std::shared_ptr<ui::BitmapText> fragments_;
};

}  // namespace view::getreward
