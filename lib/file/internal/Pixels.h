#pragma once
// Bitmaps to and from the packs' pixel form: 4 bytes per pixel, alpha, red, green, blue, not
// premultiplied, rows from the top. Sizes come from data, so they are checked before anything is allocated.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/value/ByteArray.h"

namespace lib::internal {

// A bitmap of every pixel 0. Raises GFileError for a size of 0 or past the platform's bitmap limits.
std::shared_ptr<rt::BitmapData> makeBitmap(uint32_t width, uint32_t height, bool transparent);
// Copies width x height pixels from `in` at its position; raises rt::RangeError when fewer remain.
void readPixels(rt::BitmapData& bitmap, rt::ByteArray& in);
std::vector<uint8_t> pixelBytes(const rt::BitmapData& bitmap);

}  // namespace lib::internal
