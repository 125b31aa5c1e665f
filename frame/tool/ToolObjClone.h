#pragma once
// Deep and shallow copies of values for the data watches, the debug link and the models.

#include "engine/value/Value.h"

namespace frame {

class ToolObjClone {
 public:
  // Written in AMF3 and read back: typed records keep their class name, natives do not survive.
  rt::Value deepClone(const rt::Value& value) const;
  // A shallow copy: scalars and functions come back unchanged; records and lists are copied one level;
  // natives are copied through their registered members when their class can be created by name.
  rt::Value clone(const rt::Value& value) const;
};

}  // namespace frame
