#pragma once
// ComponentSprite: the tall framed panel of pop-ups ("componentSprite"): a top, a middle stretched in height
// and a bottom picture, with a mask shape for the content that scrolls inside. Takes no touches.

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"

namespace view::components {

class ComponentSprite : public rt::Sprite {
  RT_CLASS(ComponentSprite, rt::Sprite, "view.components.ComponentSprite")

 public:
  static std::shared_ptr<ComponentSprite> create() { auto p = std::shared_ptr<ComponentSprite>(new ComponentSprite());
    p->build();
    return p; }

  static constexpr double kPicturesX = 6;

  // Stretches the frame; the middle never goes below 0.
  void setHeight(double value) override;
  // The same shape every time, drawn anew.
  std::shared_ptr<rt::Shape> getMaskRect();
  const std::shared_ptr<rt::Bitmap>& end() const { return end_; }

 protected:
  ComponentSprite();

 private:
  void build();
  double pictureHeight(const std::shared_ptr<rt::Bitmap>& b) const;
  std::shared_ptr<rt::Bitmap> top_, centre_, end_;
  std::shared_ptr<rt::Shape> mask_;
  double middle_ = 0;
};

}  // namespace view::components
