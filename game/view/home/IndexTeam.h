#pragma once
// IndexTeam: the line-up strip across the top of the home screen: five slot icons (the captain, then the
// members or the bench, as `asTemp.TeamChangeMode` says), the leadership the shown half uses against its
// limit, the combat power and the half toggle. A tap on an open slot opens the line-up editor at its view.
// Between show() and remove() it watches the line-up, the level caps, the half and the texts' fields.

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/ViewObject.h"
#include "game/view/home/ButtonZR.h"
#include "game/model/rules/HomeRules.h"
#include "game/view/home/HomeLayout.h"

namespace ui {
class BitmapText;
}

namespace view::home {

namespace rules = model::rules::home;

class IndexTeam : public rt::Sprite, public ViewObject {
  RT_CLASS(IndexTeam, rt::Sprite, "view.home.IndexTeam")

 public:
  static std::shared_ptr<IndexTeam> create();
  ~IndexTeam() override;

  static constexpr std::array<double, rules::kStripSlots> kSlotX = {19, 142, 248, 355, 462};
  static constexpr double kSlotY = 95;
  static constexpr double kToggleX = 582, kToggleY = 78;
  static constexpr double kOrnamentY = 220;

  void show();
  void remove();
  void setUIFontText();

  bool live() const { return live_; }

 protected:
  IndexTeam();

 private:
  void reSetIcon(int slot);
  void redrawAll();
  void mouseDo(int slot);
  void redrawIfLive();
  void iconIfLive(int slot);
  void textsIfLive();

  std::array<std::shared_ptr<rt::DisplayObject>, rules::kStripSlots> icons_{};
  std::array<rt::Function, rules::kStripSlots> taps_{};
  std::array<bool, rules::kStripSlots> listening_{};
  std::shared_ptr<frame::FBitmap> bg_, bt1_, bt2_;
  std::shared_ptr<ui::BitmapText> leadership_, power_;
  std::shared_ptr<ButtonZR> tibu_;
  bool live_ = false;
  std::vector<rt::Subscription> watches_;  // last: they end first
};

}  // namespace view::home
