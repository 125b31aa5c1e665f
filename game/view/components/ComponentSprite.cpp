/*
 * Stacks three pictures into a panel whose middle alone absorbs a change of height, and redraws
 * the content mask whenever that middle changes.
 */
#include "game/view/components/ComponentSprite.h"

#include <cmath>

#include "game/view/ScreenServices.h"
#include "game/view/components/ComponentKeys.h"

namespace view::components {

ComponentSprite::ComponentSprite() = default;

void ComponentSprite::build() {
  setMouseEnabled(false);
  setMouseChildren(false);
  const bool smooth = services().settings().stageScale() != 1;
  // The three pictures are decoded once by the data packs and shared by every frame.
  top_ = rt::Bitmap::create(services().picture(keys::kPicFrameTop));
  centre_ = rt::Bitmap::create(services().picture(keys::kPicFrameCenter));
  end_ = rt::Bitmap::create(services().picture(keys::kPicFrameEnd));
  for (auto* b : {&top_, &centre_, &end_}) {
    (*b)->setX(kPicturesX);
    (*b)->setSmoothing(smooth);
    addChild(*b);
  }
  mask_ = rt::Shape::create();
  middle_ = centre_->bitmapData() ? centre_->bitmapData()->height() : 0;
  centre_->setY(pictureHeight(top_));
  end_->setY(pictureHeight(top_) + middle_);
  getMaskRect();
}

double ComponentSprite::pictureHeight(const std::shared_ptr<rt::Bitmap>& b) const {
  return b->bitmapData() ? b->bitmapData()->height() : 0;
}

void ComponentSprite::setHeight(double value) {
  // With a top of 30 and a bottom of 20, a value of 200 leaves a middle of 150; a value of 40
  // gives -10, held at 0, so the frame stays 50 tall.
  double middle = std::trunc(value - pictureHeight(top_) - pictureHeight(end_));
  middle_ = middle < 0 ? 0 : middle;
  if (centre_->bitmapData() && centre_->bitmapData()->height() > 0)
    centre_->setScaleY(middle_ / centre_->bitmapData()->height());
  end_->setY(pictureHeight(top_) + middle_);
  getMaskRect();
}

std::shared_ptr<rt::Shape> ComponentSprite::getMaskRect() {
  auto& g = mask_->graphics();
  g.clear();
  double centreWidth = centre_->bitmapData() ? centre_->bitmapData()->width() : 0;
  g.beginFill(0, 1);
  // The mask overlaps the joins, from 20 above the middle to 10 below it: a top of 30 and a middle
  // of 150 give y 10 and height 180, ending at 190.
  g.drawRect(kPicturesX + 16, pictureHeight(top_) - 20, centreWidth - 34, middle_ + 30);
  g.endFill();
  return mask_;
}

}  // namespace view::components
