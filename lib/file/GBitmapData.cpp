#include "lib/file/GBitmapData.h"

#include "engine/app/FrameLoop.h"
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
  // The decoding starts now on a worker; the next turn takes its pixels, unless decodeNow took them first.
  auto job = rt::startDecode(bytes->bytes());
  pendingJob_ = job;
  std::weak_ptr<GBitmapData> weak = sharedAs(this);
  frame::g::loop().post([weak, job] {
    auto self = weak.lock();
    // Decoded already (decodeNow), disposed, or given other bytes since.
    if (!self || self->pendingJob_ != job) return;
    self->pendingJob_.reset();
    auto result = job->take();
    if (!result.ok()) return;  // an unreadable file keeps the blank bitmap
    self->takeDecoded(result.value());
  });
}

void GBitmapData::decodeNow() {
  if (!pendingJob_) return;
  const auto job = std::move(pendingJob_);
  pendingJob_.reset();
  auto result = job->take();
  if (result.ok()) takeDecoded(result.value());  // an unreadable file keeps the blank bitmap
}

void GBitmapData::takeDecoded(const std::shared_ptr<rt::BitmapData>& decoded) {
  if (auto held = bitmap()) {
    held->copyPixels(*decoded, decoded->rect(), {0, 0});
  } else {
    setObj(decoded);
    width = static_cast<uint32_t>(decoded->width());
    height = static_cast<uint32_t>(decoded->height());
    transparent = decoded->transparent();
  }
  if (isBuilder && !sourceByte) {
    auto pixels = internal::pixelBytes(*bitmap());
    if (imageCompress == compressBitmapZip) sourceByte = internal::compressBody(1, pixels);
    else if (imageCompress == compressBitmap7z) sourceByte = internal::compressBody(3, pixels);
  }
  dispatchEvent(GFileEvent::create(GFileEvent::BITMAPCOMPLETE, sharedAs(this)));
}

std::shared_ptr<CustomByteArray> GBitmapData::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  auto held = bitmap();
  if (held && (imageCompress == compressBitmapZip || imageCompress == compressBitmap7z))
    return internal::compressBody(imageCompress == compressBitmapZip ? 1 : 3, internal::pixelBytes(*held));
  return CustomByteArray::create();
}

void GBitmapData::disposeObj() {
  // A decoding still under way would put the picture back into the emptied node and announce it.
  if (pendingJob_) {
    pendingJob_->cancel();
    pendingJob_.reset();
  }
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
