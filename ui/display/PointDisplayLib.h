#pragma once
// PointDisplayLib: a grid table from display objects to the cell corner they were registered at, for hit
// tests by cell. Displays are held weakly; a display has one key, so registering it again moves it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"

namespace ui {

class PointDisplayLib {
 public:
  PointDisplayLib(int32_t displayWidth, int32_t displayHeight) : width_(displayWidth), height_(displayHeight) {}

  int32_t displayWidth() const { return width_; }
  int32_t displayHeight() const { return height_; }

  void pushDisplay(const std::shared_ptr<rt::DisplayObject>& display, int32_t localX, int32_t localY);
  // A display registered at the corner of the cell holding the point; null when none.
  std::shared_ptr<rt::DisplayObject> getDisplay(double localX, double localY) const;
  std::vector<std::shared_ptr<rt::DisplayObject>> getAllDisplay() const;
  // Empties the table and registers every child under the floor of its position.
  void getAllDisplayXY(const rt::DisplayObjectContainer& container);
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<rt::DisplayObject> display;
    std::string key;
  };
  int32_t width_;
  int32_t height_;
  mutable std::vector<Entry> entries_;
};

}  // namespace ui
