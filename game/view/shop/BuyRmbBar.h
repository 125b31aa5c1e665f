#pragma once
// BuyRmbBar: one goods row of the top-up list (610 x 115): the price picture, the name, the detail strip, the
// month card's days left, and the price with its currency label. A cell of the list's virtual pane, filled
// by replaying its row record ("goods", then "y") and cleaned by removeHandler when the pane recycles it.

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/system/ShopRules.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::shop {

namespace rules = ::model::shop;

class BuyRmbBar : public rt::Sprite, public ViewObject {
  RT_CLASS(BuyRmbBar, rt::Sprite, "view.shop.BuyRmbBar")

 public:
  static std::shared_ptr<BuyRmbBar> create();
  static void bindMembers(rt::ClassBuilder<BuyRmbBar>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  void updateView(const rules::BuyRmbGoods& goods);
  const rules::BuyRmbGoods& data() const { return goods_; }
  bool filled() const { return filled_; }
  void removeHandler();

 private:
  BuyRmbBar() = default;
  void build();
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  rules::BuyRmbGoods goods_;
  bool filled_ = false;
  std::shared_ptr<rt::Bitmap> background_, end_, price_, strip_;
  std::shared_ptr<ui::BitmapText> name_, detail_, days_, amount_, currency_;
};

}  // namespace view::shop
