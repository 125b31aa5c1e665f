#pragma once
// RoleCardEvolutionPanel: the window "view_roleCardEvolutionPanel" that evolves one owned role card into
// the type its recipe names (CardEvolutionPanel). Its preview shows leadership, level and the four combat
// values of the evolved card and a hint; confirm asks first when the line-up's leadership would pass its
// cap.

#include <cstdint>
#include <memory>

#include "game/model/rules/cards/CardRules.h"
#include "game/view/evolution/CardEvolutionPanel.h"

namespace view::evolution {

class RoleCardEvolutionPanel : public CardEvolutionPanel {
  RT_CLASS(RoleCardEvolutionPanel, CardEvolutionPanel, "view.evolution.RoleCardEvolutionPanel")

 public:
  static std::shared_ptr<RoleCardEvolutionPanel> create() {
    return std::shared_ptr<RoleCardEvolutionPanel>(new RoleCardEvolutionPanel());
  }

  static constexpr double kMainY = 135;

  const model::cards::CardCombat& preview() const { return next_; }

 protected:
  RoleCardEvolutionPanel();

  bool load(uint32_t id) override;
  std::optional<Recipe> recipe() const override;
  uint32_t mainLevel() const override;
  void bigIcon(std::shared_ptr<rt::DisplayObject>& slot, int32_t planId) override;
  void disposeBig(const std::shared_ptr<rt::DisplayObject>& picture) override;
  void drawLabels() override;
  void drawPreview() override;
  void forgetTexts() override { hint_.reset(); }
  bool overLead() const override;
  void evolve(const std::shared_ptr<PendingEvolution>& pending) override;
  void doJump() override;

 private:
  model::cards::CardCombat next_;
  std::shared_ptr<ui::BitmapText> hint_;
};

}  // namespace view::evolution
