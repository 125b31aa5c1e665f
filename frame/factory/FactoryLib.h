#pragma once
// FactoryLib: one bounded object pool. Objects given back go on a stack held strongly up to the capacity
// (`length`); beyond it they go into an overflow set held weakly, which does not keep them alive. Taking
// is last-in first-out from the stack, then any live object of the overflow set.
//
// EXAMPLE:
//   static FactoryLib pool(50);
//   auto row = pool.instanceAs<RowView>();
//   if (!row) { row = RowView::create(); pool.newObj(row); }
//   ...
//   pool.recover(row);
//
// The static `start` switch turns every pool inert: a pool made while it is off has no stores. One
// thread; not re-entrant.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/WeakSet.h"

namespace frame {

class FactoryLib {
 public:
  // The master switch of all pools.
  static bool start;
  // Take-outs (del) made in all pools.
  static uint32_t error;

  explicit FactoryLib(uint32_t length = 0);

  // Records a newly made object while FactoryManage::config_saveAll is on.
  void newObj(const std::shared_ptr<void>& object);
  // The object given back last, else any live one of the overflow set, else null.
  std::shared_ptr<void> instance();
  template <typename T>
  std::shared_ptr<T> instanceAs() {
    return std::static_pointer_cast<T>(instance());
  }
  // Gives an object back; one already held (stacked or in the overflow set) is not entered again.
  void recover(const std::shared_ptr<void>& object);
  // Takes an object out of the pool wherever it stands.
  void del(const std::shared_ptr<void>& object);

  uint32_t length() const { return length_; }
  // Lowering it moves the objects given back last from the stack to the overflow set.
  void setLength(uint32_t length);

  // Counts for tests.
  size_t stackCount() const { return stack_.size(); }
  size_t overflowCount() const;
  size_t madeCount() const;

 private:
  bool hasStores_ = false;
  uint32_t length_ = 0;
  std::vector<std::shared_ptr<void>> stack_;
  rt::WeakSet overflow_;
  rt::WeakSet made_;
};

}  // namespace frame
