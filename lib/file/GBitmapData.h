#pragma once
// A bitmap node: one image. Its head adds the image mode, width, height and transparency; its body is the
// pixels as zlib (mode 0) or LZMA (mode 1), or an encoded image file (modes 2 to 17, PNG or JPEG), which
// decodes on a worker and lands on a later turn of the frame loop in the same bitmap object, then dispatches
// "bitmapComplete". The node is an event source (GFileEventSource).

#include <memory>

#include "engine/display/BitmapData.h"
#include "lib/file/GFileBase.h"
#include "lib/file/GFileEventSource.h"

namespace rt {
class DecodeJob;
}  // namespace rt

namespace lib {

class GBitmapData : public GFileBase, public GFileEventSource {
  RT_CLASS(GBitmapData, GFileBase, "cn.zuv.data.file.GBitmapData")

 public:
  static std::shared_ptr<GBitmapData> create() { return std::make_shared<GBitmapData>(); }
  GBitmapData() { type = GFileType::bitmapData; }

  static constexpr int32_t compressBitmapZip = 0;
  static constexpr int32_t compressBitmap7z = 1;
  static constexpr int32_t compressByte = 2;
  static constexpr int32_t compressBytePNG = 3;
  static constexpr int32_t compressBytePNGSpeed = 4;
  // JPEG files of quality 100 down to 10, made by a packing tool; the client only decodes them.
  static constexpr int32_t compressByteJPG100 = 5;
  static constexpr int32_t compressByteJPG95 = 6;
  static constexpr int32_t compressByteJPG90 = 7;
  static constexpr int32_t compressByteJPG85 = 8;
  static constexpr int32_t compressByteJPG80 = 9;
  static constexpr int32_t compressByteJPG75 = 10;
  static constexpr int32_t compressByteJPG70 = 11;
  static constexpr int32_t compressByteJPG60 = 12;
  static constexpr int32_t compressByteJPG50 = 13;
  static constexpr int32_t compressByteJPG40 = 14;
  static constexpr int32_t compressByteJPG30 = 15;
  static constexpr int32_t compressByteJPG20 = 16;
  static constexpr int32_t compressByteJPG10 = 17;
  static constexpr const char* kPngBridge = "SDK3.7 压缩PNG";
  static constexpr const char* kNoPngLog = "SDK3.7 压缩PNG 没有返回内容,必须在有SDK 3.7 以上版本进行本操作!";

  // Decode kept source bytes when the object is asked for and none is held.
  static bool zipSaveByte;

  uint32_t width = 0;
  uint32_t height = 0;
  bool transparent = true;
  int32_t imageCompress = 0;

  rt::Value obj() override;
  std::shared_ptr<rt::BitmapData> bitmap() { return obj().nativeRef<rt::BitmapData>(); }

  std::shared_ptr<CustomByteArray> getHeadByte() override;
  void setHeadByte(rt::ByteArray& b) override;
  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
  // Frees the held bitmap's pixels (for everyone sharing it), drops both holders and the source bytes, and
  // cancels a decoding still pending, so nothing lands in the node and no "bitmapComplete" follows.
  void disposeObj() override;

  // Packing: makes the node from a bitmap by the image mode.
  void setBitmapData(const std::shared_ptr<rt::BitmapData>& bitmap);
  // Starts decoding an encoded image file into the node.
  void setBodyUseFile(std::shared_ptr<rt::ByteArray> bytes);
  // An encoded file decodes on a later turn of the loop; whoever reads its pixels before then (an icon cut
  // from it) decodes it now, and the later turn has nothing left to do.
  void decodeNow();
  bool decodePending() const { return pendingJob_ != nullptr; }

 private:
  void takeDecoded(const std::shared_ptr<rt::BitmapData>& decoded);
  std::shared_ptr<rt::DecodeJob> pendingJob_;
};

}  // namespace lib
