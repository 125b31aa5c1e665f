#pragma once
// ImageEncoder: the whole image as a PNG file in a new byte buffer, its position left at the end.

#include <memory>

#include "engine/display/BitmapData.h"
#include "engine/value/ByteArray.h"

namespace ui {

class ImageEncoder {
 public:
  // Null when the image cannot be encoded (invalid or disposed). fastCompression is accepted; the encoder
  // has one level.
  static std::shared_ptr<rt::ByteArray> getPNGByte(const rt::BitmapData& bmd, bool fastCompression = false);
};

}  // namespace ui
