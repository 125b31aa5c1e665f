#pragma once
// Plus: the pulsing plus sign an evolution window shows where the main card stood after a success,
// "art/plusIcon.png" centred on its origin, pulsing between twice and 2.4 times its size (0.6 s each way).

#include <memory>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"

namespace view::evolution {

class Plus : public rt::Sprite {
  RT_CLASS(Plus, rt::Sprite, "view.evolution.Plus")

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

}  // namespace view::evolution
