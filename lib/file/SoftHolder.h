#pragma once
// The weak holder of a node's decoded object: a pooled DictValue holds the reference weakly, and the SoftCache
// keeps the object alive under its memory budget, so it stays reachable while anyone holds it or the cache
// keeps it and reads back as null once it has been reclaimed. Only object references are taken; a boolean,
// number or text raises HolderError, as the platform's weak map would refuse them.

#include <memory>

#include "engine/value/Value.h"
#include "lib/tool/DictValue.h"

namespace lib {

class SoftHolder {
 public:
  SoftHolder() = default;
  SoftHolder(const SoftHolder&) = delete;
  SoftHolder& operator=(const SoftHolder&) = delete;
  ~SoftHolder() = default;

  // Null or undefined clears. Raises HolderError for a boolean, number or text.
  void set(const rt::Value& value);
  // The held object, or null when none was set or it was reclaimed.
  rt::Value get() const;
  // Empties the holder and returns its DictValue to the pool.
  void clear();
  bool empty() const { return !identity_.lock(); }

  // Counts the held object again in the cache's budget, as it stands now (a list whose entries were
  // decoded after it was set).
  void recount();
  // The bytes an object is counted with in the cache's budget.
  static size_t estimateBytes(const rt::Value& value);

 private:
  std::shared_ptr<DictValue> weak_;
  std::weak_ptr<void> identity_;
};

}  // namespace lib
