#include "lib/file/BitmapDataItem.h"

#include "lib/file/GBitmapData.h"
#include "lib/file/GListBase.h"

namespace lib {

std::shared_ptr<rt::BitmapData> BitmapDataItem::bitmapData() {
  if (!bitmapData_ && gBitmapData) {
    auto node = std::move(gBitmapData);
    gBitmapData = nullptr;
    rt::Value held = node->parent.lock() ? node->parent.lock()->getPathObjRun(node) : node->obj();
    bitmapData_ = held.nativeRef<rt::BitmapData>();
  }
  return bitmapData_;
}

void BitmapDataItem::recover() {
  x = y = 0;
  bitmapData_.reset();
  gBitmapData.reset();
}

}  // namespace lib
