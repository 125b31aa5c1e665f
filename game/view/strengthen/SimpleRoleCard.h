#pragma once
// SimpleRoleCard: one row of the hub's role list (610 x 115): the card's icon with its marks, name, active
// skill, combat power, team mark and emblems. A cell of the virtual list: filled by writing serverId and
// cleaned by removeHandler, which gives the icon back to its pool.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class SimpleRoleCard : public components::ComponentBar {
  RT_CLASS(SimpleRoleCard, components::ComponentBar, "view.strengthen.SimpleRoleCard")

 public:
  static std::shared_ptr<SimpleRoleCard> create() { return made(new SimpleRoleCard()); }
  static void bindMembers(rt::ClassBuilder<SimpleRoleCard>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  void removeHandler();

 protected:
  SimpleRoleCard() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void clear();

  uint32_t serverId_ = 0;
  std::shared_ptr<rt::Bitmap> lower_, team_, vocation_, skillIcon_;
  std::shared_ptr<rt::Shape> portrait_;  // the icon's tap area
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, skill_, power_;
};

}  // namespace view::strengthen
