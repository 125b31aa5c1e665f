#pragma once
// MPoint: the integer point of the battle, the card views, the shakes and the scroll pane skin. Values are
// cut toward zero when stored. A pool of capacity 0: points given back are held weakly and reused while
// someone else still holds them.

#include <cstdint>
#include <memory>

#include "frame/factory/IFactory.h"

namespace ui {

class MPoint : public frame::IFactory, public std::enable_shared_from_this<MPoint> {
 public:
  explicit MPoint(double x = 0, double y = 0) { set(x, y); }

  static std::shared_ptr<MPoint> instance(double x = 0, double y = 0);
  static void recover(const std::shared_ptr<MPoint>& o);
  static void clear(const std::shared_ptr<MPoint>& o);
  static uint32_t __m();
  static void set__m(uint32_t capacity);

  void recover() override;
  void dispose() override { recover(); }

  int32_t x = 0;
  int32_t y = 0;
  void set(double px, double py);
};

}  // namespace ui
