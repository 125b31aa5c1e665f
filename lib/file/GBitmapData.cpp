#include "lib/file/GBitmapData.h"

#include "engine/base/ClassWideState.h"
#include "engine/crypto/Md5.h"
#include "engine/render/ImageDecoder.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "lib/file/GFileEvent.h"
#include "lib/file/internal/BodyCodec.h"
#include "lib/file/internal/Pixels.h"

namespace lib {

bool GBitmapData::zipSaveByte = false;

namespace {

size_t pixelBound(uint32_t width, uint32_t height) {
  // Extra bytes after the pixels are ignored, so allow a little more than the head's size.
  return static_cast<size_t>(width) * height * 4 + 4096;
}

}  // namespace

rt::Value GBitmapData::obj() {
  rt::Value held = GFileBase::obj();
  if (!held.isNullish() || !zipSaveByte || !sourceByte) return held;
  try {
    setBodyByte(sourceByte);
    sourceByte.reset();
  } catch (const std::exception& e) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, e.what());
  }
  return GFileBase::obj();
}

std::shared_ptr<CustomByteArray> GBitmapData::getHeadByte() {
  auto out = CustomByteArray::create();
  writeBaseHead(*out);
  out->_w_Uint8(static_cast<uint32_t>(imageCompress));
  out->_w_Uint16(width);
  out->_w_Uint16(height);
  out->writeBoolean(transparent);
  out->setPosition(0);
  return out;
}

void GBitmapData::setHeadByte(rt::ByteArray& b) {
  readBaseHead(b);
  imageCompress = static_cast<int32_t>(b.readUnsignedByte());
  width = b.readUnsignedShort();
  height = b.readUnsignedShort();
  transparent = b.readBoolean();
}

rt::Value GBitmapData::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  auto bitmap = internal::makeBitmap(width, height, transparent);
  if (imageCompress == compressBitmapZip || imageCompress == compressBitmap7z) {
    auto pixels = internal::uncompressBody(imageCompress == compressBitmapZip ? 1 : 3, b->data(),
                                           pixelBound(width, height));
    internal::readPixels(*bitmap, *pixels);
    setObj(bitmap);
  } else {
    setObj(bitmap);
    setBodyUseFile(b);
  }
  return bitmap;
}

void GBitmapData::setBodyUseFile(std::shared_ptr<rt::ByteArray> bytes) {
  if (isBuilder && imageCompress == compressByte) {
    bytes->setPosition(0);
    sourceByte = bytes;
  }
  std::weak_ptr<GBitmapData> weak = sharedAs(this);
  rt::decodeBitmapData(bytes->bytes(), [weak](rt::Result<std::shared_ptr<rt::BitmapData>> result) {
    auto self = weak.lock();
    if (!self || !result.ok()) return;  // an unreadable file keeps the blank bitmap
    const auto& decoded = result.value();
    if (auto held = self->bitmap()) {
      held->copyPixels(*decoded, decoded->rect(), {0, 0});
    } else {
      self->setObj(decoded);
      self->width = static_cast<uint32_t>(decoded->width());
      self->height = static_cast<uint32_t>(decoded->height());
      self->transparent = decoded->transparent();
    }
    if (self->isBuilder && !self->sourceByte) {
      auto pixels = internal::pixelBytes(*self->bitmap());
      if (self->imageCompress == compressBitmapZip) self->sourceByte = internal::compressBody(1, pixels);
      else if (self->imageCompress == compressBitmap7z) self->sourceByte = internal::compressBody(3, pixels);
    }
    self->dispatchEvent(GFileEvent::create(GFileEvent::BITMAPCOMPLETE, self));
  }, frame::g::loop());
}

std::shared_ptr<CustomByteArray> GBitmapData::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  auto held = bitmap();
  if (held && (imageCompress == compressBitmapZip || imageCompress == compressBitmap7z))
    return internal::compressBody(imageCompress == compressBitmapZip ? 1 : 3, internal::pixelBytes(*held));
  return CustomByteArray::create();
}

void GBitmapData::disposeObj() {
  if (auto held = bitmap()) held->dispose();
  strong_ = rt::Value();
  weak_.clear();
  sourceByte.reset();
}

void GBitmapData::setBitmapData(const std::shared_ptr<rt::BitmapData>& source) {
  width = static_cast<uint32_t>(source->width());
  height = static_cast<uint32_t>(source->height());
  transparent = source->transparent();
  setObj(source);
  std::shared_ptr<rt::ByteArray> made = CustomByteArray::create();
  if (imageCompress == compressBitmapZip) {
    made = internal::compressBody(1, internal::pixelBytes(*source));
  } else if (imageCompress == compressBitmap7z) {
    made = internal::compressBody(3, internal::pixelBytes(*source));
  } else if (imageCompress == compressBytePNG || imageCompress == compressBytePNGSpeed) {
    auto answers = frame::g::event().runEventBridge(kPngBridge, rt::Value(source),
                                                    imageCompress == compressBytePNGSpeed);
    if (!answers.empty()) {
      made = answers.front().byteArrayRef();
    } else if (frame::g::log().isLog) {
      frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kNoPngLog);
    }
  }
  sourceByte = made;
  if (made) {
    md5 = rt::md5Hex(made->data());
    made->setPosition(0);
  }
}

}  // namespace lib

RT_CLASS_WIDE_STATE([] { ::lib::GBitmapData::zipSaveByte = false; });
