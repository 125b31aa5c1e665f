#pragma once
// EverydayPanel: the daily panel ("view_everydayPanel"), the home screen's window of what the player can still
// do today: the seven-day login strip on top, then one go-to row per daily activity the player's level has
// opened. It sends nothing; every activation reads the models again.

#include <array>
#include <memory>
#include <vector>

#include "game/model/rules/progression/DailyPanel.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::quest {

class GoPrizeBar;
class WeekBar;

class EverydayPanel : public BgViewSprite {
  RT_CLASS(EverydayPanel, BgViewSprite, "view.quest.EverydayPanel")

 public:
  static std::shared_ptr<EverydayPanel> create();
  static constexpr double kListX = 15, kListTop = 125, kListLess = 260, kFirstGap = 20, kRowGap = 5;

 protected:
  EverydayPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void close();

  model::progression::DailyUnlocks unlocks_;
  std::array<std::shared_ptr<GoPrizeBar>, 9> rows_;
  std::vector<std::shared_ptr<GoPrizeBar>> shown_;
  std::shared_ptr<WeekBar> strip_;
  bool stripShown_ = false;
  std::shared_ptr<rt::Sprite> content_;
  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::TabBtnComponent> tab_;
  std::shared_ptr<components::SelectGroup> group_;
};

}  // namespace view::quest
