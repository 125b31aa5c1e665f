#pragma once
// EvolveEquipCard: one row of the evolution hub's equipment tab (610 x 115): the item's icon, name, wearer
// and two attribute lines, and on the right whether it can evolve. A cell of the virtual list: filled by writing serverId, lv and status, cleaned by
// removeHandler.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/evolution/TileParts.h"

namespace ui {
class BitmapText;
}

namespace view::evolution {

class EvolveEquipCard : public components::ComponentBar {
  RT_CLASS(EvolveEquipCard, components::ComponentBar, "view.evolution.EvolveEquipCard")

 public:
  static std::shared_ptr<EvolveEquipCard> create() { return made(new EvolveEquipCard()); }
  static void bindMembers(rt::ClassBuilder<EvolveEquipCard>& b);

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  uint32_t lv() const { return lv_; }
  void setLv(uint32_t v) { lv_ = v; }
  uint32_t status() const { return status_; }
  void setStatus(uint32_t v);
  void removeHandler();

  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }
  const std::shared_ptr<rt::DisplayObject>& wearer() const { return wearer_; }
  const StatusTexts& statusTexts() const { return texts_; }

 protected:
  EvolveEquipCard() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void clear();

  uint32_t serverId_ = 0, lv_ = 0, status_ = 0;
  std::shared_ptr<rt::Bitmap> lower_;
  std::shared_ptr<rt::DisplayObject> icon_, wearer_;
  std::shared_ptr<ui::BitmapText> name_, line1_, line2_;
  StatusTexts texts_;
};

}  // namespace view::evolution
