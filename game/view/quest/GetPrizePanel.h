#pragma once
// GetPrizePanel: the task reward screen ("view_quest_getPrizePanel"), the pop-up of the top bar's quest
// button: the quests the quest engine opened in three tabs (ordinary quests by their jump range, exchange
// quests), each tab with a badge while it holds something to claim. A tap on a finished quest claims it (a
// paid one after the player confirms its price), the claim-all button claims every finished quest it may, a
// tap on the go picture of a quest in progress jumps to where it is advanced. The road is PrizeFlow's.

#include <array>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/value/Value.h"
#include "game/app/IGameAlert.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/ChangeWindow.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/quest/PrizeBar.h"
#include "game/view/quest/PrizeFlow.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::quest {

class PrizeBar;
class ExchangeBar;

class GetPrizePanel : public BgViewSprite, public PrizeScreens {
  RT_CLASS(GetPrizePanel, BgViewSprite, "view.quest.GetPrizePanel")

 public:
  static std::shared_ptr<GetPrizePanel> create();
  static constexpr double kListX = 15, kListTop = 125, kClaimAllX = 590, kButtonY = 37, kBackX = 47;
  // The tabs stand on the list's top edge, clear of the claim-all button.
  static constexpr double kTabX = 60, kTabY = 66, kTabSpacing = 165;

  void redraw() override;

  int currentTab() const { return tab_; }
  // The claim road of the present opening; null before the first.
  const std::shared_ptr<PrizeFlow>& flow() const { return flow_; }
  const std::shared_ptr<components::TabBtnComponent>& tabButton(int i) const { return tabs_[static_cast<size_t>(i)]; }
  const std::shared_ptr<rt::Bitmap>& badge(int i) const { return badges_[static_cast<size_t>(i)]; }

 protected:
  GetPrizePanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  // The jump of a quest in progress by its `skip`.
  static void jump(int32_t skip);
  void tapTab(int tab);
  void close();
  void claimAll();
  void closeCost();
  void claimPaid(int32_t taskId);
  void onRow(const kit::RowTap& tapped);
  void onRowDown(const kit::RowTap& tapped);
  void claimRow(const model::QuestInfoModel& quest);
  void showBadges();
  void onFriendsFresh();

  std::shared_ptr<PrizeFlow> flow_;
  int tab_ = 0;
  std::vector<int32_t> shown_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  int cells_ = -1;  // the cell class the list is set to: 0 task rows, 2 exchange rows
  // The task rows the list holds, and their tab (-1: none, or exchange rows).
  std::vector<PrizeBar::Row> drawn_;
  int drawnTab_ = -1;
  PrizeBar::Facts drawnFacts_;  // what the rows drawn show of the player
  std::shared_ptr<components::ChangeWindow> billboard_;
  std::shared_ptr<components::DisplayButton> claimAll_;
  std::array<std::shared_ptr<components::TabBtnComponent>, 3> tabs_;
  std::array<std::shared_ptr<rt::Bitmap>, 3> badges_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<app::IGameAlert> costAlert_;
};

}  // namespace view::quest
