/*
 * Keeps the buildings' current anchor points: x stays as constructed, while y is worked out afresh
 * from the id at each scale change.
 */
#include "game/view/home/HomeBgPoint.h"

namespace view::home {

HomeBgPoint::HomeBgPoint() {
  for (int id = 0; id < kBuildings; ++id) {
    const Anchor& a = kAnchors[static_cast<size_t>(id)];
    p_[static_cast<size_t>(id)].set(a.x, a.y);
  }
}

void HomeBgPoint::setScaleY(double value) {
  for (int id = 0; id < kBuildings; ++id) p_[static_cast<size_t>(id)].y = anchorY(id, value);
}

}  // namespace view::home
