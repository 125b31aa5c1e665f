#pragma once
// BitmapDisplayLib: rasterised classes and display objects, one table per scale. Every caller of the same
// source and scale shares one item; the tables only grow, so nobody returns those items or frees their
// images.

#include <memory>
#include <string_view>

#include "ui/display/BitmapPools.h"
#include "ui/display/DisplaySource.h"

namespace ui {

class BitmapDisplayLib {
 public:
  // Null for an empty source or a class whose instances are not display objects (nothing is cached then).
  static std::shared_ptr<BitmapDataItem> getBitmap(const DisplaySource& obj, bool saveThis = true, double scale = 1,
                                                   bool smoothing = true, std::string_view quality = "best",
                                                   bool pushInLib = true);
  static void resetForTesting();
};

}  // namespace ui
