/*
 * Adds no logic of its own: the constructor passes four policy values to the role picker, which
 * does the work.
 */
#include "game/view/evolution/EquipEvolutionSelectPanel.h"

#include "game/view/evolution/EvolutionKeys.h"

namespace view::evolution {

EquipEvolutionSelectPanel::EquipEvolutionSelectPanel()
    : RoleEvolutionSelectPanel(Policy{.listProtected = false, .noTeamSort = true, .mainIsEquipment = true,
                                      .screen = keys::kItemEquipEvolution}) {}

}  // namespace view::evolution
