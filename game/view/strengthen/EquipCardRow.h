#pragma once
// EquipCardRow: the equipment row the strengthening and evolution hubs share (610 x 115): the piece's icon
// with its level and lock, its name in its quality's style, its two attribute lines and its wearer. The
// kinds (SimpleEquipCard, evolution::EvolveEquipCard) place the wearer and add what is theirs. A cell of the
// virtual list: drawn by writing serverId, cleaned by removeHandler, which gives the icons back.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class EquipCardRow : public components::ComponentBar {
  RT_CLASS(EquipCardRow, components::ComponentBar, "view.strengthen.EquipCardRow")

 public:
  static void bindMembers(rt::ClassBuilder<EquipCardRow>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  void removeHandler();

 protected:
  // Where a kind puts the wearer, how long the strip under the lines is, and what stands in for no wearer.
  struct Look {
    double lowerWidth, wearerX, wearerY, wearerScale;
    std::string_view noWearer;  // a text id; empty for nothing
    bool logsMissingRow;
  };
  explicit EquipCardRow(Look look) : look_(look) {}
  void onCreated() override;
  virtual void clear();

 private:
  Look look_;
  uint32_t serverId_ = 0;
  std::shared_ptr<rt::Bitmap> lower_;
  std::shared_ptr<rt::Shape> portrait_;  // the icon's tap area
  std::shared_ptr<rt::DisplayObject> icon_, wearer_;
  std::shared_ptr<ui::BitmapText> name_, line1_, line2_, noWearer_;
};

}  // namespace view::strengthen
