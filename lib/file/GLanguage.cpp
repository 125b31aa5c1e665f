/*
 * Decodes a pack object and replaces its raw images with bitmaps; writing prefers the kept source
 * bytes to serialising again.
 */
#include "lib/file/GLanguage.h"

#include "engine/value/Object.h"
#include "lib/file/internal/Pixels.h"

namespace lib {

rt::Value GLanguage::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  b->setPosition(0);
  rt::Value value = b->readObject();
  b->setPosition(0);
  setObj(value);
  if (rt::Object* pack = value.asObject()) {
    for (const auto& entry : pack->entries()) {
      rt::Object* item = entry.second.asObject();
      if (!item || item->get("type").toString() != "img") continue;
      auto data = item->get("data").byteArrayRef();
      // An entry marked as an image but without a byte buffer stays as it was read.
      if (!data) continue;
      data->setPosition(0);
      // The two sizes take bytes 0 to 3, so the pixel read starts at byte 4.
      uint32_t width = data->readUnsignedShort();
      uint32_t height = data->readUnsignedShort();
      auto bitmap = internal::makeBitmap(width, height, true);
      internal::readPixels(*bitmap, *data);
      item->set("data", bitmap);
    }
  }
  return value;
}

std::shared_ptr<CustomByteArray> GLanguage::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  auto out = CustomByteArray::create();
  out->writeObject(obj());
  out->setPosition(0);
  return out;
}

}  // namespace lib
