#pragma once
// The type codes of the container format's nodes. Each reader maps codes to classes itself (a list's
// child table and a package differ), so these are plain numbers, not an enum.

#include <cstdint>

namespace lib {

class GFileType {
 public:
  static constexpr int32_t byte = 0;
  static constexpr int32_t AMF = 1;
  static constexpr int32_t AMFList = 2;
  static constexpr int32_t bitmapData = 3;
  static constexpr int32_t bitmapDataItem = 4;
  static constexpr int32_t bitmapMovieData = 5;
  static constexpr int32_t bitmapMovieDataFrameItem = 6;
  static constexpr int32_t blank = 7;
  static constexpr int32_t listBase = 8;
  static constexpr int32_t language = 9;
  static constexpr int32_t packageBox = 10;
  static constexpr int32_t MP3 = 11;
  static constexpr int32_t MP3Asset = 12;
  static constexpr int32_t AMFListConfig = 13;
};

}  // namespace lib
