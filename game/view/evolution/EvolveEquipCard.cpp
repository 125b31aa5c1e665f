/*
 * Fills an equipment row from an EvolutionRow: the base class takes the piece by its id, and the
 * status texts added here are dropped again in clear.
 */
#include "game/view/evolution/EvolveEquipCard.h"

namespace view::evolution {

EvolveEquipCard::EvolveEquipCard()
    : EquipCardRow({.lowerWidth = 435, .wearerX = 380, .wearerY = 10, .wearerScale = 0.5, .noWearer = {},
                    .logsMissingRow = false}) {}

void EvolveEquipCard::setRow(const EvolutionRow& row) {
  setServerId(row.serverId);
  status_ = row.status;
  texts_.draw(*this, row.status, row.lv);
  showIconArea(*this, iconArea_);
}

void EvolveEquipCard::clear() {
  EquipCardRow::clear();
  texts_.drop();
}

}  // namespace view::evolution
