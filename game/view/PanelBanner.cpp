#include "game/view/PanelBanner.h"

#include <cmath>

#include "engine/display/Rectangle.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/NineRects.h"

namespace view {

namespace {

struct Plate {
  double width, height, x, y;
};
// Kinds 1 to 3; any other kind shows the widest plate.
constexpr Plate kPlates[] = {{280, 74, 184, -PanelBanner::kPlateRise},
                             {350, 74, 150, -PanelBanner::kPlateRise},
                             {460, 74, 92, -PanelBanner::kPlateRise}};
// Where the plate's picture is cut.
constexpr double kCutLeft = 33, kCutRight = 64, kCutTop = 27, kCutBottom = 50;
constexpr double kRoofX = 0, kRoofY = -70;

}  // namespace

std::shared_ptr<PanelBanner> PanelBanner::create(int32_t kind) {
  auto banner = std::shared_ptr<PanelBanner>(new PanelBanner(kind));
  banner->build();
  return banner;
}

PanelBanner::~PanelBanner() {
  if (auto f = std::dynamic_pointer_cast<frame::FBitmap>(roof_)) frame::FBitmap::recover(f);
}

void PanelBanner::build() {
  setName("panelBanner");
  auto roof = frame::FBitmap::instance(services().picture(keys::kPicBannerRoof));
  roof->setName("roof");
  roof->setX(kRoofX);
  roof->setY(kRoofY);
  addChild(roof);
  roof_ = roof;

  const Plate& p = kPlates[(kind_ >= ONE && kind_ <= THREE ? kind_ : THREE) - 1];
  components::registerNineRect(keys::kPicBanner, kCutLeft, kCutRight, kCutTop, kCutBottom);
  plate_ = components::nineRect(keys::kPicBanner, p.width, p.height);
  if (!plate_) return;
  plate_->setName("plate");
  plate_->setX(p.x);
  plate_->setY(p.y);
  plate_->setVisible(false);
  addChild(plate_);
}

void PanelBanner::holdTitle(const std::shared_ptr<rt::DisplayObject>& title) {
  if (!title) return;
  // The title stands in a layer of its own over the plate: the roof reaches above the stage, the title not.
  if (!titles_) {
    titles_ = rt::Sprite::create();
    titles_->setName("titleLayer");
    addChild(titles_);
  }
  // A screen that draws its title anew leaves one title on the plate.
  if (auto last = title_.lock(); last && last != title && last->parent() == titles_) titles_->removeChild(last);
  title_ = title;
  const Plate& p = kPlates[(kind_ >= ONE && kind_ <= THREE ? kind_ : THREE) - 1];
  titles_->addChild(title);
  const rt::Rectangle drawn = title->getBounds(this);
  title->setX(std::round(title->x() + p.x + (p.width - drawn.width) / 2 - drawn.x));
  title->setY(std::round(title->y() + p.y + (p.height - drawn.height) / 2 - drawn.y));
  if (plate_) plate_->setVisible(true);
}

}  // namespace view
