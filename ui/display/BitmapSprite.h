#pragma once
// BitmapSprite: a pooled bitmap that shows one image item and is placed and scaled by the registration
// point of the content the image was drawn from. It never owns the images it shows. A sprite resting in
// its pool that is still used (position, scale, rotation, setDataItem) is taken out of the pool first, so
// it cannot be handed to a second caller.
//
// EXAMPLE:
//   auto icon = ui::BitmapSprite::create(ui::DisplaySource::ofClass(CardFrame::staticClassInfo()));
//   icon->setX(100);                 // the frame's registration point, whatever the image's offset
//   icon->dispose();                 // off the display and back to the pool

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "frame/factory/IFactory.h"
#include "frame/factory/PoolOf.h"
#include "ui/display/BitmapPools.h"
#include "ui/display/DisplaySource.h"

namespace ui {

class BitmapSprite : public rt::Bitmap, public frame::IFactory, public frame::PoolOf<BitmapSprite, 40> {
  RT_CLASS(BitmapSprite, rt::Bitmap, "cn.zuv.display.speed.BitmapSprite")

 public:
  // Null with the line "参数类型不符!" when the source gives no item.
  static std::shared_ptr<BitmapSprite> create(const DisplaySource& displayOrClass, bool saveThis = true,
                                              double scale = 1, bool smoothing = true,
                                              std::string_view quality = "best", bool pushInLib = true);
  static std::shared_ptr<BitmapSprite> instance(const std::shared_ptr<BitmapDataItem>& info = nullptr);
  static void recover(const std::shared_ptr<BitmapSprite>& o);
  static void clear(const std::shared_ptr<BitmapSprite>& o);

  void setDataItem(const std::shared_ptr<BitmapDataItem>& info);
  const std::shared_ptr<BitmapDataItem>& item() const { return item_; }

  double x();
  double y();
  void setX(double v);
  void setY(double v);
  double scaleX();
  double scaleY();
  void setScaleX(double v);
  void setScaleY(double v);
  double rotation();
  void setRotation(double v);
  // The shown item's offset; 0 without one.
  double shiftingX() const { return item_ ? item_->x : 0; }
  double shiftingY() const { return item_ ? item_->y : 0; }

  void recover() override;
  void dispose() override;

 protected:
  BitmapSprite() : rt::Bitmap(rt::PixelSnapping::Auto, false) {}

 private:
  std::shared_ptr<BitmapDataItem> item_;
};

}  // namespace ui
