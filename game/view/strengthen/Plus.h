#pragma once
// Plus: the add sign of an empty material slot, "art/plusIcon.png" centred on the sign's origin, pulsing
// to 1.2 times and back (0.6 s each way) while it is on the display.

#include <memory>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"

namespace view::strengthen {

class Plus : public rt::Sprite {
  RT_CLASS(Plus, rt::Sprite, "view.strengthen.Plus")

 public:
  static std::shared_ptr<Plus> create();
  ~Plus() override;

  // Starts or stops the pulse (a sign taken off the display stops it).
  void pulse(bool on);

 private:
  Plus() = default;
  void grow(bool up);

  std::shared_ptr<rt::Bitmap> picture_;
  rt::Subscription pictureGoesBack_;
  rt::Subscription tween_;
  bool on_ = false;
};

}  // namespace view::strengthen
