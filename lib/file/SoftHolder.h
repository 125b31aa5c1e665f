#pragma once
// The weak holder of a node's decoded object: the object stays reachable while anyone holds it or while the
// SoftCache keeps it (under its memory budget), and reads back as null once it has been reclaimed. Only
// object references are taken; a boolean, number or text raises HolderError, as the platform's weak map
// would refuse them.

#include <memory>

#include "engine/value/Value.h"
#include "frame/WeakValue.h"

namespace lib {

class SoftHolder {
 public:
  // Null or undefined clears. Raises HolderError for a boolean, number or text.
  void set(const rt::Value& value);
  // The held object, or null when none was set or it was reclaimed.
  rt::Value get() const;
  void clear();
  bool empty() const { return !identity_.lock(); }

  // The bytes an object is counted with in the cache's budget.
  static size_t estimateBytes(const rt::Value& value);

 private:
  frame::WeakValue weak_;
  std::weak_ptr<void> identity_;
};

}  // namespace lib
