#pragma once
// HomeBgPoint: where the nine buildings stand on the plaza picture (their feet, relative to its top-left
// corner) and how large each plate is drawn. The anchors' y follow the plaza picture's vertical scale.

#include <array>

#include "game/view/home/HomeLayout.h"
#include "ui/display/MPoint.h"

namespace view::home {

class HomeBgPoint {
 public:
  HomeBgPoint();

  // Each anchor's y becomes its base y times the value, truncated.
  void setScaleY(double value);

  const ui::MPoint& p(int id) const { return p_[static_cast<size_t>(id)]; }
  double s(int id) const { return kAnchors[static_cast<size_t>(id)].scale; }

 private:
  std::array<ui::MPoint, kBuildings> p_;
};

}  // namespace view::home
