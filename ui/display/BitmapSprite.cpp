/*
 * Keeps a bitmap placed by the registration point of its content while the base class stores the
 * position of the image's corner. Getters subtract the item's scaled offset and setters add it, so
 * anything that changes the item or the scale has to read the position first and write it back
 * afterwards. Sprites come from the pool when one is free, and recover clears them before putting
 * them back.
 */
#include "ui/display/BitmapSprite.h"

#include "engine/display/DisplayObjectContainer.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "ui/display/BitmapDisplayLib.h"
#include "ui/display/FBitmapReset.h"

namespace ui {

std::shared_ptr<BitmapSprite> BitmapSprite::create(const DisplaySource& displayOrClass, bool saveThis, double scale,
                                                   bool smoothing, std::string_view quality, bool pushInLib) {
  auto item = BitmapDisplayLib::getBitmap(displayOrClass, saveThis, scale, smoothing, quality, pushInLib);
  if (!item) {
    frame::g::log().pushLog(frame::LogSource::ofClass("cn.zuv.display.speed.BitmapSprite"),
                            frame::LogType::_ErrorLog, "参数类型不符!");
    return nullptr;
  }
  return instance(item);
}

std::shared_ptr<BitmapSprite> BitmapSprite::instance(const std::shared_ptr<BitmapDataItem>& info) {
  auto sprite = takePooled();
  if (!sprite) sprite = std::shared_ptr<BitmapSprite>(new BitmapSprite());
  if (info) sprite->setDataItem(info);
  return sprite;
}

void BitmapSprite::clear(const std::shared_ptr<BitmapSprite>& o) {
  if (!o) return;
  o->item_.reset();
  resetBitmap(*o);
}

void BitmapSprite::recover(const std::shared_ptr<BitmapSprite>& o) {
  // A sprite already resting is left alone, so a second recover or dispose does not put it in
  // twice.
  if (!o || o->inPool()) return;
  clear(o);
  putPooled(o);
}

void BitmapSprite::setDataItem(const std::shared_ptr<BitmapDataItem>& info) {
  leavePool();
  // Read while the old item is still set, because its offset is part of the sum. Without an old
  // item the sprite starts at 0, 0.
  const double px = item_ ? x() : 0, py = item_ ? y() : 0;
  item_ = info;
  setBitmapData(item_ ? item_->bitmapData() : nullptr);
  setX(px);
  setY(py);
}

double BitmapSprite::x() {
  leavePool();
  return item_ ? rt::Bitmap::x() - item_->x * rt::Bitmap::scaleX() : rt::Bitmap::x();
}
double BitmapSprite::y() {
  leavePool();
  return item_ ? rt::Bitmap::y() - item_->y * rt::Bitmap::scaleY() : rt::Bitmap::y();
}
void BitmapSprite::setX(double v) {
  leavePool();
  // With an item offset of -10 and scale 2, setX(100) stores 100 - 20 = 80, and x() gives back 80
  // + 20 = 100.
  const double own = item_ ? v + item_->x * rt::Bitmap::scaleX() : v;
  if (own != rt::Bitmap::x()) rt::Bitmap::setX(own);
}
void BitmapSprite::setY(double v) {
  leavePool();
  const double own = item_ ? v + item_->y * rt::Bitmap::scaleY() : v;
  if (own != rt::Bitmap::y()) rt::Bitmap::setY(own);
}
double BitmapSprite::scaleX() {
  leavePool();
  return rt::Bitmap::scaleX();
}
double BitmapSprite::scaleY() {
  leavePool();
  return rt::Bitmap::scaleY();
}
void BitmapSprite::setScaleX(double v) {
  // The stored corner depends on the scale: at offset -10, going from scale 2 to 3 with x 100
  // moves it from 80 to 70. x() also takes a resting sprite out of the pool.
  const double keep = x();
  rt::Bitmap::setScaleX(v);
  setX(keep);
}
void BitmapSprite::setScaleY(double v) {
  const double keep = y();
  rt::Bitmap::setScaleY(v);
  setY(keep);
}
double BitmapSprite::rotation() {
  leavePool();
  return rt::Bitmap::rotation();
}
void BitmapSprite::setRotation(double v) {
  leavePool();
  rt::Bitmap::setRotation(v);
}

void BitmapSprite::recover() { recover(sharedAs(this)); }

void BitmapSprite::dispose() {
  // Holds a reference across removeChild, since the container may have held the last one.
  auto self = sharedAs(this);
  if (auto p = parent()) p->removeChild(self);
  recover(self);
}

}  // namespace ui
