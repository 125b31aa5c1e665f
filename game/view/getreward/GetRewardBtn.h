#pragma once
// GetRewardBtn: the priced draw button of a lottery row: the label, the price and the icon of its currency
// on the button picture at double size. Clicks are ignored while it is disabled; its look stays the same.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::getreward {

class GetRewardBtn : public rt::Sprite, public ViewObject {
  RT_CLASS(GetRewardBtn, rt::Sprite, "view.getreward.GetRewardBtn")

 public:
  static std::shared_ptr<GetRewardBtn> create();

  void commonGetReward(std::string_view label, int64_t price, int32_t currency);
  void mouseListener(std::function<void()> handler);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  void dispose();

  // The currency's icon path, "" for a kind without one.
  static std::string_view currencyIcon(int32_t currency);

 private:
  GetRewardBtn() = default;
  void onClick();

  bool enabled_ = true;
  std::function<void()> handler_;
  rt::Function click_;
  std::shared_ptr<rt::Bitmap> bg_, icon_;
  std::shared_ptr<ui::BitmapText> txt1_, txt3_;
};

}  // namespace view::getreward
