#pragma once
// The kit's alerts on the display (the connection's retry choice among them), outermost first: what the
// scripted runs of the client report or answer.

#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace road {

inline void collectAlerts(const std::shared_ptr<rt::DisplayObject>& object,
                          std::vector<std::shared_ptr<rt::DisplayObject>>& out) {
  if (!object) return;
  if (object->classInfo().shortName() == "Alert") {
    out.push_back(object);
    return;
  }
  if (const auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object))
    for (const auto& child : container->children()) collectAlerts(child, out);
}

}  // namespace road
