/*
 * Gives a container its own lazily made drawing and passes drag requests to the stage it is on,
 * which holds the drag state.
 */
#include "engine/display/Sprite.h"

#include "engine/display/Stage.h"

namespace rt {

std::shared_ptr<Sprite> Sprite::create() { return std::shared_ptr<Sprite>(new Sprite()); }

Graphics& Sprite::graphics() {
  if (!graphics_) graphics_ = Graphics::create(self());
  return *graphics_;
}

void Sprite::setHitArea(std::shared_ptr<Sprite> area) {
  // A sprite owning itself through hitArea_ would never be freed, so naming itself means having no
  // separate hit area.
  if (area.get() == this) area.reset();
  hitArea_ = std::move(area);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
  if (auto s = stage()) s->beginDrag(std::static_pointer_cast<Sprite>(self()), lockCenter, bounds);
}

void Sprite::stopDrag() {
  // Off stage this does nothing, so a running drag is not ended from there.
  if (auto s = stage()) s->endDrag(this);
}

void Sprite::paintContent(Painter& painter) const {
  if (graphics_) graphics_->paint(painter);
}

Rectangle Sprite::contentBounds() const { return graphics_ ? graphics_->bounds() : Rectangle(); }
Rectangle Sprite::contentRect() const { return graphics_ ? graphics_->rect() : Rectangle(); }

bool Sprite::contentHitTest(const Point& p, bool shapeFlag) const {
  if (!graphics_) return false;
  return shapeFlag ? graphics_->hitTest(p) : graphics_->bounds().containsPoint(p);
}

}  // namespace rt
