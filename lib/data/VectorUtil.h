#pragma once
// Conversion and search of typed lists: a typed list becomes a new untyped one, and membership is strict
// (same type and value; objects by identity), as ArrayUtil's.

#include <memory>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Value.h"

namespace lib {

class VectorUtil {
 public:
  using List = std::vector<rt::Value>;

  // A new untyped list of the items in order, from any list kind.
  static std::shared_ptr<rt::Array> vectorToArray(const List& list);
  static std::shared_ptr<rt::Array> vectorToArray(const rt::Array& list);
  static bool vectorContainsValue(const List& list, const rt::Value& value);
};

}  // namespace lib
