#pragma once
// ZhenfaRoleComponent: one row of the formation skill card list (610 x 115): the card's icon, name,
// emblems, combat power, line-up mark and its current formation skill. A cell of the virtual list.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::zhenfa {

class ZhenfaRoleComponent : public components::ComponentBar {
  RT_CLASS(ZhenfaRoleComponent, components::ComponentBar, "view.zhenfa.ZhenfaRoleComponent")

 public:
  static std::shared_ptr<ZhenfaRoleComponent> create() { return made(new ZhenfaRoleComponent()); }
  static void bindMembers(rt::ClassBuilder<ZhenfaRoleComponent>& b);

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  void removeHandler();

 protected:
  ZhenfaRoleComponent() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t serverId_ = 0;
  std::shared_ptr<rt::Bitmap> lower_, team_, vocation_, sect_;
  std::shared_ptr<rt::Shape> portrait_;  // the icon's tap area
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, power_, skill_;
};

}  // namespace view::zhenfa
