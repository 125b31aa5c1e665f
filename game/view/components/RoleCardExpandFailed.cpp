/*
 * Fills the notice with two texts and a single button, set at half the popup's width cut to a
 * whole number, which closes it.
 */
#include "game/view/components/RoleCardExpandFailed.h"

#include <cmath>

#include "game/enums/ButtonSkinType.h"
#include "game/view/components/ButtonSkins.h"

namespace view::components {

void RoleCardExpandFailed::fillTexts() {
  addText("GZD00010");
  addText("GZD00008");
}

void RoleCardExpandFailed::makeButtons() {
  addButton("GZD00009", enums::ButtonSkinType::YELLOW_2, std::trunc(width_ / 2), 260,
            tap(&RoleCardExpandFailed::close));
}

}  // namespace view::components
