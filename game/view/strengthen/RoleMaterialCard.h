#pragma once
// RoleMaterialCard: a row of the role material picker: the card's icon, name, offered experience, active
// skill (greyed when of another family than the main card's) and profession.

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/strengthen/MaterialCard.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class RoleMaterialCard : public MaterialCard {
  RT_CLASS(RoleMaterialCard, MaterialCard, "view.strengthen.RoleMaterialCard")

 public:
  static std::shared_ptr<RoleMaterialCard> create() { return made(new RoleMaterialCard()); }
  static void bindMembers(rt::ClassBuilder<RoleMaterialCard>& b);

 protected:
  RoleMaterialCard() = default;
  void draw() override;
  void disposeIcon() override;

 private:
  std::shared_ptr<ui::BitmapText> skill_;
  std::shared_ptr<rt::Bitmap> vocation_, skillIcon_;
};

}  // namespace view::strengthen
