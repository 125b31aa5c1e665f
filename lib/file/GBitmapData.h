#pragma once
// A bitmap node: one image. Its head adds the image mode, width, height and transparency; its body is the
// pixels as zlib (mode 0) or LZMA (mode 1), or an encoded image file (modes 2 to 17, PNG or JPEG), which
// decodes on a later turn of the frame loop into the same bitmap object and then dispatches
// "bitmapComplete". The node is an event source through an inner dispatcher that holds listeners strongly.

#include <memory>

#include "engine/display/BitmapData.h"
#include "engine/display/EventDispatcher.h"
#include "lib/file/GFileBase.h"

namespace lib {

class GBitmapData : public GFileBase {
  RT_CLASS(GBitmapData, GFileBase, "cn.zuv.data.file.GBitmapData")

 public:
  static std::shared_ptr<GBitmapData> create() { return std::make_shared<GBitmapData>(); }
  GBitmapData() { type = GFileType::bitmapData; }

  static constexpr int32_t compressBitmapZip = 0;
  static constexpr int32_t compressBitmap7z = 1;
  static constexpr int32_t compressByte = 2;
  static constexpr int32_t compressBytePNG = 3;
  static constexpr int32_t compressBytePNGSpeed = 4;
  static constexpr int32_t compressByteJPG100 = 5;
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
  // Frees the held bitmap's pixels (for everyone sharing it) and drops both holders and the source bytes.
  void disposeObj() override;

  // Packing: makes the node from a bitmap by the image mode.
  void setBitmapData(const std::shared_ptr<rt::BitmapData>& bitmap);
  // Starts decoding an encoded image file into the node.
  void setBodyUseFile(std::shared_ptr<rt::ByteArray> bytes);

  void addEventListener(std::string_view type, rt::Function listener, bool useCapture = false, int priority = 0);
  void removeEventListener(std::string_view type, const rt::Function& listener, bool useCapture = false);
  bool dispatchEvent(std::shared_ptr<rt::Event> event);
  bool hasEventListener(std::string_view type) const;
  bool willTrigger(std::string_view type) const;

 private:
  rt::EventDispatcher& dispatcher();

  std::shared_ptr<rt::EventDispatcher> dispatcher_;
};

}  // namespace lib
