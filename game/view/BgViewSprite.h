#pragma once
// BgViewSprite: a full screen with, at the screen's choice, a top picture, a dark middle panel and a gold
// title banner. The panel's place depends on whether the top picture is on when the panel is drawn.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "game/view/PanelBanner.h"
#include "game/view/ViewSprite.h"

namespace view {

class BgViewSprite : public ViewSprite {
  RT_CLASS(BgViewSprite, ViewSprite, "view.BgViewSprite")

 public:
  static std::shared_ptr<BgViewSprite> create();
  ~BgViewSprite() override;

  static constexpr double kPanelX = 12;
  static constexpr double kPanelWidth = 616;
  static constexpr double kPanelCorner = 10;
  static constexpr uint32_t kPanelColour = 0x180B04;
  static constexpr double kPanelAlpha = 0.8;

  void setShowTopBg(bool on);
  void setShowMiddleBg(bool on);
  void redrawMidbg(double height);
  void setBannerType(int32_t kind);
  const std::shared_ptr<rt::Shape>& middleBg() const { return middle_; }
  // The height from `top` (the screen's own y) to a little above the bottom bar: a module sized by the stage's
  // height would run under the bar.
  static double heightAboveBar(double top);
  // The middle panel, drawn to end there.
  void endMiddleAboveBar();
  const std::shared_ptr<PanelBanner>& panelBanner() const { return banner_; }
  // The screen's title, centred on the banner's plate (which stands empty otherwise); without a banner it
  // stays where it is.
  void titleOnBanner(const std::shared_ptr<rt::DisplayObject>& title);

 protected:
  BgViewSprite();

 private:
  void drawPanel(double height);

  std::shared_ptr<rt::Bitmap> top_;
  rt::Subscription topPooled_;  // gives top_ back to its pool
  std::shared_ptr<rt::Shape> middle_;
  std::shared_ptr<PanelBanner> banner_;
};

}  // namespace view
