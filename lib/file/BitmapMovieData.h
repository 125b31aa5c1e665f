#pragma once
// A bitmap movie: its frames in order (a slot stays null for a frame that could not be resolved) and its
// scales.

#include <memory>
#include <vector>

#include "engine/value/NativeObject.h"
#include "lib/file/BitmapMovieDataFrameItem.h"

namespace lib {

class BitmapMovieData : public rt::NativeObject {
  RT_CLASS(BitmapMovieData, rt::NativeObject, "cn.zuv.ui.bitmap.BitmapMovieData")

 public:
  static std::shared_ptr<BitmapMovieData> instance() { return std::make_shared<BitmapMovieData>(); }

  std::vector<std::shared_ptr<BitmapMovieDataFrameItem>> data;
  double scaleX = 1;
  double scaleY = 1;

  void recover() {
    scaleX = scaleY = 1;
    for (auto& frame : data)
      if (frame) frame->dispose();
    data.clear();
  }
  void dispose() { recover(); }
};

}  // namespace lib
