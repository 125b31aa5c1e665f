#pragma once
// A bitmap movie node: scales and the md5s of its frame nodes, looked up in its own list. Decodes to a
// BitmapMovieData with one slot per frame. Frames not decoded yet are awaited: each frame's "bitmapComplete"
// lowers the count, and at zero the movie is made and announced.

#include <string>
#include <vector>

#include "lib/file/BitmapMovieData.h"
#include "lib/file/GFileBase.h"
#include "lib/file/GFileEventSource.h"

namespace lib {

class GBitmapMovieDataFrameItem;

class GBitmapMovieData : public GFileBase, public GFileEventSource {
  RT_CLASS(GBitmapMovieData, GFileBase, "cn.zuv.data.file.GBitmapMovieData")

 public:
  static std::shared_ptr<GBitmapMovieData> create() { return std::make_shared<GBitmapMovieData>(); }
  GBitmapMovieData() { type = GFileType::bitmapMovieData; }

  static constexpr const char* kNoParentLog = "没有父级,搞毛啊!";
  static constexpr const char* kNotFoundLog =
      "没有获取到父级包含MD5的BitmapData对象,或者不属于GBitmapMovieDataFrameItem!";
  static constexpr const char* kEmptySlotLog = "这里逻辑错误啦!为什么啊!~~~!";

  std::vector<std::string> list;
  double scaleX = 1;
  double scaleY = 1;

  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
  // Packing: adds the frame, item and bitmap nodes to the parent (equal md5s once); the caller adds this.
  void setThis(const std::shared_ptr<BitmapMovieData>& movie, int32_t imageCompress = 0);

 private:
  std::shared_ptr<BitmapMovieData> makeMovie();
  void stopWaiting();
  void onFrameComplete(const rt::Value& event);

  // The frame nodes still awaited; their number is the awaited count.
  std::vector<std::shared_ptr<GBitmapMovieDataFrameItem>> waiting_;
};

}  // namespace lib
