#pragma once
// One frame of a bitmap movie: its labels and its placed image.

#include <memory>
#include <string>

#include "engine/value/NativeObject.h"
#include "lib/file/BitmapDataItem.h"

namespace lib {

class BitmapMovieDataFrameItem : public rt::NativeObject {
  RT_CLASS(BitmapMovieDataFrameItem, rt::NativeObject, "cn.zuv.ui.bitmap.BitmapMovieDataFrameItem")

 public:
  static std::shared_ptr<BitmapMovieDataFrameItem> instance() { return std::make_shared<BitmapMovieDataFrameItem>(); }

  std::string label;
  std::string frameLabel;
  std::shared_ptr<BitmapDataItem> data;

  void recover() {
    label.clear();
    frameLabel.clear();
    if (data) data->dispose();
    data.reset();
  }
  void dispose() { recover(); }
};

}  // namespace lib
