/*
 * Keeps up to three optional layers on a screen and draws or rebuilds them on request. The top
 * picture and the panel go in at child index 0, behind what the screen already holds, while the
 * banner is added in front. Panel and banner read top_ only at the moment they are placed, so the
 * top picture has to be switched first; switching it later moves neither.
 */
#include "game/view/BgViewSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/display/BitmapData.h"
#include "engine/display/Graphics.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"

namespace view {

namespace {
constexpr double kDesignWidth = 640;
// The panel under the top picture, and without it.
constexpr double kPanelYUnderTop = 245;
// With the panel at y 245 this ends it 120 above the stage's bottom: a stage 960 high gives 595,
// and 245 + 595 = 840.
constexpr double kPanelHeightLessUnderTop = 365;  // from the stage height
constexpr double kPanelYAlone = 35;
// From y 35 the panel then ends 30 above the centre height.
constexpr double kPanelHeightLessAlone = 65;  // from the centre height
constexpr double kBannerYUnderTop = 207;
}  // namespace

BgViewSprite::BgViewSprite() = default;

BgViewSprite::~BgViewSprite() = default;

std::shared_ptr<BgViewSprite> BgViewSprite::create() { return std::shared_ptr<BgViewSprite>(new BgViewSprite()); }

void BgViewSprite::setShowTopBg(bool on) {
  if (!on) {
    if (top_) {
      // Off the screen before the pool gets it back, as a pooled bitmap may be handed out again.
      removeChild(top_);
      topPooled_.reset();
      top_.reset();
    }
    return;
  }
  if (top_) return;
  auto top = frame::FBitmap::instance(services().picture(keys::kPicTopBg));
  top->setName("topBg");
  top->setScaleX(2);
  top->setScaleY(2);
  top->setX(std::floor((kDesignWidth - top->width()) / 2));
  addChildAt(top, 0);
  top_ = top;
  topPooled_ = frame::pooled(top);
}

void BgViewSprite::setShowMiddleBg(bool on) {
  if (!on) {
    if (middle_) removeChild(middle_);
    middle_.reset();
    return;
  }
  auto sys = services().settings();
  drawPanel(top_ ? sys.stageHeight() - kPanelHeightLessUnderTop : sys.heightCenter() - kPanelHeightLessAlone);
}

void BgViewSprite::redrawMidbg(double height) { drawPanel(height); }

double BgViewSprite::heightAboveBar(double top) {
  constexpr double kAboveBar = 10;
  // A centre height of 800 and a top of 245 give 545; a top too far down gives 0, not a negative
  // height.
  return std::max(0.0, services().settings().heightCenter() - top - kAboveBar);
}

void BgViewSprite::endMiddleAboveBar() {
  if (middle_) drawPanel(heightAboveBar(middle_->y()));
}

void BgViewSprite::drawPanel(double height) {
  if (!middle_) {
    middle_ = rt::Shape::create();
    middle_->setName("middleBg");
  }
  auto& g = middle_->graphics();
  // Without this each redraw would lay another translucent fill over the last and darken the
  // panel.
  g.clear();
  g.beginFill(kPanelColour, kPanelAlpha);
  g.drawRoundRect(0, 0, kPanelWidth, height, kPanelCorner);
  g.endFill();
  middle_->setX(kPanelX);
  middle_->setY(top_ ? kPanelYUnderTop : kPanelYAlone);
  addChildAt(middle_, 0);
}

void BgViewSprite::titleOnBanner(const std::shared_ptr<rt::DisplayObject>& title) {
  if (banner_) banner_->holdTitle(title);
}

void BgViewSprite::setBannerType(int32_t kind) {
  // The old banner leaves with the title it holds, so a new banner stays without its plate until
  // titleOnBanner is called again.
  if (banner_) {
    removeChild(banner_);
    banner_.reset();
  }
  if (kind == 0) return;
  banner_ = PanelBanner::create(kind);
  banner_->setY(top_ ? kBannerYUnderTop : 0);
  addChild(banner_);
}

}  // namespace view
