#pragma once
// One download by URL. It holds the shared file record of its URL (so every holder of the URL sees the
// same settings and content) and the named assets that file serves. The farm makes items, one per URL.
//
// A required item (isGetToLoad false) counts toward its teams' FINISH; a background one only toward
// COMPLETE. Items are held by shared_ptr; a callback may dispose the item that called it.

#include <memory>
#include <string>
#include <vector>

#include "frame/loader/AbstractItemBase.h"
#include "frame/loader/FileRecord.h"

namespace frame {

class Item : public AbstractItemBase {
 public:
  Item(MuroFrame& frame, const std::string& url);

  int32_t priority = 0;
  int32_t numTries = 0;
  bool isGetToLoad = false;

  const std::string& url() const { return file_->url; }
  const std::string& fileType() const { return file_->type; }
  void setFileType(std::string type) { file_->type = std::move(type); }
  const std::string& fileVer() const { return file_->ver; }
  void setFileVer(std::string ver) { file_->ver = std::move(ver); }
  bool cacheSO() const { return file_->cacheSO; }
  void setCacheSO(bool on) { file_->cacheSO = on; }
  bool cacheMemory() const { return file_->cacheMemory; }
  void setCacheMemory(bool on) { file_->cacheMemory = on; }
  bool autoReChange() const { return file_->autoReChange; }
  void setAutoReChange(bool on) { file_->autoReChange = on; }
  const rt::Value& fileData() const { return file_->data; }
  // With cacheSO on, also writes the local store to the device.
  void setFileData(const rt::Value& data);
  const std::string& loadApiID() const { return file_->loadApiID; }
  void setLoadApiID(std::string id) { file_->loadApiID = std::move(id); }
  const std::shared_ptr<FileRecord>& fileRecord() const { return file_; }

  const std::vector<std::shared_ptr<AssetItem>>& assetList() const { return assetList_; }
  std::shared_ptr<AssetItem> firstAsset() const { return assetList_.empty() ? nullptr : assetList_.front(); }
  bool inFarmer() const;
  bool isComplete() const;

  // The asset record of that name, taken over by this item's file; its data is cleared.
  std::shared_ptr<AssetItem> addAsset(const std::string& name, const rt::Value& data = rt::Value(),
                                      bool isOnly = false, bool isOnlyLink = false,
                                      const std::string& config_className = "");
  void start();
  void dispose() override;

 private:
  std::shared_ptr<FileRecord> file_;
  std::vector<std::shared_ptr<AssetItem>> assetList_;
};

}  // namespace frame
