#pragma once
// SimpleEquipCard: one row of the strengthening hub's equipment list (EquipCardRow): the wearer at the right
// end, or the text that there is none.

#include <memory>

#include "game/view/strengthen/EquipCardRow.h"

namespace view::strengthen {

class SimpleEquipCard : public EquipCardRow {
  RT_CLASS(SimpleEquipCard, EquipCardRow, "view.strengthen.SimpleEquipCard")

 public:
  static std::shared_ptr<SimpleEquipCard> create() { return made(new SimpleEquipCard()); }

 protected:
  SimpleEquipCard();
};

}  // namespace view::strengthen
