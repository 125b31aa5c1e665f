#pragma once
// A widget found by its name under a screen, the way the tests find what a player sees.

#include <memory>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"

namespace view::alliance::testing {

// The first widget named `name` under `root`, depth first, as the type asked for; null when there is none.
template <typename T = rt::DisplayObject>
std::shared_ptr<T> named(const rt::DisplayObjectContainer& root, std::string_view name) {
  for (int i = 0; i < root.numChildren(); ++i) {
    auto child = root.getChildAt(i);
    if (!child) continue;
    if (child->name() == name)
      if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
    if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
      if (auto found = named<T>(*inner, name)) return found;
  }
  return nullptr;
}

}  // namespace view::alliance::testing
