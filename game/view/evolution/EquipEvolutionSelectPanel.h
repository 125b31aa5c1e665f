#pragma once
// EquipEvolutionSelectPanel: the pop-up "view_equipEvolutionSelectPanel", the material picker of the
// equipment evolution window. It is the role side's picker with the equipment's policy: the main thing is
// an equipment piece, protected candidates are never listed (only the current choice may carry the lock),
// cards are sorted without the line-up key, and OK and return lead back to the equipment window.

#include <memory>

#include "game/view/evolution/RoleEvolutionSelectPanel.h"

namespace view::evolution {

class EquipEvolutionSelectPanel : public RoleEvolutionSelectPanel {
  RT_CLASS(EquipEvolutionSelectPanel, RoleEvolutionSelectPanel, "view.evolution.EquipEvolutionSelectPanel")

 public:
  static std::shared_ptr<EquipEvolutionSelectPanel> create() {
    return std::shared_ptr<EquipEvolutionSelectPanel>(new EquipEvolutionSelectPanel());
  }

 protected:
  EquipEvolutionSelectPanel();
};

}  // namespace view::evolution
