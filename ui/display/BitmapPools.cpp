/*
 * Takes frame lists apart from the inside out: the image item leaves its frame, the frame is
 * returned, then the emptied list.
 */
#include "ui/display/BitmapPools.h"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

void releaseFrames(lib::BitmapMovieData& list, bool pool) {
  std::vector<lib::BitmapDataItem*> seen;
  for (auto& frame : list.data) {
    if (!frame) continue;
    // Detaching first means the frame's own recover finds no item left to return, so a shared item
    // cannot go back once per frame.
    auto item = std::move(frame->data);
    frame->data.reset();
    // With frames holding items A, A, B, the second A is found in seen and skipped.
    if (item && std::find(seen.begin(), seen.end(), item.get()) == seen.end()) {
      seen.push_back(item.get());
      if (pool) BitmapDataItemPool::recover(item);
      else item->recover();
    }
    if (pool) BitmapMovieDataFrameItemPool::recover(frame);
    else frame->recover();
  }
  list.data.clear();
  list.scaleX = list.scaleY = 1;
}

}  // namespace

void BitmapMovieDataFrameItemPool::recover(const std::shared_ptr<lib::BitmapMovieDataFrameItem>& o) {
  if (!o) return;
  if (auto item = std::move(o->data)) BitmapDataItemPool::recover(item);
  Pool::recover(o);
}

void BitmapMovieDataFrameItemPool::clear(const std::shared_ptr<lib::BitmapMovieDataFrameItem>& o) {
  if (!o) return;
  if (auto item = std::move(o->data)) BitmapDataItemPool::recover(item);
  Pool::clear(o);
}

void BitmapMovieDataPool::recover(const std::shared_ptr<lib::BitmapMovieData>& o) {
  if (!o) return;
  releaseFrames(*o, true);
  Pool::recover(o);
}

// The list itself stays out of the pool; its frames and items still go back.
void BitmapMovieDataPool::clear(const std::shared_ptr<lib::BitmapMovieData>& o) {
  if (o) releaseFrames(*o, true);
}

}  // namespace ui
