#pragma once
// WorldBossPanel: the world-boss screen ("view_worldboss"), a full screen. It picks the boss activity to
// show from the server's activity list, shows the boss (picture, name, power needed), its opening time or
// state, the damage done out of its hit points as a bar and as numbers, the player's fight cool-down with
// the paid skip, the encourage steps on sale and the damage ranking with the player's own line on top. The
// fight button hands the boss gate to the formation screen with fight type 3.
//
// The chosen chapter and gate live as long as the screen: while the activity list is fresh an activation
// asks only for the boss data of that gate.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Value.h"
#include "game/model/rules/WorldBossRules.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui
namespace view::components {
class PreviewGreenBar;
}

namespace view::worldboss {

class HurtPlayerComponent;

class WorldBossPanel : public BgViewSprite {
  RT_CLASS(WorldBossPanel, BgViewSprite, "view.worldboss.WorldBossPanel")

 public:
  static std::shared_ptr<WorldBossPanel> create();
  static constexpr double kListX = 30, kListY = 600, kListWidth = 580, kListHeightLess = 730;

  uint32_t chapter() const { return chapter_; }
  uint32_t gate() const { return gate_; }
  bool coolDownRunning() const { return coolLeft_ > 0; }

 protected:
  WorldBossPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void showGate(uint32_t gate);
  void chooseActivity();
  void fetchBoss();
  void showBoss();
  void startCoolDown(uint32_t seconds);
  void tickCoolDown(uint32_t generation);
  void onFight();
  void onFightClosed();
  void skipCoolDown();
  void goFight();
  void onEncourage();
  void buyStep(model::rules::EncourageStep step);
  void showEncourageLabel();
  void showRanking();
  std::optional<model::rules::BossActivity> chosenActivity() const;
  model::rules::EncourageVars encourageVars();

  uint32_t chapter_ = 0, gate_ = 0, place_ = 0;
  uint32_t coolLeft_ = 0, coolGeneration_ = 0;
  // Why the greyed fight button is closed, told on a tap; empty while the boss is not known yet.
  std::string_view closedText_;
  std::vector<rt::Value> closedValues_;
  std::shared_ptr<rt::DisplayObject> bossIcon_;
  std::shared_ptr<components::DisplayButton> back_, encourage_, fight_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::Bitmap> border_, rankTitleBg_, stamp_;
  std::shared_ptr<rt::Sprite> rewardSpot_;
  std::shared_ptr<components::PreviewGreenBar> bar_;
  std::shared_ptr<ui::BitmapText> title_, power_, hpText_, percent_, time_, coolText_, rankTitle_, rewardLabel_;
};

}  // namespace view::worldboss
