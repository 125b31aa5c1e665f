#pragma once
// One placed image: an offset and the bitmap, or the bitmap node to read it from on first use. The bitmap
// display records (this one, BitmapMovieDataFrameItem and BitmapMovieData) are what decoding the bitmap
// nodes yields; the display classes play them.

#include <memory>

#include "engine/display/BitmapData.h"
#include "engine/value/NativeObject.h"

namespace lib {

class GBitmapData;

class BitmapDataItem : public rt::NativeObject {
  RT_CLASS(BitmapDataItem, rt::NativeObject, "cn.zuv.ui.bitmap.BitmapDataItem")

 public:
  static std::shared_ptr<BitmapDataItem> instance() { return std::make_shared<BitmapDataItem>(); }

  double x = 0;
  double y = 0;
  // Where the image is read from when first asked for; cleared once read.
  std::shared_ptr<GBitmapData> gBitmapData;

  // The image; without one and with gBitmapData set, asks that node's list for its object first.
  std::shared_ptr<rt::BitmapData> bitmapData();
  void setBitmapData(std::shared_ptr<rt::BitmapData> bitmap) { bitmapData_ = std::move(bitmap); }

  // Resets the record without freeing the image data.
  void recover();
  void dispose() { recover(); }

 private:
  std::shared_ptr<rt::BitmapData> bitmapData_;
};

}  // namespace lib
