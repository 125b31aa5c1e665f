#pragma once
// A display object that only draws vectors (flash.display.Shape). Not interactive: a press on a shape
// targets its nearest interactive ancestor.

#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
  RT_CLASS(Shape, DisplayObject, "flash.display.Shape")

 public:
  static std::shared_ptr<Shape> create();

  Graphics& graphics();
  const Graphics* graphicsOrNull() const { return graphics_.get(); }

  void paintContent(Painter& painter) const override;
  Rectangle contentBounds() const override;
  Rectangle contentRect() const override;
  bool contentHitTest(const Point& contentPoint, bool shapeFlag) const override;

 protected:
  Shape() = default;

 private:
  std::shared_ptr<Graphics> graphics_;
};

}  // namespace rt
