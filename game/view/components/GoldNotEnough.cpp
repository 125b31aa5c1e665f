/*
 * Supplies a popup's two texts and one row of two buttons, which differ in label and place but
 * both run close.
 */
#include "game/view/components/GoldNotEnough.h"

#include "game/enums/ButtonSkinType.h"
#include "game/view/components/ButtonSkins.h"

namespace view::components {

void GoldNotEnough::fillTexts() {
  addText("GZD00014");
  addText("GZD00015");
}

void GoldNotEnough::makeButtons() {
  constexpr double kRow = 260;
  addButton("GZD00016", enums::ButtonSkinType::YELLOW_2, sideX(0), kRow, tap(&GoldNotEnough::close));
  addButton("GZD00007", enums::ButtonSkinType::YELLOW_2, sideX(1), kRow, tap(&GoldNotEnough::close));
}

}  // namespace view::components
