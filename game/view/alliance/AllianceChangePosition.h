#pragma once
// AllianceChangePosition: a member's post change ("view_allianceChangePosition"): seven choices in rising
// rank, trainee chosen at first, and OK. A post is refused when it is the member's own, when the level's
// quota is reached, or when the member is not below the player; the president's choice is the abdication,
// the president's alone. It always returns to the member's details.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/model/info_guild.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/CheckBox.h"

namespace view::alliance {

class AllianceChangePosition : public ViewSprite {
  RT_CLASS(AllianceChangePosition, ViewSprite, "view.alliance.AllianceChangePosition")

 public:
  static std::shared_ptr<AllianceChangePosition> create();
  static constexpr double kWidth = 560, kHeight = 460;

  uint32_t position() const { return position_; }
  // The choice box of a post code (1 to 7).
  const std::shared_ptr<components::CheckBox>& choice(uint32_t post) const { return boxes_.at(post); }

 protected:
  AllianceChangePosition();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void choose(uint32_t post);
  void doSend();
  void okFun();
  void doReturn();

  uint32_t id_ = 0, position_ = 1;
  std::optional<model::AllianceMemModel> member_;
  model::progression::PostCounts counts_{};
  std::array<std::shared_ptr<components::CheckBox>, 8> boxes_{};
  std::shared_ptr<rt::Sprite> layer_;
  rt::Value postAlert_, leaderAlert_;
};

}  // namespace view::alliance
