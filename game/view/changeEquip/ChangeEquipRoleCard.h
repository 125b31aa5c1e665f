#pragma once
// ChangeEquipRoleCard: one row of the equipment change card list (610 x 115): the card's icon with its
// marks, name, combat power, line-up mark, emblems and its six slots as small equipment icons. A cell of the
// virtual list: filled with its card's server id and released by removeHandler.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::changeEquip {

class ChangeEquipRoleCard : public components::ComponentBar {
  RT_CLASS(ChangeEquipRoleCard, components::ComponentBar, "view.changeEquip.ChangeEquipRoleCard")

 public:
  static std::shared_ptr<ChangeEquipRoleCard> create() { return made(new ChangeEquipRoleCard()); }
  static void bindMembers(rt::ClassBuilder<ChangeEquipRoleCard>& b);
  static constexpr double kWidth = 610, kHeight = 115, kSlotX = 135, kSlotY = 72, kSlotGap = 50, kSlotScale = 0.4;

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  void removeHandler();

  int teamKind() const { return teamKind_; }
  const std::array<std::shared_ptr<rt::DisplayObject>, 6>& slots() const { return slots_; }

 protected:
  ChangeEquipRoleCard() = default;
  void onCreated() override;

 private:
  void clearIcons();

  uint32_t serverId_ = 0, planId_ = 0, profession_ = 0, sect_ = 0;
  int teamKind_ = 0;
  std::shared_ptr<rt::Bitmap> team_, vocation_;
  std::shared_ptr<rt::Shape> portrait_;  // the icon's tap area
  std::shared_ptr<rt::DisplayObject> icon_, sectIcon_;
  std::array<std::shared_ptr<rt::DisplayObject>, 6> slots_;
  std::shared_ptr<ui::BitmapText> name_, label_, power_;
};

}  // namespace view::changeEquip
