#pragma once
// A frame node of a bitmap movie: its labels and the md5 of its bitmap-item node, looked up in its own
// list only. Decodes to a BitmapMovieDataFrameItem. A frame whose item is not decoded yet waits for the
// item's "bitmapComplete", then makes its record and announces its own, so a movie waiting on it finishes.

#include "lib/file/BitmapMovieDataFrameItem.h"
#include "lib/file/GFileBase.h"
#include "lib/file/GFileEventSource.h"

namespace lib {

class GBitmapDataItem;

class GBitmapMovieDataFrameItem : public GFileBase, public GFileEventSource {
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

 private:
  std::shared_ptr<BitmapMovieDataFrameItem> makeFrame(const std::shared_ptr<BitmapDataItem>& record);
  void stopWaiting();
  void onItemComplete(const rt::Value& event);

  std::shared_ptr<GBitmapDataItem> waitingFor_;
};

}  // namespace lib
