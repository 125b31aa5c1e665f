/*
 * Sets up a picker window with a darkening band along the foot of the stage, a name field and a
 * back button. The back button runs doReturn, which resets the shared inheritance record before it
 * swaps this window for the inheritance one.
 */
#include "game/view/quest/ExchangeSelectPanel.h"

#include "game/control/Scene.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"

namespace view::quest {

namespace {
constexpr double kBackX = 40, kBackY = 170, kBandHeight = 110, kNameX = 150, kNameY = 100, kNameW = 340, kNameH = 30;
}  // namespace

ExchangeSelectPanel::ExchangeSelectPanel() {
  showTop = false;
  showEnd = false;
  showCenter = false;
}

void ExchangeSelectPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  auto sys = services().settings();
  auto band = rt::Sprite::create();
  band->setName("band");
  auto& g = band->graphics();
  const double x = sys.stageStartX(), w = sys.stageEndX() - sys.stageStartX(), top = sys.stageHeight() - kBandHeight;
  // A gradient from 0.3 to 0.8 alpha, drawn as strips.
  constexpr int kStrips = 10;
  // Dividing by kStrips - 1 lets the last strip reach the full 0.8: strip 0 has alpha 0.3, strip 9
  // has 0.3 + 0.5. Each is 11 high, a tenth of the band.
  for (int i = 0; i < kStrips; ++i) {
    g.beginFill(0, 0.3 + 0.5 * i / (kStrips - 1));
    g.drawRect(x, top + kBandHeight * i / kStrips, w, kBandHeight / kStrips);
    g.endFill();
  }
  addChild(band);
  kit::field(*this, {.name = "mainName", .x = kNameX, .y = kNameY, .w = kNameW, .h = kNameH});
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&ExchangeSelectPanel::doReturn)});
}

void ExchangeSelectPanel::doReturn() {
  auto record = services().info().chuancheng();
  // The record is reset first, so the inheritance window opened below already finds it without a
  // material card.
  record.setMaterial_server_id(0);
  record.setState(1);
  chosen_ = 0;
  scene::closeWindow(shared_from_this());
  scene::openWindow(kItemInheritance);
}

}  // namespace view::quest
