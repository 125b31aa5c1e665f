#pragma once
// EquipMaterialCard: a row of the equipment material picker: the piece's icon, name and offered experience.

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/strengthen/MaterialCard.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class EquipMaterialCard : public MaterialCard {
  RT_CLASS(EquipMaterialCard, MaterialCard, "view.strengthen.EquipMaterialCard")

 public:
  static std::shared_ptr<EquipMaterialCard> create() { return made(new EquipMaterialCard()); }
  static void bindMembers(rt::ClassBuilder<EquipMaterialCard>& b);

 protected:
  EquipMaterialCard() = default;
  void draw() override;
  void disposeIcon() override;
};

}  // namespace view::strengthen
