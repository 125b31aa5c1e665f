#pragma once
// RecordPool<T>: the class-wide pool of one of the bitmap records (image items, movie frames, frame
// lists). The records themselves live in lib/file, where the data pack's decoders make them; this layer
// gives them their pools. instance() hands out an idle record or a new one; recover() resets and pools it.

#include <cstdint>
#include <memory>

#include "frame/factory/FactoryLib.h"

namespace ui {

template <typename T, uint32_t Capacity>
class RecordPool {
 public:
  static std::shared_ptr<T> instance() {
    if (auto pooled = lib().template instanceAs<T>()) return pooled;
    auto made = std::make_shared<T>();
    lib().newObj(made);
    return made;
  }
  static void recover(const std::shared_ptr<T>& o) {
    if (!o) return;
    o->recover();
    lib().recover(o);
  }
  static void clear(const std::shared_ptr<T>& o) {
    if (o) o->recover();
  }
  static uint32_t __m() { return lib().length(); }
  static void set__m(uint32_t capacity) { lib().setLength(capacity); }
  static frame::FactoryLib& lib() {
    static frame::FactoryLib pool(Capacity);
    return pool;
  }
};

}  // namespace ui
