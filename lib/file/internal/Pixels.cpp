/*
 * Creates bitmaps of checked size and moves their pixels from and to byte buffers.
 */
#include "lib/file/internal/Pixels.h"

#include <string>

#include "engine/value/Errors.h"
#include "lib/file/GFileError.h"

namespace lib::internal {

std::shared_ptr<rt::BitmapData> makeBitmap(uint32_t width, uint32_t height, bool transparent) {
  // The product is taken in 64 bits, as in 32 bits 65536 x 65536 would wrap to 0.
  if (width == 0 || height == 0 || width > rt::BitmapData::kMaxSide || height > rt::BitmapData::kMaxSide ||
      static_cast<int64_t>(width) * height > rt::BitmapData::kMaxPixels)
    throw GFileError("bitmap size " + std::to_string(width) + "x" + std::to_string(height) + " not allowed");
  auto bitmap = rt::BitmapData::create(static_cast<int>(width), static_cast<int>(height), transparent, 0);
  if (!bitmap->valid()) throw GFileError("bitmap " + std::to_string(width) + "x" + std::to_string(height) + " not made");
  return bitmap;
}

void readPixels(rt::BitmapData& bitmap, rt::ByteArray& in) {
  size_t need = static_cast<size_t>(bitmap.width()) * bitmap.height() * 4;
  // Checked before anything is touched: a 2x3 bitmap needs 24 bytes, and with fewer left both
  // bitmap and position stay as they were.
  if (in.bytesAvailable() < need) throw rt::RangeError("pixels past the end of the data");
  bitmap.setPixels(bitmap.rect(), in.data().subspan(in.position(), need));
  // Taking a span does not move the position, so it is advanced by hand.
  in.setPosition(in.position() + need);
}

std::vector<uint8_t> pixelBytes(const rt::BitmapData& bitmap) { return bitmap.getPixels(bitmap.rect()); }

}  // namespace lib::internal
