#pragma once
// BitmapDataGetId: ids of images from their pixels (A, R, G, B bytes, straight, row by row). Ids are only
// made while useCRC is on; by default images have no id and the registry merges nothing.

#include <cstdint>
#include <string>

#include "engine/display/BitmapData.h"

namespace ui {

class BitmapDataGetId {
 public:
  static bool useCRC;
  // The CRC-32 as decimal digits while useCRC is on; otherwise "".
  static std::string getBitmapDataId(const rt::BitmapData& data);
  static uint32_t getCRC32(const rt::BitmapData& data);
  static std::string getMD5(const rt::BitmapData& data);
};

}  // namespace ui
