/*
 * Encodes through rt::encodePng and copies the result into a fresh buffer, which is created only
 * after encoding succeeds.
 */
#include "ui/display/ImageEncoder.h"

#include "engine/render/ImageDecoder.h"

namespace ui {

std::shared_ptr<rt::ByteArray> ImageEncoder::getPNGByte(const rt::BitmapData& bmd, bool /*fastCompression*/) {
  auto bytes = rt::encodePng(bmd);
  if (!bytes.ok()) return nullptr;
  auto out = rt::ByteArray::create();
  out->writeBytes(bytes.value());
  return out;
}

}  // namespace ui
