#include "ui/display/BitmapText.h"

#include "engine/display/DisplayObjectContainer.h"
#include "frame/factory/FactoryLib.h"
#include "ui/display/FBitmapReset.h"

namespace ui {
namespace {

frame::FactoryLib& pool() {
  static frame::FactoryLib lib(40);
  return lib;
}

}  // namespace

std::shared_ptr<BitmapText> BitmapText::instance(std::shared_ptr<rt::BitmapData> bitmapData,
                                                 rt::PixelSnapping pixelSnapping, bool smoothing) {
  auto t = pool().instanceAs<BitmapText>();
  if (!t) t = std::shared_ptr<BitmapText>(new BitmapText(pixelSnapping, smoothing));
  t->inPool_ = false;
  t->rt::Bitmap::setBitmapData(std::move(bitmapData));
  t->setPixelSnapping(pixelSnapping);
  t->setSmoothing(smoothing);
  return t;
}

void BitmapText::clear(const std::shared_ptr<BitmapText>& o) {
  if (o) resetBitmap(*o);
}

void BitmapText::recover(const std::shared_ptr<BitmapText>& o) {
  if (!o || o->inPool_) return;
  clear(o);
  o->inPool_ = true;
  pool().recover(o);
}

uint32_t BitmapText::__m() { return pool().length(); }
void BitmapText::set__m(uint32_t capacity) { pool().setLength(capacity); }

void BitmapText::guard() {
  if (!inPool_) return;
  inPool_ = false;
  pool().del(sharedAs(this));
}

const std::shared_ptr<rt::BitmapData>& BitmapText::bitmapData() {
  guard();
  return rt::Bitmap::bitmapData();
}

void BitmapText::setBitmapData(std::shared_ptr<rt::BitmapData> data) {
  guard();
  rt::Bitmap::setBitmapData(std::move(data));
}

void BitmapText::indexTop() {
  auto p = parent();
  if (p) p->setChildIndex(sharedAs(this), p->numChildren() - 1);
}

void BitmapText::recover() { recover(sharedAs(this)); }

void BitmapText::dispose() {
  auto self = sharedAs(this);
  if (auto p = parent()) p->removeChild(self);
  recover(self);
}

}  // namespace ui
