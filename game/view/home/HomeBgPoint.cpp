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

std::array<int32_t, kBuildings> HomeBgPoint::pointLib() const {
  std::array<int32_t, kBuildings> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = kAnchors[i].y;
  return out;
}

}  // namespace view::home
