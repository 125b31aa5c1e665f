#pragma once
// A bitmap-item node: an offset and the md5 of the bitmap node it shows, looked up in its list and the
// lists above. Decodes to a BitmapDataItem. Announces "bitmapComplete" whenever it gets its record, so a frame
// node decoded before it can finish.

#include "lib/file/BitmapDataItem.h"
#include "lib/file/GFileBase.h"
#include "lib/file/GFileEventSource.h"

namespace lib {

class GBitmapData;

class GBitmapDataItem : public GFileBase, public GFileEventSource {
  RT_CLASS(GBitmapDataItem, GFileBase, "cn.zuv.data.file.GBitmapDataItem")

 public:
  static std::shared_ptr<GBitmapDataItem> create() { return std::make_shared<GBitmapDataItem>(); }
  GBitmapDataItem() { type = GFileType::bitmapDataItem; }

  static constexpr const char* kNotFoundLog = "没有获取到父级包含MD5的BitmapData对象,或者不属于GBitmapData!";
  static constexpr const char* kPackSkipLog = "打包MovieData减少尺寸,绕开";

  int32_t x = 0;
  int32_t y = 0;
  std::string bitmapMD5;

  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
  // Packing: makes this node and its bitmap node (added to the parent unless its md5 is there already).
  void setThis(const std::shared_ptr<BitmapDataItem>& item, int32_t imageCompress = 0);

 private:
  void onBitmapComplete(const rt::Value& event);
  std::shared_ptr<GBitmapData> waitingFor_;
};

}  // namespace lib
