#pragma once
// A short pulse that draws the eye to a changed value: the object grows about its centre to `scale` over
// half the time and shrinks back over the other half, on the tween service with its default easing.

#include <memory>

namespace rt {
class DisplayObject;
}

namespace handle {

class TweenManager {
 public:
  // Position and size are read when called; an object whose origin is its top-left corner, at scale 1,
  // grows about its centre.
  static void runTween(const std::shared_ptr<rt::DisplayObject>& display, double time = 1, double scale = 1.5);
};

}  // namespace handle
