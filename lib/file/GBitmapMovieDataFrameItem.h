#pragma once
// A frame node of a bitmap movie: its labels and the md5 of its bitmap-item node, looked up in its own
// list only. Decodes to a BitmapMovieDataFrameItem.

#include "lib/file/BitmapMovieDataFrameItem.h"
#include "lib/file/GFileBase.h"

namespace lib {

class GBitmapMovieDataFrameItem : public GFileBase {
  RT_CLASS(GBitmapMovieDataFrameItem, GFileBase, "cn.zuv.data.file.GBitmapMovieDataFrameItem")

 public:
  static std::shared_ptr<GBitmapMovieDataFrameItem> create() { return std::make_shared<GBitmapMovieDataFrameItem>(); }
  GBitmapMovieDataFrameItem() { type = GFileType::bitmapMovieDataFrameItem; }

  static constexpr const char* kNotFoundLog =
      "没有获取到父级包含MD5的BitmapData对象,或者不属于GBitmapDataItem!";

  std::string label;
  std::string frameLabel;
  std::string itemMD5;

  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
  void setThis(const std::shared_ptr<BitmapMovieDataFrameItem>& frame, int32_t imageCompress = 0);
};

}  // namespace lib
