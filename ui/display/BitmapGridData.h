#pragma once
// BitmapGridData: a source cut into tiles, rows top to bottom, each row's tiles left to right.

#include <memory>
#include <vector>

#include "engine/display/BitmapData.h"

namespace ui {

struct BitmapGridData {
  int row = 0;
  int column = 0;
  int validWidth = 0;   // from the source's origin to its right edge, scaled
  int validHeight = 0;  // likewise to its bottom edge
  int gridWidth = 0;
  int gridHeight = 0;
  std::vector<std::vector<std::shared_ptr<rt::BitmapData>>> gridBitDataArray;
};

}  // namespace ui
