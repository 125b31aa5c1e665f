#pragma once
// SimpleEquipCard: one row of the hub's equipment list (610 x 115): the piece's icon, name, its two
// attribute lines and its wearer. A cell of the virtual list, like SimpleRoleCard.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class SimpleEquipCard : public components::ComponentBar {
  RT_CLASS(SimpleEquipCard, components::ComponentBar, "view.strengthen.SimpleEquipCard")

 public:
  static std::shared_ptr<SimpleEquipCard> create() { return made(new SimpleEquipCard()); }
  static void bindMembers(rt::ClassBuilder<SimpleEquipCard>& b);

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  void removeHandler();

  const std::shared_ptr<rt::DisplayObject>& wearer() const { return wearer_; }

 protected:
  SimpleEquipCard() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void clear();

  uint32_t serverId_ = 0;
  std::shared_ptr<rt::Bitmap> lower_;
  std::shared_ptr<rt::DisplayObject> icon_, wearer_;
  std::shared_ptr<ui::BitmapText> name_, line1_, line2_, noWearer_;
};

}  // namespace view::strengthen
