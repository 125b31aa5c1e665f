#pragma once
// The framed box the alert's buttons and panel are drawn as.

#include <cstdint>

#include "engine/display/Graphics.h"
#include "engine/display/Sprite.h"

namespace ui::internal {

// A box of w x h: a `line`-coloured frame 2 pixels wide around a `fill`-coloured inside.
inline void drawFramed(rt::Sprite& s, double w, double h, uint32_t fill, uint32_t line) {
  auto& g = s.graphics();
  g.clear();
  // Fills only, so the measured size is exactly w x h.
  g.beginFill(line);
  g.drawRect(0, 0, w, h);
  g.endFill();
  g.beginFill(fill);
  g.drawRect(2, 2, w - 4, h - 4);
  g.endFill();
}

}  // namespace ui::internal
