/*
 * Hands out holders of one weak reference and reuses them through one pool shared by the class.
 * instance tries the pool before creating; recover empties a holder and gives it back, and dispose
 * does the same. Reads turn a lost object into null.
 */
#include "lib/tool/DictValue.h"

#include "frame/factory/FactoryLib.h"
#include "lib/tool/DictError.h"

namespace lib {
namespace {

frame::FactoryLib& pool() {
  static frame::FactoryLib lib(0);
  return lib;
}

}  // namespace

std::shared_ptr<DictValue> DictValue::create(const rt::Value& object) {
  auto holder = std::make_shared<DictValue>();
  holder->setValue(object);
  return holder;
}

std::shared_ptr<DictValue> DictValue::instance(const rt::Value& object) {
  if (auto pooled = pool().instanceAs<DictValue>()) {
    // Without an object the pooled holder goes out as it is; recover emptied it earlier.
    if (!object.isNullish()) pooled->setValue(object);
    return pooled;
  }
  return create(object);
}

void DictValue::recover(const std::shared_ptr<DictValue>& holder) {
  if (!holder) return;
  holder->setValue(rt::Value::null());
  pool().recover(holder);
}

void DictValue::clear(const std::shared_ptr<DictValue>& holder) {
  if (holder) holder->setValue(rt::Value::null());
}

uint32_t DictValue::__m() { return pool().length(); }

void DictValue::set__m(uint32_t length) { pool().setLength(length); }

void DictValue::recover() { recover(sharedAs(this)); }

void DictValue::dispose() { recover(sharedAs(this)); }

rt::Value DictValue::value() const {
  rt::Value v = held_.lock();
  return v.isUndefined() ? rt::Value::null() : v;
}

void DictValue::setValue(const rt::Value& object) {
  if (object.isNullish()) {
    held_ = frame::WeakValue();
    return;
  }
  // Raised before held_ changes, so a refused scalar leaves the earlier object in place.
  if (object.isBoolean() || object.isNumber() || object.isString())
    throw DictError("vars必须是一个对象的引用,不能是一个值!");
  if (held_.sameAs(object)) return;
  held_ = frame::WeakValue(object);
}

}  // namespace lib
