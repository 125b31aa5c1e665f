#include "frame/factory/FactoryManage.h"

#include "frame/factory/IFactory.h"

namespace frame {
namespace {

IFactory* pooled(const rt::Value& object) { return dynamic_cast<IFactory*>(object.asNative()); }

}  // namespace

bool FactoryManage::config_saveAll = false;

void FactoryManage::recover(const rt::Value& object) {
  if (IFactory* f = pooled(object)) f->recover();
}

void FactoryManage::dispose(const rt::Value& object) {
  if (IFactory* f = pooled(object)) f->dispose();
}

}  // namespace frame
