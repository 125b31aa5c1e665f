#pragma once
// LiteItem: one queued tween step (duration and delay in seconds, the property object, the callback).
// Pooled (50 idle steps held).

#include <cstdint>
#include <memory>

#include "engine/tween/TweenCallback.h"
#include "frame/factory/IFactory.h"
#include "ui/tween/LiteInfo.h"

namespace ui {

class LiteItem : public frame::IFactory, public std::enable_shared_from_this<LiteItem> {
 public:
  double t = 0;
  double delay = 0;
  std::shared_ptr<LiteInfo> info;
  rt::TweenCallback complete;

  static std::shared_ptr<LiteItem> instance();
  static void recover(const std::shared_ptr<LiteItem>& o);
  static void clear(const std::shared_ptr<LiteItem>& o);
  static uint32_t __m();
  static void set__m(uint32_t capacity);
  void recover() override { recover(shared_from_this()); }
  void dispose() override { recover(); }
};

}  // namespace ui
