#pragma once
// EvolveRoleCard: one row of the evolution hub's role-card tab (610 x 115): the card's icon with its marks,
// name, combat power, profession badge, sect emblem and line-up mark, and on the right what keeps it from
// evolving (or that it can). A cell of the virtual list: filled by its row, cleaned by removeHandler.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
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

  // The row of the hub: the card, the recipe's level and its status.
  void setRow(const EvolutionRow& row);
  uint32_t serverId() const { return serverId_; }
  uint32_t status() const { return status_; }
  void removeHandler();

  const std::shared_ptr<rt::Bitmap>& sect() const { return sect_; }

 protected:
  EvolveRoleCard() = default;
  void onCreated() override;

 private:
  void clear();

  uint32_t serverId_ = 0, status_ = 0;
  std::shared_ptr<rt::Bitmap> lower_, team_, vocation_, sect_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, power_;
  StatusTexts texts_;
  std::shared_ptr<rt::Shape> iconArea_;
};

}  // namespace view::evolution
