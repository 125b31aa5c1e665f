#include "engine/render/internal/DamageTracker.h"

// Which drawings a clip cuts exactly as a layer would: the rule that lets a partial redraw clip instead of
// drawing a layer, apart from the walk that finds what changed.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"

namespace rt::internal {
namespace {

// Whether every fill is made of axis-parallel lines and there are no strokes.
bool rectilinear(const Graphics* graphics) {
  if (graphics == nullptr) return true;
  for (const auto& layer : graphics->layers()) {
    if (!layer.strokes.empty()) return false;
    double x = 0, y = 0, startX = 0, startY = 0;
    for (const PathOp& op : layer.fillPath) {
      switch (op.kind) {
        case PathOp::Kind::Move:
          // The subpath before is closed by the fill.
          if (x != startX && y != startY) return false;
          x = startX = op.x;
          y = startY = op.y;
          break;
        case PathOp::Kind::Line:
          if (op.x != x && op.y != y) return false;
          x = op.x;
          y = op.y;
          break;
        case PathOp::Kind::Cubic:
          return false;
        case PathOp::Kind::Close:
          if (x != startX && y != startY) return false;
          x = startX;
          y = startY;
          break;
      }
    }
    if (x != startX && y != startY) return false;
  }
  return true;
}

}  // namespace

bool drawsExactlyWhenCut(const DisplayObject& o, const Matrix& device) {
  if (device.b != 0 || device.c != 0) return false;
  if (o.is<Bitmap>() || o.is<TextField>()) return true;
  if (o.is<Shape>()) return rectilinear(static_cast<const Shape&>(o).graphicsOrNull());
  if (o.is<Sprite>()) return rectilinear(static_cast<const Sprite&>(o).graphicsOrNull());
  return o.is<DisplayObjectContainer>() && o.contentBounds().isEmpty();
}

bool drawsExactlyWhenCutBy(const DisplayObject& o, const Matrix& device, const DeviceBox& region) {
  if (drawsExactlyWhenCut(o, device)) return true;
  if (device.b != 0 || device.c != 0) return false;
  const Graphics* graphics = o.is<Shape>()    ? static_cast<const Shape&>(o).graphicsOrNull()
                             : o.is<Sprite>() ? static_cast<const Sprite&>(o).graphicsOrNull()
                                              : nullptr;
  if (graphics == nullptr) return false;
  // Whether the device pixels the points' hull can touch, with a pixel to spare, stay out of the region.
  auto clear = [&](std::initializer_list<double> xy) {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (auto it = xy.begin(); it != xy.end(); it += 2) {
      x0 = std::min(x0, *it);
      x1 = std::max(x1, *it);
      y0 = std::min(y0, *(it + 1));
      y1 = std::max(y1, *(it + 1));
    }
    const Rectangle r = device.transformRect({x0, y0, x1 - x0, y1 - y0});
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) return false;
    const DeviceBox box{static_cast<int>(std::floor(std::max(r.x, -1e6))) - 1,
                        static_cast<int>(std::floor(std::max(r.y, -1e6))) - 1,
                        static_cast<int>(std::ceil(std::min(r.right(), 1e6))) + 1,
                        static_cast<int>(std::ceil(std::min(r.bottom(), 1e6))) + 1};
    return !box.intersects(region);
  };
  for (const auto& layer : graphics->layers()) {
    if (!layer.strokes.empty()) return false;
    double x = 0, y = 0, startX = 0, startY = 0;
    // A straight edge cuts exactly when it runs along an axis.
    auto edge = [&](double toX, double toY) { return (toX == x || toY == y) || clear({x, y, toX, toY}); };
    for (const PathOp& op : layer.fillPath) {
      switch (op.kind) {
        case PathOp::Kind::Move:
          if (!edge(startX, startY)) return false;  // the subpath before, closed by the fill
          x = startX = op.x;
          y = startY = op.y;
          break;
        case PathOp::Kind::Line:
          if (!edge(op.x, op.y)) return false;
          x = op.x;
          y = op.y;
          break;
        case PathOp::Kind::Cubic:
          if (!clear({x, y, op.x1, op.y1, op.x2, op.y2, op.x, op.y})) return false;
          x = op.x;
          y = op.y;
          break;
        case PathOp::Kind::Close:
          if (!edge(startX, startY)) return false;
          x = startX;
          y = startY;
          break;
      }
    }
    if (!edge(startX, startY)) return false;
  }
  return true;
}

}  // namespace rt::internal
