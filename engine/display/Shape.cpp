/*
 * Forwards painting, measuring and hit testing to a Graphics made on first use; until then the
 * shape paints nothing, measures empty and takes no hit.
 */
#include "engine/display/Shape.h"

namespace rt {

std::shared_ptr<Shape> Shape::create() { return std::shared_ptr<Shape>(new Shape()); }

Graphics& Shape::graphics() {
  if (!graphics_) graphics_ = Graphics::create(self());
  return *graphics_;
}

void Shape::paintContent(Painter& painter) const {
  if (graphics_) graphics_->paint(painter);
}

Rectangle Shape::contentBounds() const { return graphics_ ? graphics_->bounds() : Rectangle(); }
Rectangle Shape::contentRect() const { return graphics_ ? graphics_->rect() : Rectangle(); }

bool Shape::contentHitTest(const Point& p, bool shapeFlag) const {
  if (!graphics_) return false;
  // Without shapeFlag the whole bounding box counts.
  return shapeFlag ? graphics_->hitTest(p) : graphics_->bounds().containsPoint(p);
}

}  // namespace rt
