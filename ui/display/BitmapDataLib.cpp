/*
 * Keeps one shared list of weak image references, each with the id computed when the image was
 * last pushed. A push drops dead entries, looks for an equal id, then for the same pointer, and
 * adds an entry only if both searches fail.
 */
#include "ui/display/BitmapDataLib.h"

#include <algorithm>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "ui/display/BitmapDataGetId.h"

namespace ui {
namespace {

struct Entry {
  std::weak_ptr<rt::BitmapData> data;
  std::string id;
};

std::vector<Entry>& entries() {
  static std::vector<Entry> e;
  return e;
}

void prune() {
  std::erase_if(entries(), [](const Entry& e) { return e.data.expired(); });
}

}  // namespace

std::shared_ptr<rt::BitmapData> BitmapDataLib::push(const std::shared_ptr<rt::BitmapData>& bitmapData) {
  if (!bitmapData) return nullptr;
  prune();
  const std::string id = BitmapDataGetId::getBitmapDataId(*bitmapData);
  // Empty ids must not be compared, or images without an id would all be swapped for the first
  // one.
  if (!id.empty())
    for (const auto& e : entries())
      if (e.id == id)
        if (auto earlier = e.data.lock()) return earlier;
  for (auto& e : entries())
    if (e.data.lock() == bitmapData) {
      // Pushing an image again refreshes its id, which may have changed with its pixels or with
      // useCRC.
      e.id = id;
      return bitmapData;
    }
  entries().push_back({bitmapData, id});
  return bitmapData;
}

std::string BitmapDataLib::getID(const std::shared_ptr<rt::BitmapData>& bitmapData) {
  if (!bitmapData) return {};
  for (const auto& e : entries())
    if (e.data.lock() == bitmapData) return e.id;
  return {};
}

void BitmapDataLib::resetForTesting() { entries().clear(); }

}  // namespace ui

RT_CLASS_WIDE_STATE(::ui::BitmapDataLib::resetForTesting);
