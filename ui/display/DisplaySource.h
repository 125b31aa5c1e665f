#pragma once
// What the rasterisers and caches take as a source: a display object, or a registered class that is
// instantiated (through the class registry) when it must be drawn.

#include <memory>
#include <type_traits>

#include "engine/display/DisplayObject.h"
#include "engine/value/NativeObject.h"

namespace ui {

struct DisplaySource {
  DisplaySource() = default;
  template <typename T>
  requires std::is_base_of_v<rt::DisplayObject, T>
  DisplaySource(std::shared_ptr<T> d) : display(std::move(d)) {}  // NOLINT: implicit
  static DisplaySource ofClass(const rt::ClassInfo& info) {
    DisplaySource s;
    s.classInfo = &info;
    return s;
  }

  std::shared_ptr<rt::DisplayObject> display;
  const rt::ClassInfo* classInfo = nullptr;

  bool empty() const { return !display && !classInfo; }
  // The identity used as a cache key.
  const void* key() const { return display ? static_cast<const void*>(display.get()) : classInfo; }
  // The display itself, or a new instance of the class; null when the class makes no display object.
  std::shared_ptr<rt::DisplayObject> resolve() const;
};

}  // namespace ui
