#pragma once
// DictLink: one value tied to an owner object, gone when the owner is gone. The owner is held weakly and
// the value firmly while the owner lives, so a watch that keeps its callback here does not keep its owner
// alive.
//
// EXAMPLE:
//   DictLink link(view, rt::makeFunction(...));
//   if (link.hasLink()) link.value().asFunction()->call();

#include "engine/value/Value.h"
#include "frame/WeakValue.h"

namespace lib {

class DictLink {
 public:
  DictLink() = default;
  // Raises DictError as setLinkValue does.
  explicit DictLink(const rt::Value& owner, const rt::Value& value = rt::Value::null());

  // Links owner to the empty text, then to value when one is given (not null, 0, false or ""). A scalar
  // owner raises DictError and changes nothing; a scalar value raises it with the owner left linked to "".
  void setLinkValue(const rt::Value& owner, const rt::Value& value = rt::Value::null());

  // The value; null once the owner is gone (or before any link).
  rt::Value value() const;
  // Raises DictError for a scalar, and when there is no live owner.
  void setValue(const rt::Value& value);
  bool hasLink() const;

 private:
  frame::WeakValue owner_;
  mutable bool linked_ = false;
  mutable rt::Value value_;
};

}  // namespace lib
