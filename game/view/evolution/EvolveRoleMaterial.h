#pragma once
// EvolveRoleMaterial: a row of the evolution material pickers for a role card: the card's icon, name,
// combat power, profession badge, and the check box or lock of the picker row (strengthen::MaterialCard).

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/strengthen/MaterialCard.h"

namespace view::evolution {

class EvolveRoleMaterial : public strengthen::MaterialCard {
  RT_CLASS(EvolveRoleMaterial, strengthen::MaterialCard, "view.evolution.EvolveRoleMaterial")

 public:
  static std::shared_ptr<EvolveRoleMaterial> create() { return made(new EvolveRoleMaterial()); }
  static void bindMembers(rt::ClassBuilder<EvolveRoleMaterial>& b);

 protected:
  EvolveRoleMaterial() = default;
  void draw() override;
  void clearDrawing() override;
  void disposeIcon() override;

 private:
  std::shared_ptr<rt::Bitmap> vocation_;
};

}  // namespace view::evolution
