#pragma once
// Finding what the road taps on the stage: objects by type or name in a tree, whether one shows, and the
// middle of where it is drawn.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Stage.h"

namespace road {

// The first object of type T in the tree under `object`, depth first.
template <typename T>
std::shared_ptr<T> findIn(const std::shared_ptr<rt::DisplayObject>& object) {
  if (!object) return nullptr;
  if (auto hit = std::dynamic_pointer_cast<T>(object)) return hit;
  const auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object);
  if (!container) return nullptr;
  for (const auto& child : container->children())
    if (auto hit = findIn<T>(child)) return hit;
  return nullptr;
}

// Every object of type T in the tree under `object`, depth first.
template <typename T>
void allIn(const std::shared_ptr<rt::DisplayObject>& object, std::vector<std::shared_ptr<T>>& out) {
  if (!object) return;
  if (auto hit = std::dynamic_pointer_cast<T>(object)) out.push_back(hit);
  if (const auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object))
    for (const auto& child : container->children()) allIn<T>(child, out);
}

// On the display, and neither it nor any parent hidden.
inline bool shown(const rt::DisplayObject& object) {
  if (!object.stage()) return false;
  for (const rt::DisplayObject* o = &object; o; o = o->parent().get())
    if (!o->visible() || o->alpha() <= 0) return false;
  return true;
}

inline std::optional<rt::Point> centreOf(const rt::DisplayObject* object) {
  if (!object || !shown(*object)) return std::nullopt;
  const auto stage = object->stage();
  const rt::Rectangle b = object->getBounds(stage);
  if (b.width <= 0 || b.height <= 0) return std::nullopt;
  return rt::Point{b.x + b.width / 2, b.y + b.height / 2};
}
inline std::optional<rt::Point> centreOf(const std::shared_ptr<rt::DisplayObject>& object) { return centreOf(object.get()); }

// The first object named `name` in the tree under `object`, depth first.
inline std::shared_ptr<rt::DisplayObject> namedIn(const std::shared_ptr<rt::DisplayObject>& object, std::string_view name) {
  if (!object) return nullptr;
  if (object->name() == name) return object;
  const auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object);
  if (!container) return nullptr;
  for (const auto& child : container->children())
    if (auto hit = namedIn(child, name)) return hit;
  return nullptr;
}

}  // namespace road
