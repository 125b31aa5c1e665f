#pragma once
// MovieClipTool: stops a frame clip on a frame number or label and makes sure it stays there. Static.

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/value/Value.h"

namespace ui {

class MovieClipTool {
 public:
  // A value whose whole-number text equals it is a frame number, anything else a label. Gives up with a log
  // line after maxTimes + 1 attempts.
  static void gotoStop(const std::shared_ptr<rt::MovieClip>& mc, const rt::Value& str, int maxTimes = 50);
  // The frame number a scene value names, or 0 when it is a label.
  static int frameNumberOf(const rt::Value& scene);
};

}  // namespace ui
