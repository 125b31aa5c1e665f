#pragma once
// List operations over untyped and typed lists (both are vectors of values here); comparisons are strict.

#include <vector>

#include "engine/value/Value.h"

namespace lib {

class ArrayUtil {
 public:
  using List = std::vector<rt::Value>;

  static bool arrayContainsValue(const List& list, const rt::Value& value);
  // Every occurrence, in place.
  static void removeValueFromArray(List& list, const rt::Value& value);
  static List createUniqueCopy(const List& list);
  // Each item occurring twice or more, once, in the order of its second occurrence.
  static List createRepeatItem(const List& list);
  // The items of `a` that occur in `b`, in the order of `a`.
  static List createShare(const List& a, const List& b);
  static List copyArray(const List& list) { return list; }
  static List randomArray(const List& list);
  static List moveItem(const List& list, size_t index, int moveNum);
  static size_t moveItemGetIndex(List& list, size_t index, int moveNum);
};

// The same operations for typed lists of objects.
class VectorObjectUtil : public ArrayUtil {
 public:
  static bool vectorContainsValue(const List& list, const rt::Value& value) { return arrayContainsValue(list, value); }
  static void removeValueFromVector(List& list, const rt::Value& value) { removeValueFromArray(list, value); }
};

class ObjectUtil {
 public:
  // A boolean, a number or a text.
  static bool isPrimitiveType(const rt::Value& x) { return x.isBoolean() || x.isNumber() || x.isString(); }
  // Equal when their AMF3 encodings are the same bytes: a number and a text differ, and so do records
  // whose fields were written in another order.
  static bool equals(const rt::Value& a, const rt::Value& b);
};

}  // namespace lib
