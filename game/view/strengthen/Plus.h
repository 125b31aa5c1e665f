#pragma once
// Plus: the add sign of an empty material slot, "art/plusIcon.png" centred on the sign's origin, pulsing
// to 1.2 times and back (0.6 s each way) while it is on the display. The evolution window's sign is the
// same one at other sizes.

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace view::strengthen {

class Plus : public rt::Sprite, public ViewObject {
  RT_CLASS(Plus, rt::Sprite, "view.strengthen.Plus")

 public:
  static std::shared_ptr<Plus> create();
  ~Plus() override;

  // Starts or stops the pulse (a sign taken off the display stops it).
  void pulse(bool on);

 protected:
  // Resting at `restScale`, growing to `pulseScale`.
  Plus(double restScale, double pulseScale) : restScale_(restScale), pulseScale_(pulseScale) {}
  static void fill(Plus& plus);

 private:
  void grow(bool up);

  double restScale_;
  double pulseScale_;
  std::shared_ptr<rt::Bitmap> picture_;
  rt::Subscription pictureGoesBack_;
  rt::Subscription tween_;
  bool on_ = false;
};

}  // namespace view::strengthen
