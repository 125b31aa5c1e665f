#pragma once
// PoolOf<T, Capacity>: the class-wide pool of a pooled class T (derived from it), its capacity as `__m`, and
// whether an object rests in it. takePooled() and putPooled() keep that flag with the pool; leavePool(),
// called by the operations a former user may still make, takes a resting object out first, so the pool
// never hands out an object somebody still uses. The pool is class-wide state, reset between tests.
//
// EXAMPLE:
//   class Row : public rt::Sprite, public frame::PoolOf<Row, 40> { ... };
//   auto row = Row::takePooled();      // null when the pool is empty
//   Row::putPooled(row);               // once; a second give-back does nothing

#include <cstdint>
#include <memory>

#include "engine/base/ClassWideState.h"
#include "frame/factory/FactoryLib.h"

namespace frame {

template <typename T, uint32_t Capacity>
class PoolOf {
 public:
  static FactoryLib& pool() {
    static FactoryLib lib(Capacity);
    [[maybe_unused]] static const bool reset = rt::addClassWideReset([] { lib = FactoryLib(Capacity); });
    return lib;
  }
  static uint32_t __m() { return pool().length(); }
  static void set__m(uint32_t length) { pool().setLength(length); }

  bool inPool() const { return inPool_; }

 protected:
  // An object given back earlier, out of the pool now; null when there is none.
  static std::shared_ptr<T> takePooled() {
    auto pooled = pool().template instanceAs<T>();
    if (pooled) pooled->PoolOf::inPool_ = false;
    return pooled;
  }
  // Gives `object` back unless it already rests in the pool.
  static void putPooled(const std::shared_ptr<T>& object) {
    if (!object || object->PoolOf::inPool_) return;
    object->PoolOf::inPool_ = true;
    pool().recover(object);
  }
  // Takes this object out of the pool when it rests there.
  void leavePool() {
    if (!inPool_) return;
    inPool_ = false;
    pool().del(static_cast<T*>(this)->shared_from_this());
  }

 private:
  bool inPool_ = false;
};

}  // namespace frame
