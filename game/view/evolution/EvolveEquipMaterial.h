#pragma once
// EvolveEquipMaterial: a row of the evolution material pickers for an equipment piece: its icon, name,
// combat power, and the check box or lock of the picker row (strengthen::MaterialCard).

#include <cstdint>
#include <memory>

#include "engine/value/ClassRegistry.h"
#include "game/view/evolution/TileParts.h"
#include "game/view/strengthen/MaterialCard.h"

namespace view::evolution {

class EvolveEquipMaterial : public strengthen::MaterialCard {
  RT_CLASS(EvolveEquipMaterial, strengthen::MaterialCard, "view.evolution.EvolveEquipMaterial")

 public:
  static std::shared_ptr<EvolveEquipMaterial> create() { return made(new EvolveEquipMaterial()); }
  static void bindMembers(rt::ClassBuilder<EvolveEquipMaterial>& b);

  // 1 and 2 give the normal look, any other status the disabled one.
  void setBgStatus(uint32_t status) { materialLook(*this, strip_.get(), status); }

 protected:
  EvolveEquipMaterial() = default;
  void draw() override;
  void disposeIcon() override;
 private:
  std::shared_ptr<rt::Shape> iconArea_;
};

}  // namespace view::evolution
