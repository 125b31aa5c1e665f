#pragma once
// DictValue: a pooled weak reference to one object. The holder does not keep its object alive; value()
// reads null once the object is gone. Returned holders go to a class-wide pool whose firm capacity is
// __m (0 by default: returned holders are only weakly kept).
//
// EXAMPLE:
//   auto ref = DictValue::instance(node);
//   if (auto n = ref->value().objectRef()) use(n);
//   DictValue::recover(ref);

#include <cstdint>
#include <memory>

#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "frame/WeakValue.h"
#include "frame/factory/IFactory.h"

namespace lib {

class DictValue : public rt::NativeObject, public frame::IFactory {
  RT_CLASS(DictValue, rt::NativeObject, "cn.zuv.data.DictValue")

 public:
  // Raises DictError for a scalar.
  static std::shared_ptr<DictValue> create(const rt::Value& object = rt::Value::null());
  // A pooled holder given the object when it is set, else a new holder.
  static std::shared_ptr<DictValue> instance(const rt::Value& object = rt::Value::null());
  // Clears the holder and returns it to the pool.
  static void recover(const std::shared_ptr<DictValue>& holder);
  static void clear(const std::shared_ptr<DictValue>& holder);

  static uint32_t __m();
  static void set__m(uint32_t length);

  void recover() override;
  void dispose() override;

  // The held object, or null (none set, or gone).
  rt::Value value() const;
  // Null clears; a boolean, number or text raises DictError; another object replaces the held one.
  void setValue(const rt::Value& object);

  DictValue() = default;

 private:
  frame::WeakValue held_;
};

}  // namespace lib
