#pragma once
// g::tool().obj.util: the primitive test and the equality by serialised form (those of lib::ObjectUtil),
// and new weak holders. The holders are made new each time, never taken from their pool, so a caller may
// keep them as long as it likes.
//
// The holder operations are defined beside the holders in lib_tool, which builds on the framework; a
// caller of them links lib_tool, as any user of the holders does.

#include <memory>

#include "engine/value/Value.h"

namespace lib {
class DictValue;
class DictLink;
}  // namespace lib

namespace frame {

class ToolObjUtil {
 public:
  // A boolean, a number or a text.
  bool isPrimitiveType(const rt::Value& value) const;
  // Equal when their AMF3 encodings are the same bytes.
  bool equals(const rt::Value& a, const rt::Value& b) const;
  // A new holder of the object (raises lib::DictError for a scalar).
  std::shared_ptr<lib::DictValue> getDictValue(const rt::Value& object) const;
  // A new link of the value to its owner (raises lib::DictError as DictLink does).
  lib::DictLink getDictLink(const rt::Value& owner, const rt::Value& value = rt::Value::null()) const;
};

}  // namespace frame
