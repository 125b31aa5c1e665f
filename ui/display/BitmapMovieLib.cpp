/*
 * Rasterises a frame clip into a frame list on the first request and answers later requests for
 * the same key from one program-wide table. The lookup comes before the source is resolved, so a
 * hit draws nothing and ignores the flags passed with it.
 */
#include "ui/display/BitmapMovieLib.h"

#include <map>

#include "engine/base/ClassWideState.h"
#include "engine/display/MovieClip.h"
#include "ui/display/GetBitmapData.h"

namespace ui {
namespace {

struct Entry {
  DisplaySource source;
  std::shared_ptr<BitmapMovieData> list;
};

std::map<const void*, Entry>& table() {
  static std::map<const void*, Entry> t;
  return t;
}

}  // namespace

std::shared_ptr<BitmapMovieData> BitmapMovieLib::getBitmap(const DisplaySource& obj, bool saveThis,
                                                           bool directBitData) {
  if (obj.empty()) return nullptr;
  if (auto it = table().find(obj.key()); it != table().end()) return it->second.list;
  auto clip = obj.resolve();
  if (!clip || !clip->is<rt::MovieClip>()) return nullptr;
  auto list = GetBitmapData::display(clip, true, 0, clip->scaleX(), directBitData);
  // A class source is kept even with saveThis false. A null list is not stored, so the next
  // request tries again.
  if (list && (obj.classInfo || saveThis)) table()[obj.key()] = Entry{obj, list};
  return list;
}

void BitmapMovieLib::resetForTesting() { table().clear(); }

}  // namespace ui

RT_CLASS_WIDE_STATE(::ui::BitmapMovieLib::resetForTesting);
