#pragma once
// g::loader().asset().file(): the file cache. One shared record per URL, found in a registry that does
// not keep records alive, a memory list that does, and, for files marked cacheSO, the local store under
// MuroFrameClient.asset (so held bytes survive the run).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/loader/FileRecord.h"

namespace rt {
class LocalStore;
class Object;
}  // namespace rt

namespace frame {

class MuroFrame;

class AssetFileManage {
 public:
  explicit AssetFileManage(MuroFrame& frame) : frame_(frame) {}

  // Made when absent; reset (content dropped) when `ver` is newer than the record's.
  std::shared_ptr<FileRecord> newFileItem(const std::string& url, const std::string& ver = "");
  std::shared_ptr<FileRecord> getFileItem(const std::string& url);
  void reSetItem(const std::string& url);
  void removeFileUrl(const std::string& url, bool clearData = false);
  void clearLibFile() { libFile_.clear(); }
  void setSharedObject();
  // Writes a cacheSO record into the store and the store to the device.
  void flushRecord(const FileRecord& record);

  const std::vector<std::shared_ptr<FileRecord>>& libFile() const { return libFile_; }

 private:
  rt::Object* storeMap();

  MuroFrame& frame_;
  std::shared_ptr<rt::LocalStore> mySo_;
  std::vector<std::shared_ptr<FileRecord>> libFile_;
  std::unordered_map<std::string, std::weak_ptr<FileRecord>> tempLib_;
};

}  // namespace frame
