/*
 * Copies a list's items in order into a newly created array, so growing either later leaves the
 * other alone; membership is left to ArrayUtil.
 */
#include "lib/data/VectorUtil.h"

#include "lib/data/ArrayUtil.h"

namespace lib {

std::shared_ptr<rt::Array> VectorUtil::vectorToArray(const List& list) {
  auto out = rt::Array::create();
  out->items() = list;
  return out;
}

std::shared_ptr<rt::Array> VectorUtil::vectorToArray(const rt::Array& list) { return vectorToArray(list.items()); }

bool VectorUtil::vectorContainsValue(const List& list, const rt::Value& value) {
  return ArrayUtil::arrayContainsValue(list, value);
}

}  // namespace lib
