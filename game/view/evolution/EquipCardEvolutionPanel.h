#pragma once
// EquipCardEvolutionPanel: the window "view_equipCardEvolutionPanel" that evolves one equipment piece into
// the target its recipe names (CardEvolutionPanel). Its preview shows the level and up to three attributes
// of the target, and the skill line of a slot-2 piece.

#include <cstdint>
#include <memory>

#include "game/view/evolution/CardEvolutionPanel.h"

namespace view::evolution {

class EquipCardEvolutionPanel : public CardEvolutionPanel {
  RT_CLASS(EquipCardEvolutionPanel, CardEvolutionPanel, "view.evolution.EquipCardEvolutionPanel")

 public:
  static std::shared_ptr<EquipCardEvolutionPanel> create() {
    return std::shared_ptr<EquipCardEvolutionPanel>(new EquipCardEvolutionPanel());
  }

  static constexpr double kMainY = 120;

  const model::rules::EquipPreview& preview() const { return preview_; }

 protected:
  EquipCardEvolutionPanel();

  bool load(uint32_t id) override;
  std::optional<Recipe> recipe() const override;
  uint32_t mainLevel() const override;
  void bigIcon(std::shared_ptr<rt::DisplayObject>& slot, int32_t planId) override;
  void disposeBig(const std::shared_ptr<rt::DisplayObject>& picture) override;
  void drawLabels() override;
  void drawPreview() override;
  void forgetTexts() override { oldSkill_.reset(); newSkill_.reset(); }
  void blankCurrentValues() override;
  void evolve(const std::shared_ptr<PendingEvolution>& pending) override;
  void doJump() override;

 private:
  model::rules::EquipPreview preview_;
  std::shared_ptr<ui::BitmapText> oldSkill_, newSkill_;
};

}  // namespace view::evolution
