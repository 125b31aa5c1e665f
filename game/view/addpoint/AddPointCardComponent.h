#pragma once
// AddPointCardComponent: one row of the attribute-point card list (610 x 115): the card's icon with its
// marks, name, combat power, potential, line-up mark, profession and sect emblems. A cell of the virtual
// list: filled by writing serverId and released by removeHandler.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::addpoint {

class AddPointCardComponent : public components::ComponentBar {
  RT_CLASS(AddPointCardComponent, components::ComponentBar, "view.addpoint.AddPointCardComponent")

 public:
  static std::shared_ptr<AddPointCardComponent> create() { return made(new AddPointCardComponent()); }
  static void bindMembers(rt::ClassBuilder<AddPointCardComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  void removeHandler();

  int teamKind() const { return teamKind_; }
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  AddPointCardComponent() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void clearTexts();

  uint32_t serverId_ = 0, planId_ = 0, profession_ = 0, sect_ = 0;
  int teamKind_ = 0;
  std::shared_ptr<rt::Bitmap> lower_, team_, vocation_;
  std::shared_ptr<rt::Shape> portrait_;  // the icon's tap area
  std::shared_ptr<rt::DisplayObject> icon_, sectIcon_;
  std::shared_ptr<ui::BitmapText> name_, power_, potential_;
};

}  // namespace view::addpoint
