#pragma once
// ZhenRongComponent: one card of a line-up comparison column (300 x 115): the card's small icon, its name in
// its quality's style and its formation skill. The own column puts the icon at the left and the texts to
// its right; the other player's column puts the icon at the right and the texts right-aligned against it.
// A cell of the column's virtual pane, filled by setCell (the card's object, the style) and cleaned by
// removeHandler, which gives the icon back to its pool.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/info_user.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::pvp {

class ZhenRongComponent : public rt::Sprite, public ViewObject {
  RT_CLASS(ZhenRongComponent, rt::Sprite, "view.pvp.ZhenRongComponent")

 public:
  static constexpr uint32_t LEFT_STYLE = 0, RIGHT_STYLE = 1;
  static constexpr double kWidth = 300, kHeight = 115;

  static std::shared_ptr<ZhenRongComponent> create() { return std::shared_ptr<ZhenRongComponent>(new ZhenRongComponent()); }
  static void bindMembers(rt::ClassBuilder<ZhenRongComponent>& b);

  void setData(const model::InfoRoleCardModel& card, uint32_t style);
  // A row of a column: its card and the column's style.
  struct Row {
    model::InfoRoleCardModel card;
    uint32_t style = LEFT_STYLE;
  };
  void fill(const Row& row) { setData(row.card, row.style); }
  void removeHandler();

  uint32_t style() const { return style_; }
  uint32_t planId() const { return planId_; }
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  ZhenRongComponent() = default;

 private:
  uint32_t style_ = LEFT_STYLE, planId_ = 0;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<rt::Bitmap> formation_;
  std::shared_ptr<ui::BitmapText> name_, skill_;
};

}  // namespace view::pvp
