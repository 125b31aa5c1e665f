/*
 * Takes, resets and gives back the four kinds of pooled display object. instance() takes a resting
 * object from the pool of its class or falls back to create(), which also reports the new object
 * to the pool. recover() runs clear() before the object enters the pool, so what comes out later
 * already has its defaults; dispose() first takes the object off its parent. Bitmaps and sprites
 * go through takePooled() and putPooled(), which keep the inPool() flag, while shapes and text
 * fields use the pool directly and leave that flag alone.
 */
#include "frame/factory/PooledDisplay.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/text/TextFormat.h"
#include "frame/event/EventManage.h"
#include "frame/factory/FactoryManage.h"
#include "frame/g.h"

namespace frame {
namespace {

void resetPlacement(rt::DisplayObject& o) {
  o.setX(0);
  o.setY(0);
  o.setRotation(0);
  o.setScaleX(1);
  o.setScaleY(1);
  o.setVisible(true);
  o.setAlpha(1);
  o.setName("");
}

void resetLook(rt::DisplayObject& o) {
  o.setCacheAsBitmap(false);
  o.setFilters({});
  o.setMask(nullptr);
  o.setOpaqueBackground(std::nullopt);
  o.setScale9Grid(std::nullopt);
}

// The object must be owned by a shared_ptr. The parent may hold the last other reference, so
// whoever calls dispose() has to keep one of its own until the call returns.
void leaveParent(rt::DisplayObject& o) {
  if (auto parent = o.parent()) parent->removeChild(std::static_pointer_cast<rt::DisplayObject>(o.shared_from_this()));
}

}  // namespace

// --- FBitmap ---

std::shared_ptr<FBitmap> FBitmap::create(std::shared_ptr<rt::BitmapData> data, rt::PixelSnapping snapping,
                                         bool smoothing) {
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<FBitmap> made(new FBitmap(snapping, smoothing));
  made->rt::Bitmap::setBitmapData(std::move(data));
  pool().newObj(made);
  return made;
}

std::shared_ptr<FBitmap> FBitmap::instance(std::shared_ptr<rt::BitmapData> data, rt::PixelSnapping snapping,
                                           bool smoothing) {
  auto pooled = takePooled();
  if (!pooled) return create(std::move(data), snapping, smoothing);
  // Only arguments that differ from the defaults are applied: clear() already left the pooled
  // bitmap without data, with Auto snapping and without smoothing.
  if (data) pooled->rt::Bitmap::setBitmapData(std::move(data));
  if (snapping != rt::PixelSnapping::Auto) pooled->setPixelSnapping(snapping);
  if (smoothing) pooled->setSmoothing(true);
  return pooled;
}

void FBitmap::clearEasy(rt::Bitmap& o) {
  o.setCacheAsBitmap(false);
  // The qualified call goes straight to the base setter and so skips the leavePool() step of
  // FBitmap's own.
  o.rt::Bitmap::setBitmapData(nullptr);
  o.setFilters({});
}

void FBitmap::clear(rt::Bitmap& o) {
  clearEasy(o);
  resetPlacement(o);
  o.setPixelSnapping(rt::PixelSnapping::Auto);
  o.setSmoothing(false);
  o.setMask(nullptr);
  o.setOpaqueBackground(std::nullopt);
  o.setScale9Grid(std::nullopt);
}

void FBitmap::recover(const std::shared_ptr<FBitmap>& o) {
  if (!o || o->inPool()) return;
  clear(*o);
  putPooled(o);
}

void FBitmap::recover() { recover(std::static_pointer_cast<FBitmap>(shared_from_this())); }

void FBitmap::dispose() {
  leaveParent(*this);
  // With the pools switched off the bitmap will not be reused, so only its pixels, filters and
  // cache are dropped; position, scale and the rest stay as they were.
  if (FactoryLib::start) recover();
  else clearEasy(*this);
}

const std::shared_ptr<rt::BitmapData>& FBitmap::bitmapData() {
  // Even a read takes a resting bitmap out of the pool, because the caller is evidently still
  // using it.
  leavePool();
  return rt::Bitmap::bitmapData();
}

void FBitmap::setBitmapData(std::shared_ptr<rt::BitmapData> data) {
  leavePool();
  rt::Bitmap::setBitmapData(std::move(data));
}

// --- FShape ---

std::shared_ptr<FShape> FShape::create() {
  std::shared_ptr<FShape> made(new FShape());
  pool().newObj(made);
  return made;
}

std::shared_ptr<FShape> FShape::instance() {
  auto pooled = pool().instanceAs<FShape>();
  return pooled ? pooled : create();
}

void FShape::clear(rt::Shape& o) {
  o.graphics().clear();
  resetPlacement(o);
  resetLook(o);
}

// There is no inPool() test here, so a second give-back clears the shape again; avoiding a second
// entry is left to the pool's own recover().
void FShape::recover(const std::shared_ptr<FShape>& o) {
  if (!o) return;
  clear(*o);
  pool().recover(o);
}

void FShape::recover() { recover(std::static_pointer_cast<FShape>(shared_from_this())); }

void FShape::dispose() {
  leaveParent(*this);
  recover();
}

// --- FSprite ---

std::shared_ptr<FSprite> FSprite::create() {
  std::shared_ptr<FSprite> made(new FSprite());
  pool().newObj(made);
  return made;
}

std::shared_ptr<FSprite> FSprite::instance() {
  auto pooled = takePooled();
  return pooled ? pooled : create();
}

void FSprite::clear(rt::Sprite& o) {
  o.rt::Sprite::graphics().clear();
  // Otherwise handlers the last user registered through g::event() would still be called for the
  // next one.
  g::event().removeListenerForObj(rt::Value(std::static_pointer_cast<rt::Sprite>(o.shared_from_this())));
  resetPlacement(o);
  resetLook(o);
  o.setTabChildren(true);
  o.setButtonMode(false);
  o.setMouseEnabled(true);
  o.setMouseChildren(true);
  o.setUseHandCursor(true);
  // Pooled children go back to their pools; others are only removed.
  while (o.numChildren() > 0) {
    // The local reference keeps the child alive once the parent lets go of it. A child FSprite
    // runs this same loop on its own children, so nested sprites are emptied recursively.
    auto child = o.getChildAt(0);
    // Removal comes before dispose(), which ignores children that are not pooled; without it such
    // a child would stay at index 0 and the loop would not end.
    o.removeChildAt(0);
    g::factory().dispose(rt::Value(child));
  }
}

void FSprite::recover(const std::shared_ptr<FSprite>& o) {
  // The flag is tested before clear(), so a resting sprite is not reset twice.
  if (!o || o->inPool()) return;
  clear(*o);
  putPooled(o);
}

void FSprite::recover() { recover(std::static_pointer_cast<FSprite>(shared_from_this())); }

void FSprite::dispose() {
  leaveParent(*this);
  recover();
}

// --- FTextField ---

std::shared_ptr<FTextField> FTextField::create() {
  std::shared_ptr<FTextField> made(new FTextField());
  pool().newObj(made);
  return made;
}

std::shared_ptr<FTextField> FTextField::instance() {
  auto pooled = pool().instanceAs<FTextField>();
  return pooled ? pooled : create();
}

// Each property is put back one by one because the same object is reused. A property that screens
// change but that is not listed here would carry over to the next user.
void FTextField::clear(rt::TextField& o) {
  g::event().removeListenerForObj(rt::Value(std::static_pointer_cast<rt::TextField>(o.shared_from_this())));
  resetPlacement(o);
  o.setWidth(100);
  o.setHeight(100);
  o.setCacheAsBitmap(false);
  o.setText("");
  o.setAlwaysShowSelection(false);
  o.setAntiAliasType("advanced");
  o.setAutoSize("none");
  o.setCondenseWhite(false);
  o.setBorder(false);
  o.setBorderColor(0);
  o.setBackground(false);
  o.setBackgroundColor(0xFFFFFF);
  o.setDisplayAsPassword(false);
  o.setEmbedFonts(false);
  o.setGridFitType("pixel");
  o.setMaxChars(0);
  o.setMouseWheelEnabled(true);
  o.setMultiline(false);
  o.setRestrict(std::nullopt);
  o.setSelectable(true);
  o.setSharpness(0);
  o.setTextColor(0);
  o.setThickness(0);
  o.setType("dynamic");
  o.setUseRichTextClipboard(false);
  o.setWordWrap(false);
  resetLook(o);
  // Every field set: a pooled field starts from the defaults, not from the look of its last text.
  o.setDefaultTextFormat(rt::TextFormat::defaults());
}

void FTextField::recover(const std::shared_ptr<FTextField>& o) {
  if (!o) return;
  clear(*o);
  pool().recover(o);
}

void FTextField::recover() { recover(std::static_pointer_cast<FTextField>(shared_from_this())); }

void FTextField::dispose() {
  leaveParent(*this);
  recover();
}

}  // namespace frame
