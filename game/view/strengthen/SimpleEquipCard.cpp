/*
 * Hands EquipCardRow the measures and switches for this list's row and adds no behaviour of its
 * own.
 */
#include "game/view/strengthen/SimpleEquipCard.h"

#include "game/view/strengthen/StrengthenKeys.h"

namespace view::strengthen {

SimpleEquipCard::SimpleEquipCard()
    : EquipCardRow({.lowerWidth = 335, .wearerX = 480, .wearerY = 18, .wearerScale = 0.8, .noWearer = keys::kTextNoWearer,
                    .logsMissingRow = true}) {}

}  // namespace view::strengthen
