/*
 * Caches rasterised display sources by exact scale and then by source key. A miss resolves the
 * source, has GetBitmapData draw it and, when saveThis is set, stores the result for later
 * callers.
 */
#include "ui/display/BitmapDisplayLib.h"

#include <map>
#include <utility>

#include "engine/base/ClassWideState.h"
#include "ui/display/GetBitmapData.h"

namespace ui {
namespace {

// Holding the source keeps its key address from being reused by another object while the entry
// exists.
struct Entry {
  DisplaySource source;  // holds a display source strongly
  std::shared_ptr<BitmapDataItem> item;
};

std::map<double, std::map<const void*, Entry>>& tables() {
  static std::map<double, std::map<const void*, Entry>> t;
  return t;
}

}  // namespace

std::shared_ptr<BitmapDataItem> BitmapDisplayLib::getBitmap(const DisplaySource& obj, bool saveThis, double scale,
                                                            bool smoothing, std::string_view quality, bool pushInLib) {
  if (obj.empty()) return nullptr;
  if (saveThis) {
    auto& table = tables()[scale];
    // A hit ignores smoothing, quality and pushInLib: the call that filled the entry decided them.
    if (auto it = table.find(obj.key()); it != table.end()) return it->second.item;
  }
  auto display = obj.resolve();
  if (!display) return nullptr;
  auto item = GetBitmapData::cacheBitmap(*display, true, 0, scale, smoothing, quality, pushInLib);
  // A failed drawing is not stored, so the next call tries again.
  if (saveThis && item) tables()[scale][obj.key()] = Entry{obj, item};
  return item;
}

void BitmapDisplayLib::resetForTesting() { tables().clear(); }

}  // namespace ui

RT_CLASS_WIDE_STATE(::ui::BitmapDisplayLib::resetForTesting);
