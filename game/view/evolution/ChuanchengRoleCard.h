#pragma once
// ChuanchengRoleCard: one row of the evolution hub's inheritance tab (610 x 115): the card's icon, name,
// combat power, profession badge, line-up mark and active skill. Filled by writing serverId, cleaned by
// removeHandler.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::evolution {

class ChuanchengRoleCard : public components::ComponentBar {
  RT_CLASS(ChuanchengRoleCard, components::ComponentBar, "view.evolution.ChuanchengRoleCard")

 public:
  static std::shared_ptr<ChuanchengRoleCard> create() { return made(new ChuanchengRoleCard()); }
  static void bindMembers(rt::ClassBuilder<ChuanchengRoleCard>& b);

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  void removeHandler();

 protected:
  ChuanchengRoleCard() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void clear();

  uint32_t serverId_ = 0;
  std::shared_ptr<rt::Bitmap> lower_, team_, vocation_, skillIcon_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, power_, skill_;
  std::shared_ptr<rt::Shape> iconArea_;
};

}  // namespace view::evolution
