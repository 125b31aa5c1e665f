/*
 * Ties a value to a weakly held owner. Reads and writes both pass through hasLink, which notices a
 * dead owner only when asked and drops the value then. An owner must therefore be linked before
 * setValue, which raises without a live one.
 */
#include "lib/tool/DictLink.h"

#include "lib/tool/DictError.h"

namespace lib {
namespace {

constexpr const char* kLinkError = "link必须是一个对象的引用,不能是一个值!";
constexpr const char* kValueError = "vars必须是一个对象的引用,不能是一个值!";
constexpr const char* kNoLinkError = "要赋值必须先定义Link连接对象!";

bool isScalar(const rt::Value& v) { return v.isBoolean() || v.isNumber() || v.isString(); }

}  // namespace

DictLink::DictLink(const rt::Value& owner, const rt::Value& value) { setLinkValue(owner, value); }

void DictLink::setLinkValue(const rt::Value& owner, const rt::Value& value) {
  if (isScalar(owner)) throw DictError(kLinkError);
  owner_ = frame::WeakValue(owner);
  linked_ = owner.isReference();
  value_ = rt::Value("");
  // This comes before the scalar check, so 0 or "" quietly leaves the empty text while 5 raises.
  if (!value.toBoolean()) return;
  if (isScalar(value)) throw DictError(kValueError);
  value_ = value;
}

bool DictLink::hasLink() const {
  if (linked_ && owner_.expired()) {
    linked_ = false;
    value_ = rt::Value();
  }
  return linked_;
}

rt::Value DictLink::value() const { return hasLink() ? value_ : rt::Value::null(); }

void DictLink::setValue(const rt::Value& value) {
  if (isScalar(value)) throw DictError(kValueError);
  if (!hasLink()) throw DictError(kNoLinkError);
  value_ = value;
}

}  // namespace lib
