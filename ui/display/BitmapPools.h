#pragma once
// The pools of the bitmap records: image items (50), movie frames (200) and frame lists (30). Returning a
// frame or a frame list returns its image items too (each item object once, as frames may share one).

#include <memory>

#include "lib/file/BitmapDataItem.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/file/BitmapMovieDataFrameItem.h"
#include "ui/display/RecordPool.h"

namespace ui {

using BitmapDataItem = lib::BitmapDataItem;
using BitmapMovieDataFrameItem = lib::BitmapMovieDataFrameItem;
using BitmapMovieData = lib::BitmapMovieData;

using BitmapDataItemPool = RecordPool<lib::BitmapDataItem, 50>;

class BitmapMovieDataFrameItemPool {
 public:
  static std::shared_ptr<lib::BitmapMovieDataFrameItem> instance() { return Pool::instance(); }
  // Resets the frame, returning its image item to the item pool.
  static void recover(const std::shared_ptr<lib::BitmapMovieDataFrameItem>& o);
  static void clear(const std::shared_ptr<lib::BitmapMovieDataFrameItem>& o);
  static uint32_t __m() { return Pool::__m(); }
  static void set__m(uint32_t capacity) { Pool::set__m(capacity); }

 private:
  using Pool = RecordPool<lib::BitmapMovieDataFrameItem, 200>;
};

class BitmapMovieDataPool {
 public:
  static std::shared_ptr<lib::BitmapMovieData> instance() { return Pool::instance(); }
  // Scales back to 1; every frame and each distinct image item go back to their pools.
  static void recover(const std::shared_ptr<lib::BitmapMovieData>& o);
  static void clear(const std::shared_ptr<lib::BitmapMovieData>& o);
  static uint32_t __m() { return Pool::__m(); }
  static void set__m(uint32_t capacity) { Pool::set__m(capacity); }

 private:
  using Pool = RecordPool<lib::BitmapMovieData, 30>;
};

}  // namespace ui
