#pragma once
// WaiwuPanel: the guild-war hub ("view_bangZhan", one instance): the war tab (tickets and the start of a
// war, or the enemy strongholds while a war runs), the defence tab and the nemesis tab. It fetches the war
// state when none is held and declares war for the target rows through "帮战.发起帮战"; "帮战.结束帮战"
// shows the war tab again. Both bridges are registered once per hub and removed with it.
//
// A war result left pending is shown once the war tab is on screen (after a fetch's module switch, which
// closes windows) and stays pending until its button is pressed.

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Subscription.h"
#include "game/app/IGameAlert.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace view::bangzhan {

class WarTabView;
class ZhandouView;
class FightJudianListView;
class FangshouView;
class SudiView;

class WaiwuPanel : public BgViewSprite {
  RT_CLASS(WaiwuPanel, BgViewSprite, "view.bangzhan.WaiwuPanel")

 public:
  static std::shared_ptr<WaiwuPanel> create();
  static constexpr double kContentX = 20, kContentY = 130;

  const std::array<std::shared_ptr<components::TabBtnComponent>, 3>& tabs() const { return tabs_; }
  // The tab view displayed now, or null.
  std::shared_ptr<WarTabView> current() const;

 protected:
  WaiwuPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void showTab(size_t tab);
  void showWarTab();
  void showWarState();
  void fetched();
  void showPending();
  void showDefence();
  void showNemeses();
  void display(const std::shared_ptr<WarTabView>& view);
  void select(size_t tab);
  void declare(const rt::Value& guildId);

  std::shared_ptr<components::SelectGroup> group_;
  std::array<std::shared_ptr<components::TabBtnComponent>, 3> tabs_;
  std::shared_ptr<ZhandouView> zhandou_;
  std::shared_ptr<FightJudianListView> enemies_;
  std::shared_ptr<FangshouView> defence_;
  std::shared_ptr<SudiView> nemeses_;
  std::vector<std::shared_ptr<WarTabView>> made_;  // in creation order
  std::weak_ptr<app::IGameAlert> pendingAlert_;  // the pending result's alert while open
  rt::Subscription declareBridge_, warOverBridge_;
};

}  // namespace view::bangzhan
