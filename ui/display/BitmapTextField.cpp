/*
 * Replaces a text field on the display with a bitmap drawn from it. setThisInfo frees the old
 * image and takes over the field's transform and place; refresh then draws the field or adopts a
 * given item. The base class stores the image corner, while x and y convert to the field's origin
 * as long as offset mode is on and an item is set.
 */
#include "ui/display/BitmapTextField.h"

#include "engine/display/DisplayObjectContainer.h"
#include "ui/display/GetBitmapData.h"

namespace ui {

std::shared_ptr<BitmapTextField> BitmapTextField::instance(std::shared_ptr<rt::TextField> textField) {
  return std::shared_ptr<BitmapTextField>(new BitmapTextField(std::move(textField)));
}

double BitmapTextField::x() const { return offsetting() ? rt::Bitmap::x() - item_->x * scaleX() : rt::Bitmap::x(); }
double BitmapTextField::y() const { return offsetting() ? rt::Bitmap::y() - item_->y * scaleY() : rt::Bitmap::y(); }

void BitmapTextField::setX(double v) {
  const double own = offsetting() ? v + item_->x * scaleX() : v;
  if (own != rt::Bitmap::x()) rt::Bitmap::setX(own);
}
void BitmapTextField::setY(double v) {
  const double own = offsetting() ? v + item_->y * scaleY() : v;
  if (own != rt::Bitmap::y()) rt::Bitmap::setY(own);
}
void BitmapTextField::setScaleX(double v) {
  const double keep = x();
  rt::Bitmap::setScaleX(v);
  setX(keep);
}
void BitmapTextField::setScaleY(double v) {
  const double keep = y();
  rt::Bitmap::setScaleY(v);
  setY(keep);
}

void BitmapTextField::setThisInfo(const std::shared_ptr<rt::TextField>& field) {
  // Clearing first drops the item, so no old offset mixes with the field's position copied below.
  clear();
  if (field) textField_ = field;
  if (!isOffset_ || !field) return;
  setName(field->name());
  rt::Bitmap::setX(field->x());
  rt::Bitmap::setY(field->y());
  rt::Bitmap::setScaleX(field->scaleX());
  rt::Bitmap::setScaleY(field->scaleY());
  rt::Bitmap::setRotation(field->rotation());
  if (auto p = field->parent()) {
    auto self = sharedAs(this);
    // A field at index 3 has the bitmap inserted at 4; removing the field lets it drop to 3, so
    // the stacking order holds.
    const int index = p->getChildIndex(field);
    p->addChildAt(self, index + 1);
    p->removeChild(field);
  }
}

void BitmapTextField::refresh(const std::shared_ptr<BitmapDataItem>& info) {
  // Read before the item changes and written back after it. A field at x 50 drawn with offset -2
  // at scale 1 is stored at 48, and x() still says 50.
  const double px = x(), py = y();
  if (info) {
    // Two items may share one image; it is freed only when the new item brings another.
    if (item_ && item_->bitmapData() && item_->bitmapData() != info->bitmapData()) item_->bitmapData()->dispose();
    item_ = info;
  } else {
    if (item_ && item_->bitmapData()) item_->bitmapData()->dispose();
    // Drawing no field is the caller's error; the bitmap then shows nothing.
    item_ = textField_ ? GetBitmapData::cacheBitmap(*textField_, true, 0, 1, true, "best", false) : nullptr;
  }
  rt::Bitmap::setBitmapData(item_ ? item_->bitmapData() : nullptr);
  setX(px);
  setY(py);
}

void BitmapTextField::clear() {
  if (item_) {
    if (auto data = item_->bitmapData(); data && data->valid()) data->dispose();
    BitmapDataItemPool::recover(item_);
    item_.reset();
  }
  // The bitmap usually still shows the item's image, which was freed above; valid() prevents a
  // second dispose.
  if (auto shown = bitmapData()) {
    if (shown->valid()) shown->dispose();
    rt::Bitmap::setBitmapData(nullptr);
  }
  if (textField_) textField_->setCacheAsBitmap(false);
}

void BitmapTextField::dispose() {
  if (auto p = parent()) p->removeChild(sharedAs(this));
  clear();
}

void BitmapTextField::setIndexTop() {
  if (auto p = parent()) p->setChildIndex(sharedAs(this), p->numChildren() - 1);
}

}  // namespace ui
