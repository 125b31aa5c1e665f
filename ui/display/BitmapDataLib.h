#pragma once
// BitmapDataLib: the registry of images and their ids, weakly keyed: registering never keeps an image
// alive. An image whose id equals that of one registered before is swapped for the earlier one.

#include <memory>
#include <string>

#include "engine/display/BitmapData.h"

namespace ui {

class BitmapDataLib {
 public:
  // The image to use: the given one, or an equal one registered before; null for null.
  static std::shared_ptr<rt::BitmapData> push(const std::shared_ptr<rt::BitmapData>& bitmapData);
  static std::string getID(const std::shared_ptr<rt::BitmapData>& bitmapData);
  static void resetForTesting();
};

}  // namespace ui
