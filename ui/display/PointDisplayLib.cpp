/*
 * Finds displays by grid cell through a list of weak references, each paired with a text key.
 * Registration stores the exact point, while look-up rounds down to a cell corner, so only
 * displays registered on a corner can be hit.
 */
#include "ui/display/PointDisplayLib.h"

#include <algorithm>
#include <cmath>

#include "ui/display/PointVarsLib.h"

namespace ui {

void PointDisplayLib::pushDisplay(const std::shared_ptr<rt::DisplayObject>& display, int32_t localX, int32_t localY) {
  if (!display) return;
  // One sweep drops dead displays and this display's old key. The new entry goes last, so in a
  // shared cell the earliest registered live display wins.
  std::erase_if(entries_, [&](const Entry& e) { return e.display.expired() || e.display.lock() == display; });
  entries_.push_back({display, pointKey(localX, localY)});
}

std::shared_ptr<rt::DisplayObject> PointDisplayLib::getDisplay(double localX, double localY) const {
  if (width_ == 0 || height_ == 0) return nullptr;
  // With width 50, 120 becomes 100 and -10 becomes -50.
  const std::string key = pointKey(int64_t(std::floor(localX / width_)) * width_,
                                   int64_t(std::floor(localY / height_)) * height_);
  for (const auto& e : entries_)
    if (e.key == key)
      if (auto d = e.display.lock()) return d;
  return nullptr;
}

std::vector<std::shared_ptr<rt::DisplayObject>> PointDisplayLib::getAllDisplay() const {
  std::vector<std::shared_ptr<rt::DisplayObject>> out;
  for (const auto& e : entries_)
    if (auto d = e.display.lock()) out.push_back(std::move(d));
  return out;
}

void PointDisplayLib::getAllDisplayXY(const rt::DisplayObjectContainer& container) {
  entries_.clear();
  // Negative positions keep their sign here, so such children stay findable.
  for (const auto& child : container.children())
    pushDisplay(child, int32_t(std::floor(child->x())), int32_t(std::floor(child->y())));
}

}  // namespace ui
