#pragma once
// A box of whole pixels, [x0, x1) x [y0, y1): what a frame changed, in device pixels.

namespace rt {

struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelBox&) const = default;
};

}  // namespace rt
