#pragma once
// MyShopPanel: the shop hub (module "view_myShopPanel"): the billboard and four picture entries: the lottery,
// the top-up screen, card-bag room and stamina. It sends nothing itself; the two purchases are named prompts.
// The lottery entry lives as long as the screen, since the tutorial's anchor points at it across visits.

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/ChangeWindow.h"

namespace view::shop {

class MyShopPanel : public ViewSprite {
  RT_CLASS(MyShopPanel, ViewSprite, "view.shop.MyShopPanel")

 public:
  static std::shared_ptr<MyShopPanel> create() { return std::shared_ptr<MyShopPanel>(new MyShopPanel()); }

  static constexpr double kBillboardX = -30, kRowBelow = 180, kBagX = 210, kPowerX = 400, kGap = 20;
  static constexpr double kAnchorWidth = 523, kAnchorHeight = 179, kArrowX = 190, kArrowY = 150, kGuideY = 532;

  const std::shared_ptr<rt::Sprite>& power() const { return power_; }

 protected:
  MyShopPanel() = default;
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  std::shared_ptr<rt::Sprite> entry(std::shared_ptr<rt::Sprite>& sprite, std::string_view image, bool smooth);
  void layout();
  void clicked(std::string_view which);

  std::shared_ptr<components::ChangeWindow> billboard_;
  std::shared_ptr<rt::Sprite> lottery_, topUp_, bag_, power_;
};

}  // namespace view::shop
