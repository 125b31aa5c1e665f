#pragma once
// AllianceUpgradePop: the guild upgrade ("view_allianceUpgradePop"): what the current level grants beside
// the next (members, hall masters, elites, guild tasks, strongholds; a changed value in its own form), the
// cost and the funds, and the upgrade itself. It always returns to the information pop-up.

#include <memory>

#include "game/model/rules/progression/GuildRules.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace view::alliance {

class AllianceUpgradePop : public ViewSprite {
  RT_CLASS(AllianceUpgradePop, ViewSprite, "view.alliance.AllianceUpgradePop")

 public:
  static std::shared_ptr<AllianceUpgradePop> create();
  static constexpr double kWidth = 560, kHeight = 600;

 protected:
  AllianceUpgradePop();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void doUpgrade();
  void upgraded();
  void doReturn();

  model::progression::UpgradeView view_;
  std::shared_ptr<rt::Sprite> layer_;
  rt::Value alert_;
};

}  // namespace view::alliance
