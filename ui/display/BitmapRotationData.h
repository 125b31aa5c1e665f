#pragma once
// BitmapRotationData: one rasterisation per whole degree, indexed by the angle 0 to 359.

#include <array>
#include <memory>

#include "ui/display/BitmapPools.h"

namespace ui {

struct BitmapRotationDataItem {
  int rotation = 0;
  std::shared_ptr<BitmapDataItem> data;
};

struct BitmapRotationData {
  std::array<BitmapRotationDataItem, 360> data;

  // The entry of the angle; any integer angle, negative ones included, maps into 0 to 359 first.
  static std::shared_ptr<BitmapDataItem> getRotation(const BitmapRotationData& rotationData, int rotation) {
    int index = rotation % 360;
    if (index < 0) index += 360;
    return rotationData.data[size_t(index)].data;
  }
};

}  // namespace ui
