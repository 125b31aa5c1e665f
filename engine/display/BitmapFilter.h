#pragma once
// The base of the display filters (flash.filters.BitmapFilter). A display object holds its filters as a
// list of shared_ptr<BitmapFilter>; the renderer applies them in order. Concrete filters (glow, drop
// shadow, blur, colour matrix) live in engine/display/filters.

#include <memory>

#include "engine/display/Rectangle.h"
#include "engine/value/NativeObject.h"


namespace rt {

class BitmapFilter : public NativeObject {
  RT_CLASS(BitmapFilter, NativeObject, "flash.filters.BitmapFilter")

 public:
  ~BitmapFilter() override = default;

  virtual std::shared_ptr<BitmapFilter> clone() const = 0;
  // How far the filtered image reaches beyond its source, as the rectangle a zero-size source at the origin
  // grows to: a blur of 4 gives (-4, -4, 8, 8). Filtered bounds are the source bounds grown by it.
  virtual Rectangle outset() const = 0;

  // `bounds` grown by outset().
  Rectangle grow(const Rectangle& bounds) const {
    const Rectangle o = outset();
    return {bounds.x + o.x, bounds.y + o.y, bounds.width + o.width, bounds.height + o.height};
  }

 protected:
  BitmapFilter() = default;
  BitmapFilter(const BitmapFilter&) = default;
};

}  // namespace rt
