/*
 * Forwards give-backs to each object's own IFactory operation, found by a cast on the value's
 * native object, and hands out display objects through the instance() of their classes; it holds
 * no pool itself.
 */
#include "frame/factory/FactoryManage.h"

#include "engine/base/ClassWideState.h"
#include "frame/factory/PooledDisplay.h"

#include "frame/factory/IFactory.h"

namespace frame {
namespace {

// The cast gives null for an object that does not implement IFactory, which is how recover() and
// dispose() come to skip it.
IFactory* pooled(const rt::Value& object) { return dynamic_cast<IFactory*>(object.asNative()); }

}  // namespace

bool FactoryManage::config_saveAll = false;

void FactoryManage::recover(const rt::Value& object) {
  if (IFactory* f = pooled(object)) f->recover();
}

void FactoryManage::dispose(const rt::Value& object) {
  if (IFactory* f = pooled(object)) f->dispose();
}

std::shared_ptr<FBitmap> FactoryManage::bitmap(std::shared_ptr<rt::BitmapData> data, rt::PixelSnapping snapping,
                                               bool smoothing) {
  return FBitmap::instance(std::move(data), snapping, smoothing);
}

std::shared_ptr<FShape> FactoryManage::shape() { return FShape::instance(); }
std::shared_ptr<FSprite> FactoryManage::sprite() { return FSprite::instance(); }
std::shared_ptr<FTextField> FactoryManage::textField() { return FTextField::instance(); }

}  // namespace frame

RT_CLASS_WIDE_STATE([] { ::frame::FactoryManage::config_saveAll = false; });
