#pragma once
// EvolveRoleMaterial: a row of the evolution material pickers for a role card: the card's icon, name,
// combat power, profession badge and sect emblem, and the check box or lock of the picker row
// (strengthen::MaterialCard). A tile reused for another card redraws the badge and the emblem only when
// their number differs.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/evolution/TileParts.h"
#include "game/view/strengthen/MaterialCard.h"

namespace view::evolution {

class EvolveRoleMaterial : public strengthen::MaterialCard {
  RT_CLASS(EvolveRoleMaterial, strengthen::MaterialCard, "view.evolution.EvolveRoleMaterial")

 public:
  static std::shared_ptr<EvolveRoleMaterial> create() { return made(new EvolveRoleMaterial()); }
  static void bindMembers(rt::ClassBuilder<EvolveRoleMaterial>& b);

  // 1 and 2 give the normal look, any other status the disabled one.
  void setBgStatus(uint32_t status) { materialLook(*this, strip_.get(), status); }

  const std::shared_ptr<rt::Bitmap>& sect() const { return sect_; }

 protected:
  EvolveRoleMaterial() = default;
  void draw() override;
  void disposeIcon() override;

 private:
  void drawBadges(uint32_t profession, uint32_t sect);

  uint32_t profession_ = 0, sectShown_ = 0;  // the numbers the badge and the emblem show, 0 for none
  std::shared_ptr<rt::Bitmap> vocation_, sect_;
 private:
  std::shared_ptr<rt::Shape> iconArea_;
};

}  // namespace view::evolution
