#include "frame/WeakValue.h"

#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Date.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace frame {

std::shared_ptr<void> identityOf(const rt::Value& value) { return value.referent(); }

WeakValue::WeakValue(const rt::Value& value) : kind_(value.kind()) {
  if (auto id = identityOf(value)) weak_ = id;
  else scalar_ = value;
}

rt::Value WeakValue::lock() const {
  if (!isReference()) return scalar_;
  std::shared_ptr<void> strong = weak_.lock();
  if (!strong) return rt::Value();
  using K = rt::Value::Kind;
  switch (kind_) {
    case K::Object: return std::static_pointer_cast<rt::Object>(strong);
    case K::Array: return std::static_pointer_cast<rt::Array>(strong);
    case K::Dictionary: return std::static_pointer_cast<rt::Dictionary>(strong);
    case K::ByteArray: return std::static_pointer_cast<rt::ByteArray>(strong);
    case K::Date: return std::static_pointer_cast<rt::Date>(strong);
    case K::Xml: return std::static_pointer_cast<rt::Xml>(strong);
    case K::Native: return std::static_pointer_cast<rt::NativeObject>(strong);
    default: return rt::Value();
  }
}

bool WeakValue::expired() const { return isReference() && weak_.expired(); }

bool WeakValue::sameAs(const rt::Value& value) const {
  if (!isReference()) return identityOf(value) == nullptr && scalar_.strictEquals(value);
  auto id = identityOf(value);
  if (!id) return false;
  std::weak_ptr<void> other = id;
  return !weak_.owner_before(other) && !other.owner_before(weak_);
}

bool WeakValue::sameAs(const WeakValue& other) const {
  if (isReference() != other.isReference()) return false;
  if (!isReference()) return scalar_.strictEquals(other.scalar_);
  return !weak_.owner_before(other.weak_) && !other.weak_.owner_before(weak_);
}

}  // namespace frame
