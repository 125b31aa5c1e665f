/*
 * Shows one of two pictures by path and remembers which state it is in. The constructor loads the
 * unselected picture, create() puts it on the sprite, and changeStatus() swaps it later.
 */
#include "game/view/components/RadioSimpleSelect.h"

#include "game/view/ScreenServices.h"

namespace view::components {

RadioSimpleSelect::RadioSimpleSelect(std::string up, std::string select)
    : upImg_(std::move(up)), selectImg_(std::move(select)) {
  picture_ = rt::Bitmap::create(services().picture(upImg_));
}

std::shared_ptr<RadioSimpleSelect> RadioSimpleSelect::create(const std::string& up, const std::string& select,
                                                             std::optional<rt::Rectangle> clickArea) {
  auto r = std::shared_ptr<RadioSimpleSelect>(new RadioSimpleSelect(up, select));
  r->addChild(r->picture_);
  if (clickArea) {
    r->area_ = clickArea;
    auto& g = r->graphics();
    // Alpha 0 keeps the rectangle invisible while it still gives the sprite a surface to be tapped
    // on.
    g.beginFill(0, 0);
    g.drawRect(clickArea->x, clickArea->y, clickArea->width, clickArea->height);
    g.endFill();
  }
  return r;
}

void RadioSimpleSelect::changeStatus(bool value) {
  selected_ = value;
  picture_->setBitmapData(services().picture(value ? selectImg_ : upImg_));
}

void RadioSimpleSelect::setArea(std::optional<rt::Rectangle> area) {
  area_ = area;
  if (!area) return;
  auto& g = graphics();
  // The earlier rectangle goes first, otherwise the old area would stay drawn beside the new one.
  g.clear();
  g.beginFill(0, 0.1);
  g.drawRect(area->x, area->y, area->width, area->height);
  g.endFill();
}

}  // namespace view::components
