/*
 * Fills the notice with three texts and four buttons in two rows of two, sideX() giving the place
 * in the row. Strengthening and selling close the notice before they lead elsewhere, and the last
 * button only closes it.
 */
#include "game/view/components/RoleCardNumOut.h"

#include "game/control/Scene.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ButtonSkins.h"
#include "game/view/components/ComponentKeys.h"

namespace view::components {

void RoleCardNumOut::fillTexts() {
  for (const char* id : {"GZD00001", "GZD00002", "GZD00003"}) addText(id);
}

void RoleCardNumOut::makeButtons() {
  constexpr double kRow1 = 230, kRow2 = 310;
  // This handler raises the prompt without calling close() itself, unlike the other three.
  addButton("GZD00004", enums::ButtonSkinType::GREEN_1, sideX(0), kRow1,
            [] { prompt(prompts::BuyBag{}); });
  addButton("GZD00005", enums::ButtonSkinType::GREEN_1, sideX(1), kRow1, [this] {
    close();
    scene::switchModule(keys::kItemStrengthen);
  });
  addButton("GZD00006", enums::ButtonSkinType::GREEN_1, sideX(0), kRow2, [this] {
    auto session = services().info().sessionVars();
    // Set before the sale window opens, so the choice is already in the session by then.
    session.setSaleCardSelectType(1);
    close();
    openWindow(keys::kSaleWindow);
  });
  addButton("GZD00007", enums::ButtonSkinType::GREEN_1, sideX(1), kRow2, tap(&RoleCardNumOut::close));
}

}  // namespace view::components
