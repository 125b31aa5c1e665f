/*
 * Ties a download to its shared file record, its assets and the farm. Content arrives through
 * setFileData, and isComplete tells the worker whether anything is left to fetch.
 */
#include "frame/loader/Item.h"

#include "frame/MuroFrame.h"
#include "frame/loader/AssetFileManage.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Farm.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Load.h"

namespace frame {

Item::Item(MuroFrame& frame, const std::string& url)
    : AbstractItemBase(frame), file_(frame.loader().asset().file().newFileItem(url)) {}

void Item::setFileData(const rt::Value& data) {
  file_->data = data;
  if (file_->cacheSO) frame().loader().asset().file().flushRecord(*file_);
}

bool Item::inFarmer() const { return frame().loader().farm().heldByWorker(*this); }

bool Item::isComplete() const {
  const auto text = file_->data.asString();
  // Null data or the root marker says nothing about the assets, so each is checked; any other
  // content is enough by itself.
  if (file_->data.isNullish() || (text && *text == kRootMarker)) {
    for (const auto& asset : assetList_)
      if (asset->data.isNullish()) return false;
    return true;
  }
  return true;
}

std::shared_ptr<AssetItem> Item::addAsset(const std::string& name, const rt::Value&, bool isOnly, bool isOnlyLink,
                                          const std::string& config_className) {
  setState(ItemState::INIT);
  auto asset = frame().loader().asset().asset().newAssetItem(name);
  if (!asset) return nullptr;
  // Cleared even when the asset is already listed, so content from an earlier load is not taken
  // for this one's.
  asset->data = rt::Value();
  asset->isOnly = isOnly;
  asset->isOnlyLink = isOnlyLink;
  asset->config_className = config_className;
  asset->file = file_;
  for (const auto& a : assetList_)
    if (a == asset) return asset;
  assetList_.push_back(asset);
  return asset;
}

// Wakes the whole farm, which picks by priority, so another item may run first.
void Item::start() {
  setState(ItemState::WAIT);
  frame().loader().farm().start();
}

void Item::dispose() {
  // The farm may hold the last references; this one keeps the object alive until the base class is
  // done.
  auto keep = shared_from_this();
  frame().loader().farm().delItem(*this);
  AbstractItemBase::dispose();
}

}  // namespace frame
