#pragma once
// EvolveRoleCard: one row of the evolution hub's role-card tab (610 x 115): the card's icon with its marks,
// name, combat power, profession badge, sect emblem and line-up mark, and on the right what keeps it from
// evolving (or that it can). A cell of the virtual list: filled by writing serverId, lv and status, cleaned
// by removeHandler.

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

class EvolveRoleCard : public components::ComponentBar {
  RT_CLASS(EvolveRoleCard, components::ComponentBar, "view.evolution.EvolveRoleCard")

 public:
  static std::shared_ptr<EvolveRoleCard> create() { return made(new EvolveRoleCard()); }
  static void bindMembers(rt::ClassBuilder<EvolveRoleCard>& b);

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  uint32_t lv() const { return lv_; }
  void setLv(uint32_t v) { lv_ = v; }
  uint32_t status() const { return status_; }
  void setStatus(uint32_t v);
  void removeHandler();

  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }
  const std::shared_ptr<rt::Bitmap>& teamMark() const { return team_; }
  const std::shared_ptr<rt::Bitmap>& sect() const { return sect_; }
  const StatusTexts& statusTexts() const { return texts_; }

 protected:
  EvolveRoleCard() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void clear();

  uint32_t serverId_ = 0, lv_ = 0, status_ = 0;
  std::shared_ptr<rt::Bitmap> lower_, team_, vocation_, sect_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, power_;
  StatusTexts texts_;
};

}  // namespace view::evolution
