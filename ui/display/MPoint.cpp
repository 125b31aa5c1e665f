/*
 * Points are cut to whole numbers on every set() and recycled through one pool that all callers
 * share. instance() prefers a pooled point and constructs one only when the pool has none.
 */
#include "ui/display/MPoint.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "frame/factory/FactoryLib.h"

namespace ui {
namespace {

frame::FactoryLib& pool() {
  static frame::FactoryLib lib(0);
  return lib;
}

int32_t cut(double v) { return rt::wholeNumberOr<int32_t>(v, 0); }

}  // namespace

void MPoint::set(double px, double py) {
  x = cut(px);
  y = cut(py);
}

std::shared_ptr<MPoint> MPoint::instance(double x, double y) {
  auto p = pool().instanceAs<MPoint>();
  if (!p) return std::make_shared<MPoint>(x, y);
  p->set(x, y);
  return p;
}

void MPoint::recover(const std::shared_ptr<MPoint>& o) {
  if (!o) return;
  // Zeroed before pooling, so whoever still holds this point sees it drop to 0, 0.
  clear(o);
  pool().recover(o);
}

void MPoint::clear(const std::shared_ptr<MPoint>& o) {
  if (o) o->x = o->y = 0;
}

uint32_t MPoint::__m() { return pool().length(); }
void MPoint::set__m(uint32_t capacity) { pool().setLength(capacity); }

void MPoint::recover() { recover(shared_from_this()); }

}  // namespace ui
