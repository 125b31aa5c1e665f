#include "game/view/game/NameBg.h"

namespace view::battle {

std::shared_ptr<NameBg> NameBg::create() {
  auto plate = std::shared_ptr<NameBg>(new NameBg());
  plate->setName("nameBg");
  auto& g = plate->graphics();
  g.beginFill(0x1A1410, 0.9);
  g.drawRoundRect(0, 0, kWidth, kHeight, 16, 16);
  g.endFill();
  g.beginFill(0xC8A050);
  g.drawRect(12, kHeight - 3, kWidth - 24, 2);
  g.endFill();
  return plate;
}

}  // namespace view::battle
