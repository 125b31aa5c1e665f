#pragma once
// BitmapTextField: a bitmap that stands in for a text field and shows the field's text drawn as an image.
// Not pooled. It owns the text images it shows and frees them when they are replaced or cleared. While
// offset mode is on (the default), x and y address the field's origin and setThisInfo puts the bitmap in
// the field's place.
//
// EXAMPLE:
//   auto image = ui::BitmapTextField::instance(field);
//   image->setThisInfo(field);   // takes the field's name, transform and place in its container
//   image->refresh();            // draws the field; the visible text stays where the field showed it

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/text/TextField.h"
#include "ui/display/BitmapPools.h"

namespace ui {

class BitmapTextField : public rt::Bitmap {
  RT_CLASS(BitmapTextField, rt::Bitmap, "cn.zuv.display.speed.BitmapTextField")

 public:
  static std::shared_ptr<BitmapTextField> instance(std::shared_ptr<rt::TextField> textField = nullptr);

  const std::shared_ptr<rt::TextField>& textField() const { return textField_; }
  void setThisInfo(const std::shared_ptr<rt::TextField>& textField);
  // Shows the given item, or draws the field when none is given; the visible position is kept.
  void refresh(const std::shared_ptr<BitmapDataItem>& info = nullptr);
  void clear();
  void dispose();
  void setIndexTop();
  void useOffset(bool isOffset) { isOffset_ = isOffset; }
  bool isOffset() const { return isOffset_; }

  double x() const;
  double y() const;
  void setX(double v);
  void setY(double v);
  void setScaleX(double v);
  void setScaleY(double v);
  double shiftingX() const { return item_ ? item_->x : 0; }
  double shiftingY() const { return item_ ? item_->y : 0; }
  const std::shared_ptr<BitmapDataItem>& item() const { return item_; }

 protected:
  explicit BitmapTextField(std::shared_ptr<rt::TextField> field)
      : rt::Bitmap(rt::PixelSnapping::Auto, false), textField_(std::move(field)) {}

 private:
  bool offsetting() const { return isOffset_ && item_; }

  std::shared_ptr<rt::TextField> textField_;
  std::shared_ptr<BitmapDataItem> item_;
  bool isOffset_ = true;
};

}  // namespace ui
