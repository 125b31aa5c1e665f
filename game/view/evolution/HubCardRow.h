#pragma once
// HubCardRow: the card part the evolution hub's role rows share (610 x 115): the card's icon with its marks,
// name, combat power, profession badge and line-up mark over the row's skin, and the icon's tap area. Each
// row adds its own parts (the inheritance tab's skill, the evolution tab's sect emblem and status).

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::evolution {

class HubCardRow : public components::ComponentBar {
  RT_CLASS(HubCardRow, components::ComponentBar, "view.evolution.HubCardRow")

 public:
  uint32_t serverId() const { return serverId_; }

 protected:
  HubCardRow() = default;
  void onCreated() override;

  // What the row's own parts read of the card's table row.
  struct Card {
    uint32_t sect = 0;
    uint32_t skill = 0;
  };
  // Empties the row, then draws card `serverId` with its profession badge at `vocationX`; nothing when the
  // card or its table row is missing.
  std::optional<Card> drawCard(uint32_t serverId, double vocationX);
  // Gives the icon back and empties the bag.
  void clearCard();

  static constexpr double kTextX = 135, kEmblemScale = 0.6, kEmblemY = 8;

 private:
  uint32_t serverId_ = 0;
  std::shared_ptr<rt::Bitmap> lower_, team_, vocation_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, power_;
  std::shared_ptr<rt::Shape> iconArea_;
};

}  // namespace view::evolution
