/*
 * Queues two tweens at once, one growing the object and a delayed one restoring its starting
 * position at scale 1.
 */
#include "game/handle/TweenManager.h"

#include "engine/display/DisplayObject.h"
#include "engine/tween/TweenManager.h"
#include "frame/g.h"

namespace handle {

void TweenManager::runTween(const std::shared_ptr<rt::DisplayObject>& display, double time, double scale) {
  if (!display) return;
  const double x = display->x();
  const double y = display->y();
  const double width = display->width();
  const double height = display->height();
  const double half = time / 2;

  rt::TweenVars grow;
  // With x 20, width 100 and scale 1.5, x goes to -5; the 150 wide result keeps its centre at 70.
  grow.set("x", x - width * (scale - 1) / 2).set("y", y - height * (scale - 1) / 2);
  grow.set("scaleX", scale).set("scaleY", scale);
  // Both tweens share one target, so neither may overwrite the other.
  grow.overwrite = rt::TweenOverwrite::None;
  rt::TweenVars back;
  back.set("x", x).set("y", y).set("scaleX", 1).set("scaleY", 1);
  back.delay = half;
  back.overwrite = rt::TweenOverwrite::None;
  auto& service = frame::g::tweens();
  service.to(display, half, std::move(grow));
  service.to(display, half, std::move(back));
}

}  // namespace handle
