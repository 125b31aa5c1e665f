/*
 * Hands out pooled bitmaps for finished text images and takes them back cleared. An instance
 * leaves the pool when it is taken, or when its pixel data is touched while it rests there.
 */
#include "ui/display/BitmapText.h"

#include "engine/display/DisplayObjectContainer.h"
#include "ui/display/FBitmapReset.h"

namespace ui {

std::shared_ptr<BitmapText> BitmapText::instance(std::shared_ptr<rt::BitmapData> bitmapData,
                                                 rt::PixelSnapping pixelSnapping, bool smoothing) {
  auto t = takePooled();
  if (!t) t = std::shared_ptr<BitmapText>(new BitmapText(pixelSnapping, smoothing));
  // A reused instance skips the constructor, so image, snapping and smoothing are set on both
  // paths.
  t->rt::Bitmap::setBitmapData(std::move(bitmapData));
  t->setPixelSnapping(pixelSnapping);
  t->setSmoothing(smoothing);
  return t;
}

void BitmapText::clear(const std::shared_ptr<BitmapText>& o) {
  if (o) resetBitmap(*o);
}

void BitmapText::recover(const std::shared_ptr<BitmapText>& o) {
  if (!o || o->inPool()) return;
  clear(o);
  putPooled(o);
}

const std::shared_ptr<rt::BitmapData>& BitmapText::bitmapData() {
  leavePool();
  return rt::Bitmap::bitmapData();
}

void BitmapText::setBitmapData(std::shared_ptr<rt::BitmapData> data) {
  leavePool();
  rt::Bitmap::setBitmapData(std::move(data));
}

void BitmapText::indexTop() {
  auto p = parent();
  // The last index is the top: among 5 children it is 4.
  if (p) p->setChildIndex(sharedAs(this), p->numChildren() - 1);
}

void BitmapText::recover() { recover(sharedAs(this)); }

void BitmapText::dispose() {
  // This reference keeps the object alive between leaving its container and entering the pool.
  auto self = sharedAs(this);
  if (auto p = parent()) p->removeChild(self);
  recover(self);
}

}  // namespace ui
